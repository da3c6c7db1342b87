// SPDX-License-Identifier: MIT
#include "playlist/file_patterns.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "playlist/file_name_codec.h"
#include "playlist/folder_listing.h"
#include "tests/support/isolation.h"
#include "tests/support/listed_names.h"

// Names must end with a dot and one of the six extensions, in any case. ".mp3" matches because the
// star may match nothing, while "mp3", "a.midi" and "song.mp3.txt" do not, since the ending must
// close the name.
TEST(FilePatterns, MatchesTheSixMediaTypesInAnyCase) {
    ExpectListed(FilePatternSet(kMediaFilePatterns), {
                                                         {"a.mp3", true},
                                                         {"b.WAV", true},
                                                         {"c.Mid", true},
                                                         {"d.wma", true},
                                                         {"e.AVI", true},
                                                         {"f.wmV", true},
                                                         {"song.mp3.txt", false},
                                                         {"mp3", false},
                                                         {"x.mp4", false},
                                                         {".mp3", true},
                                                         {"a.midi", false},
                                                         {"noext", false},
                                                         {"пісня.MP3", true},
                                                         {"a.mp", false},
                                                     });
}

TEST(FilePatterns, WildcardsBacktrack) {
    // Two patterns are given in one string, split at the semicolon.
    const FilePatternSet set(QStringLiteral("a*b?c;*x*"));
    // Here the star must backtrack. If it stops before the first b, "?" takes the second b and "c"
    // then meets Y, so the match fails; stopping before the second b lets "?" take Y and the final
    // c match.
    EXPECT_TRUE(set.matches(u"aXbbYc"));
    EXPECT_TRUE(set.matches(u"abbc"));
    // After "ab", "?" takes the c and nothing is left for the final "c". A longer star cannot
    // help, since no b follows.
    EXPECT_FALSE(set.matches(u"abc"));
    EXPECT_TRUE(set.matches(u"box"));
    // The empty name matches neither pattern: the first needs at least four characters and the
    // second an x.
    EXPECT_FALSE(set.matches(u""));
}

// The MIME database's patterns: classes of letters, and endings that hold no wildcard, which are
// looked up by the name's ending.
TEST(FilePatterns, ClassesAndPlainEndings) {
    // The patterns cover a bracket range with an added letter, a negated class, a literal plus
    // sign, a plain ending in mixed case, and an unclosed bracket that is taken as literal text.
    const FilePatternSet set(
        QStringList{"*.anim[1-9j]", "[0-9][0-9][0-9].vdr", "*.mp+", "*.[!x]y", "*.Ab", "*.[q"});
    // Classes ignore case too, so "a.ANIMJ" matches and "a.XY" is refused by "[!x]", just as
    // "a.xy" is.
    ExpectListed(set, {
                          {"a.anim1", true},
                          {"a.ANIMJ", true},
                          {"a.anim0", false},
                          {"a.animk", false},
                          {"001.vdr", true},
                          {"01.vdr", false},
                          {"a001.vdr", false},
                          {"x.MP+", true},
                          {"x.mp", false},
                          {"a.zy", true},
                          {"a.xy", false},
                          {"a.XY", false},
                          {"q.aB", true},
                          {"ab", false},
                          {"a.[q", true},
                          {"a.q", false},
                      });
}

// The hidden file and "c.txt" are left out. The folder "folder.mp3" matches the pattern but is not
// a file, so it appears only among the subfolders.
TEST(FolderListing, ListsMatchingFilesOnlySortedWithoutCase) {
    QDir work(TestWorkFolder());
    for (const char* name : {"b.MP3", "A.wav", "c.txt", ".hidden.mp3", "a.mid"}) {
        SCOPED_TRACE(name);
        QFile file(work.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(work.mkdir("folder.mp3"));
    const auto files = ListMatchingFiles(work.path(), FilePatternSet(kMediaFilePatterns));
    ASSERT_TRUE(files.has_value());
    // Case is ignored when sorting, so "a.mid" comes before "A.wav", which comes before "b.MP3".
    EXPECT_EQ(*files, QStringList({"a.mid", "A.wav", "b.MP3"}));

    // ReadFolder is called with a null pattern set, and the test checks only its subfolders.
    const auto folders = ReadFolder(work.path(), nullptr);
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->subfolders, QStringList({"folder.mp3"}));

    // Both a missing folder and a path that is a file give no value, not an empty list.
    EXPECT_FALSE(ListMatchingFiles(work.filePath("missing"), FilePatternSet(kMediaFilePatterns)));
    EXPECT_FALSE(ReadFolder(work.filePath("A.wav"), nullptr));
}

// Leaving a large folder cancels its reading: the worker stops at its next look at the clock,
// after a batch of names, not after all of them.
TEST(FolderListing, ACancelledReadingStopsWithinABatch) {
    // 2000 names are far more than one batch, so a reading that ran to the end would keep many
    // more than 100.
    QDir work(TestWorkFolder());
    for (int i = 0; i < 2000; ++i) {
        QFile file(work.filePath(QStringLiteral("%1.mp3").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const FilePatternSet patterns(kMediaFilePatterns);
    FolderReading reading(work.path(), &patterns, true);
    // The reading is cancelled before it starts, so the first check of the clock should stop it.
    reading.cancel();
    // A cancelled reading reports false even with no deadline.
    EXPECT_FALSE(reading.readUntil(QDeadlineTimer::Forever));
    EXPECT_LE(reading.namesKept(), 100);
}

#ifndef Q_OS_WIN
// Names in CP1251 or Latin-1 bytes aren't valid UTF-8; they are listed with their bytes kept.
TEST(FolderListing, KeepsNamesThatAreNotUtf8) {
    // The POSIX calls open and mkdir create the entries from raw bytes, so the names on disk are
    // exactly these bytes.
    const QByteArray folder = QFile::encodeName(TestWorkFolder());
    const QByteArray fileName("bad-\xff\xfe.mp3");
    const QByteArray folderName("\xcf\xe0\xef\xea\xe0");
    const int fd = ::open((folder + '/' + fileName).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_EQ(::mkdir((folder + '/' + folderName).constData(), 0700), 0);

    const auto files = ListMatchingFiles(TestWorkFolder(), FilePatternSet(kMediaFilePatterns));
    ASSERT_TRUE(files.has_value());
    ASSERT_EQ(files->size(), 1);
    // Encoding the listed name gives back the same bytes that were written.
    EXPECT_EQ(EncodeFileName(files->first()), fileName);

    const auto folders = ReadFolder(TestWorkFolder(), nullptr);
    ASSERT_TRUE(folders.has_value());
    ASSERT_EQ(folders->subfolders.size(), 1);
    EXPECT_EQ(EncodeFileName(folders->subfolders.first()), folderName);
    // The decoded subfolder name can be read again as a path, which shows that it leads back to
    // the same folder.
    EXPECT_TRUE(ReadFolder(TestWorkFolder() + '/' + folders->subfolders.first(), nullptr));
}
#endif

// Blind to case, letters beyond ASCII included, and past the first dozen characters; ties on case
// in the exact text's order.
TEST(FolderListing, SortsWithoutCase) {
    // Names are compared with case folded, letters beyond ASCII included, and ties go to the exact
    // text, so "B" comes before "b". The two "Track 01" names first differ well past the twelfth
    // character, and "a" still sorts before "B" there.
    QStringList names = {
        "b", "Äb", "z1", "B", "a", "äa", "Z", "Track 01 - Song B.mp3", "track 01 - song a.mp3"};
    SortWithoutCase(names);
    EXPECT_EQ(names, QStringList({"a", "B", "b", "track 01 - song a.mp3", "Track 01 - Song B.mp3",
                                  "Z", "z1", "äa", "Äb"}));
}
