// SPDX-License-Identifier: MIT
// A name may hold what a playlist's text otherwise reads as something else: a backslash, which
// Windows writers use as a separator, and a U+FEFF, which at a file's very start is a byte-order
// mark. Where the name holding it exists, that file is meant, and it stays meant through every
// save and the next opening.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>

#include "output/playlist_file.h"
#include "output/playlist_text.h"
#include "output/portable_folders.h"
#include "playlist/entry_path.h"
#include "playlist/file_name_codec.h"
#include "playlist/file_patterns.h"
#include "playlist/folder_listing.h"
#include "playlist/playlist_type.h"
#include "playlist/readers/playlist_readers.h"
#include "playlist/regular_file.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_entries.h"
#include "tests/support/playlist_type_names.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFeff = u"\uFEFF"_s;

void MakeFile(const QString& path) {
    const int file = ::open(EncodeFileName(path).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(file, 0) << path.toStdString();
    ::close(file);
}

QStringList ReadPaths(const QString& path) {
    const ReadResult read = ReadPlaylistFile(path);
    EXPECT_TRUE(read.contents) << read.error.toStdString();
    return read.contents ? PathsOf(read.contents->entries) : QStringList();
}

// Saved in every type, and for moving, into the entries' folder, and opened again: the same paths.
void ExpectSavedAndOpenedAlike(const QStringList& paths, const QString& folder) {
    PlaylistEntries entries;
    for (const QString& path : paths) entries.append(EntryOfPath(path));
    for (const PlaylistType type :
         {PlaylistType::M3U, PlaylistType::PLS, PlaylistType::WPL, PlaylistType::XSPF}) {
        for (const bool forMoving : {false, true}) {
            SCOPED_TRACE(testing::Message() << NameOf(type) << (forMoving ? " for moving" : ""));
            const PlaylistEntries saved =
                forMoving ? EntriesRelativeTo(
                                entries, folder, type, [](const QString&) { return true; }, u'/')
                          : entries;
            QString text;
            AppendPlaylistLines(text, type, PlaylistTarget::SaveFile, saved, QString(), u'/');
            const QString path = folder + "/saved." + PlaylistExtension(type);
            ASSERT_EQ(WritePlaylistFile(path, text).status, PlaylistFileResult::Status::Written);
            EXPECT_EQ(ReadPaths(path), paths);
        }
    }
}

}  // namespace

TEST(LiteralNames, AnEntryNamesTheFileItsTextSpellsWhereItExists) {
    const QString music = WorkPath("music");
    ASSERT_TRUE(QDir().mkpath(music + "/back"));
    for (const QString& name :
         {u"back\\slash.mp3"_s, u"back/other.mp3"_s, kFeff + u"bom.mp3"_s, u"bom.mp3"_s})
        MakeFile(music + '/' + name);
    const struct {
        const char* what;
        const char* extension;
        QByteArray text;
        QString named;  // in the music folder
    } cases[] = {
        {"a backslash in a relative name", "m3u", "#EXTM3U\nback\\slash.mp3\n",
         u"back\\slash.mp3"_s},
        {"the same escaped as a URI's", "m3u", "back%5Cslash.mp3\r\n", u"back\\slash.mp3"_s},
        {"the same in a PLS", "pls", "[playlist]\nFile1=back\\slash.mp3\n", u"back\\slash.mp3"_s},
        {"the same in an XSPF", "xspf",
         "<playlist><trackList><track><location>back\\slash.mp3</location></track></trackList>"
         "</playlist>",
         u"back\\slash.mp3"_s},
        {"a backslash in an absolute name", "m3u", EncodeFileName(music) + "/back\\slash.mp3\n",
         u"back\\slash.mp3"_s},
        {"a backslash where no such name exists: a separator", "m3u", "back\\other.mp3\n",
         u"back/other.mp3"_s},
        {"U+FEFF starting a later line", "m3u",
         "#EXTM3U\n\xEF\xBB\xBF"
         "bom.mp3\n",
         kFeff + u"bom.mp3"_s},
        {"U+FEFF starting a PLS value", "pls",
         "[playlist]\r\nFile1=\xEF\xBB\xBF"
         "bom.mp3\r\n",
         kFeff + u"bom.mp3"_s},
        {"U+FEFF as the file's first bytes: a mark", "m3u",
         "\xEF\xBB\xBF"
         "bom.mp3\n",
         u"bom.mp3"_s},
        {"U+FEFF after the mark", "m3u",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "bom.mp3\n",
         kFeff + u"bom.mp3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = music + "/list." + QString::fromLatin1(c.extension);
        WriteBytes(list, c.text);
        const QString named = music + '/' + c.named;
        EXPECT_EQ(ReadPaths(list), QStringList{named});
        EXPECT_TRUE(PathExists(named));
        ExpectSavedAndOpenedAlike({named}, music);
    }
}

// The browser's list shows a leading U+FEFF and a backslash as parts of the names, and the
// entries added from it keep them.
TEST(LiteralNames, NamesListedInTheBrowserKeepEveryCharacter) {
    const QString music = WorkPath("music");
    ASSERT_TRUE(QDir().mkpath(music));
    const QStringList names = {kFeff + u"bom.mp3"_s, u"back\\slash.mp3"_s};
    for (const QString& name : names) MakeFile(music + '/' + name);
    const std::optional<QStringList> listed = ListMatchingFiles(music, FilePatternSet(u"*.mp3"_s));
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, QStringList({u"back\\slash.mp3"_s, kFeff + u"bom.mp3"_s}));
    QStringList paths;
    for (const QString& name : *listed) paths.append(JoinEntryPath(music, name, u'/'));
    ExpectSavedAndOpenedAlike(paths, music);
}
