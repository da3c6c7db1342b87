// SPDX-License-Identifier: MIT
// Exporting a playlist with its music: the names a stick takes, where each file goes, and the
// copying with its checks, cancelling and failures, on real files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "output/export_copy.h"
#include "output/export_names.h"
#include "output/export_plan.h"
#include "output/export_playlist.h"
#include "playlist/readers/playlist_readers.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_entries.h"

namespace {

// A file of the working folder, its folders made, holding the bytes; its entry.
PlaylistEntry MakeSource(const QString& relativePath, const QByteArray& bytes) {
    // The folders are made first so that nested paths such as "A/Album/01.mp3" can be written; the
    // entry gets the path with native separators.
    const QString path = WorkPath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteBytes(path, bytes);
    return EntryOfPath(QDir::toNativeSeparators(path));
}

// Every file under the folder, relative to it, sorted.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    // Hidden files are listed too, so a leftover temporary copy such as ".lyrantel-….part" would
    // show up in the comparisons; sorting makes the list independent of the order the iterator
    // walks in.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The three stages' results, kept together so that a test can check the plan, the copying and the
// playlist written from both.
struct Export {
    ExportPlan plan;
    ExportCopyResult copying;
    ExportedPlaylist playlist;
};

// Runs the stages in their needed order: plan, copy into the folder, then write an M3U named
// "Trip" from the plan and the copy result. That is why "Trip.m3u" appears in the listings.
// Without a stop flag, the copying gets kNever, which stays false, so it is never cancelled.
Export RunExport(const PlaylistEntries& entries, const QString& folder,
                 const ExportProgressSink& progress = {}, const std::atomic_bool* stop = nullptr,
                 ExportLayout layout = ExportLayout::FolderPerSource) {
    static const std::atomic_bool kNever = false;
    Export done;
    done.plan = PlanExport(entries, layout);
    done.copying = CopyExportFiles(done.plan, folder, stop ? *stop : kNever, progress);
    done.playlist =
        WriteExportedPlaylist(done.plan, done.copying, folder, PlaylistType::M3U, "Trip");
    return done;
}

// The exported playlist's entries, relative to the export folder.
QStringList PlaylistFiles(const Export& done, const QString& folder) {
    // An unreadable playlist gives a marker entry, so the comparison fails and shows why.
    const ReadResult read = ReadPlaylistFile(done.playlist.path);
    QStringList files;
    if (!read.contents) return {"<unreadable>"};
    for (const QString& path : PathsOf(read.contents->entries))
        files.append(QDir(folder).relativeFilePath(path));
    return files;
}

}  // namespace

TEST(ExportNames, EveryNameIsOneAStickTakes) {
    const QString longStem(300, u'я');
    const struct {
        const char* what;
        QString name;
        QString portable;
    } cases[] = {
        {"an ordinary name", "01 Track.mp3", "01 Track.mp3"},
        {"characters FAT refuses", "a<b>c:d\"e|f?g*h.mp3", "a_b_c_d_e_f_g_h.mp3"},
        {"separators", "AC/DC\\x.mp3", "AC_DC_x.mp3"},
        {"what players misread in a relative entry", "#1 100%.mp3", "_1 100_.mp3"},
        {"control characters", QStringLiteral("a\tb\nc\x7f.mp3"), "a_b_c_.mp3"},
        {"trailing dots and blanks", "Best of... ", "Best of"},
        {"only dots", "...", "_"},
        {"a reserved name", "CON", "CON_"},
        {"a reserved name in any case, with an extension", "nul.mp3", "nul_.mp3"},
        {"a reserved port", "com1.tar.gz", "com1_.tar.gz"},
        {"a reserved name before a blank", "Aux .mp3", "Aux_ .mp3"},
        {"no reserved name", "COM10.mp3", "COM10.mp3"},
        {"a name's byte that isn't UTF-8", QString("caf") + QChar(0xDCE9) + ".mp3", "caf_.mp3"},
        {"a character beyond 16 bits", QString::fromUtf8("\xF0\x9F\x8E\xB5.mp3"),
         QString::fromUtf8("\xF0\x9F\x8E\xB5.mp3")},
        {"too long: the stem is cut, the extension kept", longStem + ".flac",
         QString(250, u'я') + ".flac"},
    };
    // Each case must give exactly the expected name and stay within the length limit.
    for (const auto& c : cases) {
        EXPECT_EQ(PortableName(c.name), c.portable) << c.what;
        EXPECT_LE(PortableName(c.name).size(), kMaxPortableNameLength) << c.what;
    }
    // Cut between the halves of a pair, the name would hold a lone surrogate.
    const QString pairs = QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(200);
    // 200 pairs are 400 UTF-16 units. The long-stem case shows a cut to 250 + 5 = 255 units. Unit
    // 255 would be a high surrogate, so the cut falls one unit earlier, at 254.
    const QString cut = PortableName(pairs);
    EXPECT_EQ(cut.size(), 254);
    EXPECT_FALSE(cut.back().isHighSurrogate());
    // The number goes before the extension.
    EXPECT_EQ(NumberedPortableName(u"a.mp3", 2), "a (2).mp3");
    // With " (12)" the name must still fit: 251 x's + ".mp3" is 255 units, so the stem is cut to
    // 246, and 246 + 5 + 4 = 255.
    EXPECT_EQ(NumberedPortableName(QString(QString(251, u'x') + ".mp3"), 12),
              QString(246, u'x') + " (12).mp3");
}

TEST(ExportPlan, EachFileHasOnePlaceAndSourcesNeverMeet) {
    const PlaylistEntry first = MakeSource("A/Album/01.mp3", "a1");
    const PlaylistEntry sameAlbumName = MakeSource("B/album/01.mp3", "b1");
    const PlaylistEntry caseTwin = MakeSource("A/Album/01.MP3", "a1 again");
    const PlaylistEntry refused = MakeSource("C/CON/x?y.mp3", "c");
    const PlaylistEntry address{"http://radio.example:8000", "live", "Radio", -1};
    const PlaylistEntry missing = EntryOfPath(WorkPath("gone/x.mp3"));
    // Eight entries: one of them repeated, a stream address, and one missing file given twice.
    const PlaylistEntries entries = {first,   sameAlbumName, caseTwin, first,
                                     refused, address,       missing,  missing};
    const struct {
        ExportLayout layout;
        QStringList targets;
    } cases[] = {
        {ExportLayout::FolderPerSource,
         {"Album/01.mp3", "album (2)/01.mp3", "Album/01 (2).MP3", "CON_/x_y.mp3"}},
        {ExportLayout::Flat, {"01.mp3", "01 (2).mp3", "01 (3).MP3", "x_y.mp3"}},
    };
    for (const auto& c : cases) {
        const ExportPlan plan = PlanExport(entries, c.layout);
        QStringList targets;
        for (const ExportFile& file : plan.files) targets.append(file.target);
        EXPECT_EQ(targets, c.targets);
        // The repeated entry is the first file again; the address and the missing file have none.
        EXPECT_EQ(plan.fileOfEntry, (QList<qsizetype>{0, 1, 2, 0, 3, kNoFile, kNoFile, kNoFile}));
        // The missing file is listed once, though two entries name it; the address is not counted
        // as missing.
        EXPECT_EQ(plan.missing, QStringList{EntryPath(missing)});
        // 2 ("a1") + 2 ("b1") + 8 ("a1 again") + 1 ("c") = 13: the repeated entry's bytes are
        // counted once.
        EXPECT_EQ(plan.totalBytes, 2 + 2 + 8 + 1);
    }
}

TEST(ExportCopy, CopiesKeepTimesAndASecondExportCopiesOnlyWhatChanged) {
    // A 3 MiB file, so that its copying is reported in more than one piece.
    const PlaylistEntry a = MakeSource("Music/Album/01 a.mp3", QByteArray(3 << 20, 'a'));
    PlaylistEntry b = MakeSource("Music/Album/02 b.mp3", "bb");
    b.title = "B side";
    const PlaylistEntry address{"http://radio.example:8000", "live", "Radio", -1};
    const QString stick = WorkPath("stick");
    int progressCalls = 0;
    const Export first =
        RunExport({a, b, address}, stick, [&](const ExportProgress&) { ++progressCalls; });
    EXPECT_EQ(first.copying.copied, 2);
    EXPECT_GE(progressCalls, 2 + 3);  // each file, and each piece of the big one
    // The address has no file, so only two copies and the playlist are written.
    EXPECT_EQ(FilesUnder(stick), (QStringList{"Album/01 a.mp3", "Album/02 b.mp3", "Trip.m3u"}));
    EXPECT_EQ(ReadBytes(stick + "/Album/01 a.mp3"), ReadBytes(EntryPath(a)));
    // The copy keeps the source's modification time; the second run relies on this to find
    // unchanged files.
    EXPECT_EQ(QFileInfo(stick + "/Album/02 b.mp3").lastModified(),
              QFileInfo(EntryPath(b)).lastModified());
    const QByteArray playlist = ReadBytes(first.playlist.path);
    // The lines end in CRLF, and entries are relative to the export folder.
    EXPECT_TRUE(playlist.contains("\r\nAlbum/02 b.mp3\r\n")) << playlist.constData();
    EXPECT_TRUE(playlist.contains("#EXTINF:0,B side")) << playlist.constData();
    // The address is written as its folder and name joined by a slash.
    EXPECT_TRUE(playlist.contains("\r\nhttp://radio.example:8000/live\r\n"));
    EXPECT_TRUE(ExportIsComplete(first.plan, first.copying, first.playlist));

    // What an export ended by force left is cleared away.
    WriteBytes(stick + "/Album/.lyrantel-0123abcd.part", "half");
    const Export again = RunExport({a, b, address}, stick);
    EXPECT_EQ(again.copying.copied, 0);
    // Copies whose size and time match their sources are counted as already there and not copied
    // again.
    EXPECT_EQ(again.copying.alreadyThere, 2);

    // The changed content and time make this one file differ, so exactly this file is copied
    // again.
    WriteBytes(EntryPath(b), "changed");
    const Export update = RunExport({a, b, address}, stick);
    EXPECT_EQ(update.copying.copied, 1);
    EXPECT_EQ(ReadBytes(stick + "/Album/02 b.mp3"), "changed");
    EXPECT_EQ(FilesUnder(stick), (QStringList{"Album/01 a.mp3", "Album/02 b.mp3", "Trip.m3u"}));
}

TEST(ExportCopy, CancelOrAFailureLeavesOnlyWholeCopiesAndAPlaylistOfThem) {
    // The sources are 2 MiB, 3 MiB and 1 byte.
    const PlaylistEntries sources = {MakeSource("M/1.mp3", QByteArray(2 << 20, '1')),
                                     MakeSource("M/2.mp3", QByteArray(3 << 20, '2')),
                                     MakeSource("M/3.mp3", "3")};
    {
        SCOPED_TRACE("cancelled in the middle of the second file");
        const QString stick = WorkPath("cancelled");
        std::atomic_bool stop = false;
        const Export done = RunExport(
            sources, stick,
            [&](const ExportProgress& where) {
                // bytesDone counts from the export's start. While file 2 runs, more than 3 MiB
                // means 2 MiB of file 1 plus over 1 MiB of file 2, so the stop comes mid-copy.
                if (where.file == 2 && where.bytesDone > (3 << 20)) stop = true;
            },
            &stop);
        EXPECT_TRUE(done.copying.cancelled);
        // The second file's partial copy leaves nothing behind. The third is never started, yet
        // the playlist is still written, holding only the whole copy.
        EXPECT_EQ(FilesUnder(stick), (QStringList{"M/1.mp3", "Trip.m3u"}));
        EXPECT_EQ(PlaylistFiles(done, stick), QStringList{"M/1.mp3"});
        EXPECT_FALSE(ExportIsComplete(done.plan, done.copying, done.playlist));
        EXPECT_TRUE(ExportReportText(done.plan, done.copying, done.playlist).contains("прерван"));
    }
    {
        SCOPED_TRACE("the second file's place taken by a folder: its rename fails");
        const QString stick = WorkPath("failing");
        // A non-empty folder at the second file's target, so moving the finished copy into place
        // fails.
        QDir().mkpath(stick + "/M/2.mp3/inside");
        const Export done = RunExport(sources, stick);
        ASSERT_EQ(done.copying.failures.size(), 1);
        EXPECT_TRUE(
            done.copying.failures[0].startsWith(QDir::toNativeSeparators(EntryPath(sources[1]))));
        // A failure at the target ends the copying; the copy made stays.
        EXPECT_EQ(FilesUnder(stick), (QStringList{"M/1.mp3", "Trip.m3u"}));
        EXPECT_EQ(PlaylistFiles(done, stick), QStringList{"M/1.mp3"});
    }
    {
        SCOPED_TRACE("a source that became a named pipe after the plan: refused, not waited on");
        const QString stick = WorkPath("pipe");
        const QString second = EntryPath(sources[1]);
        const QByteArray kept = ReadBytes(second);
        // The plan is made while the source is still a regular file; the pipe replaces it before
        // the copying.
        const ExportPlan planned = PlanExport(sources, ExportLayout::FolderPerSource);
        ASSERT_TRUE(QFile::remove(second));
        ASSERT_EQ(::mkfifo(QFile::encodeName(second).constData(), 0600), 0);
        static const std::atomic_bool kNever = false;
        const ExportCopyResult copying = CopyExportFiles(planned, stick, kNever);
        // A pipe is no file to plan either.
        EXPECT_EQ(PlanExport(sources, ExportLayout::FolderPerSource).missing, QStringList{second});
        ASSERT_TRUE(QFile::remove(second));
        // The regular file is restored so that the next block finds the 3 MiB source again.
        WriteBytes(second, kept);
        ASSERT_EQ(copying.failures.size(), 1);
        EXPECT_TRUE(copying.failures[0].contains("FIFO")) << copying.failures[0].toStdString();
        // No playlist was written here. The third file is copied, because a source's failure only
        // skips that file.
        EXPECT_EQ(FilesUnder(stick), (QStringList{"M/1.mp3", "M/3.mp3"}));
    }
    {
        SCOPED_TRACE("a source that changes while it is copied");
        const QString stick = WorkPath("changing");
        const QString second = EntryPath(sources[1]);
        const Export done = RunExport(sources, stick, [&](const ExportProgress& where) {
            // The cumulative count passes 2 MiB just after the second file starts; the source then
            // shrinks from 3 MiB to 1 MiB under the copy.
            if (where.file == 2 && where.bytesDone > (2 << 20)) QFile::resize(second, 1 << 20);
        });
        ASSERT_EQ(done.copying.failures.size(), 1);
        // A source that fails to be read is passed over: the next file is copied.
        EXPECT_EQ(FilesUnder(stick), (QStringList{"M/1.mp3", "M/3.mp3", "Trip.m3u"}));
        EXPECT_EQ(PlaylistFiles(done, stick), (QStringList{"M/1.mp3", "M/3.mp3"}));
    }
}

// Exported flat into a folder of the music itself, a copy's place may be another entry's file: the
// first "a.mp3" of the playlist is in "B", so its copy would go where "A/a.mp3" is.
TEST(ExportCopy, NeverReplacesAnotherEntrysFile) {
    // B's file comes first, so in the flat layout its target "a.mp3" in folder A is A's own source
    // file.
    const PlaylistEntries entries = {MakeSource("B/a.mp3", "b's"), MakeSource("A/a.mp3", "a's")};
    const QString intoA = WorkPath("A");
    const Export done = RunExport(entries, intoA, {}, nullptr, ExportLayout::Flat);
    // A's source is left unchanged rather than overwritten by B's copy.
    EXPECT_EQ(ReadBytes(intoA + "/a.mp3"), "a's");
    ASSERT_EQ(done.copying.failures.size(), 1);
    EXPECT_TRUE(
        done.copying.failures[0].startsWith(QDir::toNativeSeparators(EntryPath(entries[0]))));
    // Not taken for B's copy either; A's own entry is copied beside it.
    EXPECT_EQ(done.copying.alreadyThere, 0);
    EXPECT_EQ(ReadBytes(intoA + "/a (2).mp3"), "a's");
}

TEST(ExportCopy, KnowsWhereFilesOfFourGigabytesDontFit) {
    // 2^32 − 1 bytes, the largest file FAT allows.
    const qint64 fat = (qint64{1} << 32) - 1;
    EXPECT_EQ(LargestFileOn("vfat"), fat);
    EXPECT_EQ(LargestFileOn("msdos"), fat);
    EXPECT_EQ(LargestFileOn("FAT32"), fat);
    // Other file systems, including an unknown or empty type name, give no limit.
    for (const char* roomy : {"exfat", "ntfs", "ntfs3", "fuseblk", "ext4", "tmpfs", ""})
        EXPECT_EQ(LargestFileOn(roomy), std::nullopt) << roomy;
}
