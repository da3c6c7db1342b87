// SPDX-License-Identifier: MIT
// A playlist saved for moving: entries relative to its folder where they can be, read back to the
// same absolute paths, in each type.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "output/playlist_file.h"
#include "output/playlist_text.h"
#include "output/portable_folders.h"
#include "playlist/readers/playlist_readers.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_entries.h"
#include "tests/support/playlist_type_names.h"

// For each of M3U, PLS and WPL, the entries are made relative to the playlist's folder, written,
// saved and read back. They must resolve to the same absolute paths in the same order.
TEST(PortableSave, EntriesComeBackFromTheirRelativeForms) {
    const QString lists = WorkPath("lists");
    const QString otherMount = QStringLiteral("/media/usb");
    QDir().mkpath(lists);
    const struct {
        const char* what;
        QString folder;
        QString fileName;
        QString written;  // the entry's text in an M3U
    } entries[] = {
        {"beside the playlist", lists, "a.mp3", "a.mp3"},
        {"inside its folder", lists + "/Music/Disc 1", "b.mp3", "Music/Disc 1/b.mp3"},
        {"outside its folder", WorkPath("Music"), "c.mp3", "../Music/c.mp3"},
        {"on another mount", otherMount + "/Music", "d.mp3", "/media/usb/Music/d.mp3"},
        {"an address", "http://radio.example:8000", "live", "http://radio.example:8000/live"},
        {"a name a line can't hold", lists, "e\nf.mp3", "file://"},
    };
    // The absolute list is the expected read-back. Index 4 is the address entry, whose folder and
    // name join to the address itself.
    QStringList folders, fileNames, absolute;
    for (const auto& entry : entries) {
        folders.append(entry.folder);
        fileNames.append(entry.fileName);
        absolute.append(entry.folder + '/' + entry.fileName);
    }
    absolute[4] = "http://radio.example:8000/live";
    // This predicate tells EntriesRelativeTo whether a folder is on the playlist's drive. Folders
    // under the other mount give false, so that entry stays absolute.
    const auto onPlaylistsDrive = [&](const QString& folder) {
        return !folder.startsWith(otherMount);
    };
    // What an entry carries goes with it.
    PlaylistEntries playlist = EntriesOf(fileNames, folders);
    playlist[4].title = QStringLiteral("Radio Paradise");
    playlist[4].seconds = -1;

    for (const PlaylistType type : {PlaylistType::M3U, PlaylistType::PLS, PlaylistType::WPL}) {
        SCOPED_TRACE(NameOf(type));
        const PlaylistEntries relative =
            EntriesRelativeTo(playlist, lists, type, onPlaylistsDrive, u'/');
        QString text;
        AppendPlaylistLines(text, type, PlaylistTarget::SaveFile, relative, QString(), u'/');
        if (type == PlaylistType::M3U) {
            for (const auto& entry : entries)
                EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + entry.written)) << entry.what;
        }
        const QString path = lists + "/portable." + PlaylistExtension(type);
        ASSERT_EQ(WritePlaylistFile(path, text).status, PlaylistFileResult::Status::Written);
        const ReadResult read = ReadPlaylistFile(path);
        ASSERT_TRUE(read.contents) << read.error.toStdString();
        EXPECT_EQ(PathsOf(read.contents->entries), absolute);
        // WPL keeps no titles or lengths, so the values the stream entry carries are checked only
        // for M3U and PLS.
        if (type != PlaylistType::WPL) {
            EXPECT_EQ(read.contents->entries[4].title, QStringLiteral("Radio Paradise"));
            EXPECT_EQ(read.contents->entries[4].seconds, -1);
        }
    }
}

// Saved into a folder reached through a link ("w/lnk" -> "a/b/c"), the playlist is read from the
// link's path by some players and from its real folder by the system and the others: an entry is
// relative only where one relative path reaches its file both ways.
TEST(PortableSave, IntoALinkedFolderEveryEntryFindsItsFileFromBothPaths) {
    const QString real = WorkPath("a/b/c");
    QDir().mkpath(real + "/inner");
    QDir().mkpath(WorkPath("w"));
    QDir().mkpath(WorkPath("Music"));
    ASSERT_TRUE(QFile::link(real, WorkPath("w/lnk")));
    const QString linked = WorkPath("w/lnk");
    WriteBytes(WorkPath("Music/x.mp3"), "x");
    WriteBytes(real + "/inner/y.mp3", "y");
    const PlaylistEntries playlist =
        EntriesOf({"x.mp3", "y.mp3"}, {WorkPath("Music"), linked + "/inner"});
    const PlaylistEntries relative = EntriesRelativeTo(
        playlist, linked, PlaylistType::M3U, [](const QString&) { return true; }, u'/');
    QString text;
    AppendPlaylistLines(text, PlaylistType::M3U, PlaylistTarget::SaveFile, relative, QString(),
                        u'/');
    EXPECT_TRUE(text.contains("\r\ninner/y.mp3\r\n")) << text.toStdString();
    ASSERT_EQ(WritePlaylistFile(linked + "/mix.m3u", text).status,
              PlaylistFileResult::Status::Written);
    // The same file is opened through the link and through its real folder, and each entry must
    // reach the same file both ways.
    for (const QString& opened : {linked + "/mix.m3u", real + "/mix.m3u"}) {
        SCOPED_TRACE(opened.toStdString());
        const ReadResult read = ReadPlaylistFile(opened);
        ASSERT_TRUE(read.contents) << read.error.toStdString();
        QStringList found;
        for (const QString& path : PathsOf(read.contents->entries))
            found.append(QFileInfo(path).canonicalFilePath());
        EXPECT_EQ(found, (QStringList{QFileInfo(WorkPath("Music/x.mp3")).canonicalFilePath(),
                                      QFileInfo(real + "/inner/y.mp3").canonicalFilePath()}));
    }
}
