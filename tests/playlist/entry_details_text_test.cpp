// SPDX-License-Identifier: MIT
#include "playlist/entry_details_text.h"

#include <gtest/gtest.h>

#include "playlist/file_name_codec.h"

// Bytes are divided by 1048576 and 1024 and the remainder dropped. For example, 3 << 30 is
// 3221225472 bytes, which gives 3072 Мб and 3145728 Кб.
TEST(EntryDetailsText, SizeInWholeMegabytesAndKilobytes) {
    const struct {
        qint64 length;
        const char* text;
    } cases[] = {
        {0, "0 Мб (0 Кб)"},          {1023, "0 Мб (0 Кб)"},
        {1048575, "0 Мб (1023 Кб)"}, {1048576, "1 Мб (1024 Кб)"},
        {5000000, "4 Мб (4882 Кб)"}, {Q_INT64_C(3) << 30, "3072 Мб (3145728 Кб)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(SizeText(c.length), QString::fromUtf8(c.text)) << c.length;
    }
}

// The extension after the last dot in upper case; a name without a dot its last three characters.
TEST(EntryDetailsText, TypeIsTheExtensionInUpperCase) {
    // "ends in dot." has nothing after its last dot, so its type is empty. "noextension" gives
    // "ION", from its last three characters. "ab" is shorter than three characters and is kept
    // whole. "a.b.opus" takes only what follows the last dot.
    const struct {
        QString name, type;
    } cases[] = {
        {"track.mp3", "MP3"},   {"01 - Утро.flac", "FLAC"},
        {"clip.wmv4", "WMV4"},  {"a.b.opus", "OPUS"},
        {"ends in dot.", ""},   {"ab", "AB"},
        {"noextension", "ION"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TypeText(c.name), c.type) << c.name.toStdString();
}

// The first argument is the zero-based row and the second is the count.
TEST(EntryDetailsText, PositionCountsFromOne) {
    EXPECT_EQ(PositionText(0, 1), QString::fromUtf8("1 из 1"));
    EXPECT_EQ(PositionText(2, 10), QString::fromUtf8("3 из 10"));
}

// Carriage returns, line feeds, tabs and other control characters show as their visible Unicode
// control pictures, so a name cannot break the line. Bytes that are not UTF-8 show as the
// replacement character, and Cyrillic and emoji pass through unchanged.
TEST(EntryDetailsText, PathShowsOnOneLine) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/m/evil\r\n#EXTM3U.mp3", "/m/evil\u240d\u240a#EXTM3U.mp3"},
        {"/m/tab\tbell\a\x7f.mp3", "/m/tab\u2409bell\u2407\u2421.mp3"},
        {"/m/bad-\xff\xfe.mp3", "/m/bad-\ufffd\ufffd.mp3"},
        {"D:\\Music\\Ночь 🎵.mp3", "D:\\Music\\Ночь 🎵.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(OneLinePathText(DecodeFileName(c.path)), QString::fromUtf8(c.shown));
    }
}
