// SPDX-License-Identifier: MIT
// A path written by another program as the name's raw 8-bit bytes (totem writes a Latin-1 name so)
// is read as the text of a code page, which names no file: the entry keeps the bytes instead, and
// is saved back as the same file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>

#include "output/playlist_file.h"
#include "output/playlist_text.h"
#include "playlist/file_name_codec.h"
#include "playlist/readers/playlist_readers.h"
#include "playlist/regular_file.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_entries.h"
#include "tests/support/playlist_type_names.h"

namespace {

void MakeFile(const QByteArray& path) {
    const int file = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(file, 0) << path.constData();
    ::close(file);
}

PlaylistEntries ReadEntries(const QString& path) {
    const ReadResult read = ReadPlaylistFile(path);
    EXPECT_TRUE(read.contents) << read.error.toStdString();
    return read.contents ? read.contents->entries : PlaylistEntries();
}

QStringList ReadPaths(const QString& path) {
    return PathsOf(ReadEntries(path));
}

}  // namespace

TEST(EightBitNames, AnEntryKeepsTheBytesThatAloneNameItsFile) {
    const QString music = WorkPath("music");
    ASSERT_TRUE(QDir().mkpath(music));
    const QByteArray folder = EncodeFileName(music);
    const QByteArray latin = folder + "/latin\xe9 byte.mp3";
    MakeFile(latin);
    const struct {
        PlaylistType type;
        QByteArray bytes;
    } written[] = {
        {PlaylistType::M3U, latin + "\nlatin\xe9 byte.mp3\n/m/gone\xe9.mp3\n"},
        {PlaylistType::PLS, "[playlist]\nFile1=" + latin +
                                "\nFile2 = latin\xe9 byte.mp3 \nFile3=/m/gone\xe9.mp3\n"
                                "NumberOfEntries=3\n"},
    };
    for (const auto& playlist : written) {
        SCOPED_TRACE(NameOf(playlist.type));
        const QString path = music + "/list." + PlaylistExtension(playlist.type);
        WriteBytes(path, playlist.bytes);
        const PlaylistEntries entries = ReadEntries(path);
        const QStringList paths = PathsOf(entries);
        ASSERT_EQ(paths.size(), 3);
        // Absolute and relative alike; a path that names no file in either form stays text.
        EXPECT_EQ(EncodeFileName(paths[0]), latin);
        EXPECT_EQ(EncodeFileName(paths[1]), latin);
        EXPECT_FALSE(HoldsEscapedBytes(paths[2]));
        EXPECT_TRUE(paths[2].startsWith("/m/gone")) << paths[2].toStdString();

        // Saved back in the same type, the entries name the file again.
        QString text;
        AppendPlaylistLines(text, playlist.type, PlaylistTarget::SaveFile, entries, QString(),
                            u'/');
        const QString saved = music + "/saved." + PlaylistExtension(playlist.type);
        ASSERT_EQ(WritePlaylistFile(saved, text).status, PlaylistFileResult::Status::Written);
        const QStringList again = ReadPaths(saved);
        ASSERT_EQ(again.size(), 3);
        EXPECT_EQ(EncodeFileName(again[0]), latin);
        EXPECT_TRUE(RegularFileSize(again[1]).has_value());
        // Saved with the bytes, not as the text that names nothing.
        EXPECT_FALSE(ReadBytes(saved).contains("latin\xc3\xa9"));
    }
}

// Where the text names a file, the text is meant, whether or not the bytes name one too.
TEST(EightBitNames, TheTextWinsWhereItNamesAFile) {
    const QString music = WorkPath("music");
    ASSERT_TRUE(QDir().mkpath(music));
    const QByteArray bytes = EncodeFileName(music) + "/caf\xe9.mp3";
    const QString list = WriteWorkFile("list.m3u", bytes + "\n");
    const QString asText = ReadPaths(list).value(0);
    ASSERT_FALSE(HoldsEscapedBytes(asText));
    MakeFile(bytes);
    MakeFile(EncodeFileName(asText));
    EXPECT_EQ(ReadPaths(list), QStringList{asText});
    ASSERT_TRUE(QFile::remove(asText));
    EXPECT_EQ(ReadPaths(list), QStringList{DecodeFileName(bytes)});
}
