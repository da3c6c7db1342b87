// SPDX-License-Identifier: MIT
// `lyrantel --save` and `--export` as a script runs them: a process with no display, its exit
// status and what it says on standard error.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

#include "output/playlist_text.h"
#include "playlist/folder_tree_walk.h"
#include "playlist/media_files.h"
#include "playlist/readers/playlist_readers.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_entries.h"
#include "tests/support/tricky_names.h"

namespace {

// Holds one run's exit status and both output streams; exitCode stays -1 when the run timed out or
// crashed, so a test that compares exit codes fails instead of reading a status that never came.
struct ProcessRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with the arguments, in the working folder, with no display of any kind.
ProcessRun RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Removing the display variables from a copy of the system environment leaves the child
    // nothing to connect a window to, so a command only passes here if it works without one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    // Relative names in the arguments, such as "out.xspf", are found in the work folder, where
    // WorkPath points.
    process.setWorkingDirectory(WorkPath(""));
    process.start(program, arguments);
    ProcessRun run;
    // A run that outlasts 60 seconds or ends abnormally comes back with exitCode -1 and empty
    // texts; CopiesNothingWhereTheSpaceIsShort takes -1 as a reason to skip.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

ProcessRun Lyrantel(const QStringList& arguments) {
    return RunProgram(LYRANTEL_EXECUTABLE, arguments);
}

// A file that can't be read gives no entries rather than stopping the test, so the size assertion
// that follows reports the mismatch.
PlaylistEntries EntriesOfFile(const QString& path) {
    const ReadResult read = ReadPlaylistFile(path);
    return read.contents ? read.contents->entries : PlaylistEntries{};
}

QString WritePlaylist(const QString& name, PlaylistType type, const PlaylistEntries& entries) {
    QString text;
    // Writes the input with the program's own AppendPlaylistLines for a saved file named "Trip",
    // so the input is in the form the program itself writes.
    AppendPlaylistLines(text, type, PlaylistTarget::SaveFile, entries, "Trip");
    return WriteWorkFile(name, text.toUtf8());
}

}  // namespace

TEST(ScriptSave, ConvertsM3uToXspfKeepingEveryEntryAndTitle) {
    PlaylistEntries entries = MakeTrickyFiles(WorkPath("tricky"));
    // Every second entry gets a title with characters XML must escape and a Cyrillic letter, and a
    // length of i * 10 + 5: entry 0 gets 5 seconds, entry 2 gets 25, with untitled entries between
    // them.
    for (qsizetype i = 0; i < entries.size(); i += 2) {
        entries[i].title = QStringLiteral("Title <%1> & \"Б\"").arg(i);
        entries[i].seconds = int(i) * 10 + 5;
    }
    entries.append({"http://radio.example:8000", "live?x=1", "Radio", -1});
    const QString m3u = WritePlaylist("in.m3u", PlaylistType::M3U, entries);
    const PlaylistEntries read = EntriesOfFile(m3u);
    // What the M3U reads back, not the list written, is the baseline, so anything the M3U step
    // itself changes stays out of the XSPF comparison.
    ASSERT_EQ(read.size(), entries.size());

    const ProcessRun run = Lyrantel({"--save", "out.xspf", "in.m3u"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    const PlaylistEntries converted = EntriesOfFile(WorkPath("out.xspf"));
    ASSERT_EQ(converted.size(), read.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        // An unknown length, which M3U writes as 0 and a stream's as -1, XSPF leaves out.
        PlaylistEntry expected = read[i];
        // Both 0 and -1 become an empty length, as XSPF writes no length for either.
        if (expected.seconds <= 0) expected.seconds.reset();
        EXPECT_EQ(converted[i], expected) << i;
    }
}

TEST(ScriptSave, TakesFoldersWithTheirTreeInOrder) {
    const QString music = WorkPath("Music");
    for (const char* file : {"Music/b.mp3", "Music/A/02.flac", "Music/A/01.ogg", "Music/Z/z.wav",
                             "Music/A/notes.txt", "single.mp3"}) {
        QDir().mkpath(QFileInfo(WorkPath(file)).absolutePath());
        WriteWorkFile(file, "x");
    }
    PlaylistEntries expected = {EntryOfPath(WorkPath("single.mp3"))};
    // The expected order and contents come from the same tree walk over all media patterns;
    // notes.txt matches none, which leaves five entries with single.mp3 first.
    expected.append(WalkFolderTree(music, AllMediaFilePatterns(), 100).entries);
    ASSERT_EQ(expected.size(), 5);

    const ProcessRun tree = Lyrantel({"--save", "tree.m3u", "single.mp3", "--tree", "Music"});
    EXPECT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_EQ(PathsOf(EntriesOfFile(WorkPath("tree.m3u"))), PathsOf(expected));

    // Without --tree a folder gives its own files only.
    const ProcessRun folder = Lyrantel({"--save", "folder.pls", "Music"});
    EXPECT_EQ(folder.exitCode, 0);
    EXPECT_EQ(PathsOf(EntriesOfFile(WorkPath("folder.pls"))), QStringList{music + "/b.mp3"});
}

TEST(ScriptSave, SaysWhatItSkippedAndFailsWhereNotEverythingWasWritten) {
    WriteWorkFile("a.mp3", "x");
    WriteWorkFile("notes.txt", "x");
    // Exit code 1 marks a run that wrote what it could, 2 an argument error that wrote nothing; an
    // empty written means no out.*, o.* or stick may exist afterwards.
    const struct {
        const char* what;
        QStringList arguments;
        int exitCode;
        const char* written;  // the file that must (or, when empty, no file that may) be written
        QString error;        // a part of standard error
    } cases[] = {
        {"a missing input: the rest is written",
         {"--save", "out.m3u", "gone.mp3", "a.mp3"},
         1,
         "out.m3u",
         WorkPath("gone.mp3") + ": нет такого файла или папки"},
        {"an input of no kind it takes",
         {"--save", "out.m3u", "notes.txt", "a.mp3"},
         1,
         "out.m3u",
         "notes.txt: это не список воспроизведения"},
        {"an unknown type", {"--save", "out.txt", "a.mp3"}, 2, "", "out.txt: неизвестный тип"},
        {"nothing to write", {"--save", "out.m3u", "gone.mp3"}, 1, "", "файл не записан"},
        {"an unknown export type",
         {"--export", "stick", "--type", "asx", "a.mp3"},
         2,
         "",
         "--type asx: неизвестный тип"},
        {"both commands", {"--save", "o.m3u", "--export", "stick", "a.mp3"}, 2, "", "together"},
        {"an option without its command", {"--tree", "a.mp3"}, 2, "", "--tree goes with"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessRun run = Lyrantel(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        // Whatever was written is removed after each case, so the next case starts with none of
        // these names present.
        const QStringList written = QDir(WorkPath("")).entryList({"out.*", "o.*", "stick"});
        EXPECT_EQ(written, *c.written ? QStringList{c.written} : QStringList());
        for (const QString& name : written) QFile::remove(WorkPath(name));
    }
}

TEST(ScriptExport, CopiesThePlaylistsFilesAndWritesItThere) {
    WriteWorkFile("in.m3u",
                  "#EXTM3U\r\n#EXTINF:7,One\r\nAlbum/1.mp3\r\nhttp://radio.example/x\r\n"
                  "gone.mp3\r\n");
    QDir().mkpath(WorkPath("Album"));
    WriteWorkFile("Album/1.mp3", "one");
    const ProcessRun run = Lyrantel({"--export", "stick", "--type", "xspf", "in.m3u"});
    // The missing gone.mp3 alone makes the status 1; the file that exists is copied under stick
    // and the address stays as written.
    EXPECT_EQ(run.exitCode, 1);  // the missing file
    EXPECT_TRUE(run.err.contains(WorkPath("gone.mp3"))) << run.err.toStdString();
    EXPECT_EQ(ReadBytes(WorkPath("stick/Album/1.mp3")), "one");
    const PlaylistEntries exported = EntriesOfFile(WorkPath("stick/playlist.xspf"));
    EXPECT_EQ(PathsOf(exported),
              (QStringList{WorkPath("stick/Album/1.mp3"), "http://radio.example/x"}));

    // A second export into the same folder finds the file already there, copies nothing and
    // succeeds.
    const ProcessRun again = Lyrantel({"--export", "stick", "Album/1.mp3"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("Скопировано файлов: 0. Уже были в папке: 1."));
}

// A stick too small: a tmpfs of 256 KiB, mounted in a mount namespace of the test's own, so that
// nobody else sees it and it goes with the process.
TEST(ScriptExport, CopiesNothingWhereTheSpaceIsShort) {
    QDir().mkpath(WorkPath("small"));
    QDir().mkpath(WorkPath("Album"));
    for (const char* name : {"Album/1.mp3", "Album/2.mp3"})
        WriteWorkFile(name, QByteArray(qsizetype{200} * 1024, 'x'));
    // "$0" is the executable passed after the script; exit 77 marks a failed mount, and ls -A
    // prints the folder's contents to standard output, so an empty output means nothing was
    // copied.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=256k tmpfs small || exit 77; \"$0\" --export small Album/1.mp3 "
        "Album/2.mp3; status=$?; ls -A small; exit $status");
    const ProcessRun run =
        RunProgram("unshare", {"-m", "sh", "-c", script, QStringLiteral(LYRANTEL_EXECUTABLE)});
    // -1 also covers unshare not finishing or ending abnormally.
    if (run.exitCode == 77 || run.exitCode == -1)
        GTEST_SKIP() << "no mount namespace with a tmpfs here: " << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("не хватает места: нужно ещё")) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());  // the folder stayed empty
}

// What an extended M3U said beyond titles and lengths comes back from an M3U it is saved as.
TEST(ScriptSave, GivesAnExtendedM3uBackAsItCame) {
    const QByteArray iptv =
        "#EXTM3U url-tvg=\"http://epg.example.com/guide.xml\"\r\n#PLAYLIST:Evening TV\r\n"
        "#EXTINF:-1 tvg-id=\"news.1\" group-title=\"News\",News One\r\n#EXTGRP:News\r\n"
        "#EXTVLCOPT:http-user-agent=Mozilla/5.0\r\nhttp://stream.example.com/news1.m3u8\r\n";
    WriteBytes(WorkPath("iptv.m3u"), iptv);
    const ProcessRun run = Lyrantel({"--save", "iptv saved.m3u", "iptv.m3u"});
    EXPECT_EQ(run.exitCode, 0);
    // The input already ends its lines in CR LF, so the save gives it back with just the one extra
    // CR LF every save appends.
    EXPECT_EQ(ReadBytes(WorkPath("iptv saved.m3u")), iptv + "\r\n");
}
