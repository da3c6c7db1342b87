// SPDX-License-Identifier: MIT
#include "playlist/playlist_order.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <numeric>

#include "playlist/playlist_find.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/playlist_entries.h"

namespace {

// The order lists source rows in their new order; Pick maps each to its value in the column, and
// at() requires every row to be in range.
QStringList Pick(const QStringList& column, const RowOrder& rows) {
    QStringList picked;
    for (const int row : rows) picked.append(column.at(row));
    return picked;
}

}  // namespace

// Numbers in names compare by value, so "track 2" comes before "track 10", and case is ignored;
// here A.mp3 (row 3) and a.mp3 (row 5), equal blind to case, come out in their input order.
TEST(PlaylistOrder, SortsInNaturalOrderBlindToCase) {
    const QStringList names = {"track 10.mp3", "Track 2.mp3", "b.mp3",
                               "A.mp3",        "track 1.mp3", "a.mp3"};
    EXPECT_EQ(
        Pick(names, OrderByName(EntriesOf(names, QStringList(names.size(), "/m")))),
        QStringList({"A.mp3", "a.mp3", "b.mp3", "track 1.mp3", "Track 2.mp3", "track 10.mp3"}));

    // By path the folder decides first, in the same natural, case-blind order ("disc 9" before
    // "Disc 10"), then the name: the two "disc 9" rows give a.mp3 (row 2) before b.mp3 (row 1).
    const QStringList folders = {"/m/Disc 10", "/m/disc 9", "/m/disc 9", "/a", "http://h/"};
    const QStringList files = {"a.mp3", "b.mp3", "a.mp3", "z.mp3", "s"};
    const RowOrder byPath = OrderByPath(EntriesOf(files, folders));
    EXPECT_EQ(Pick(folders, byPath),
              QStringList({"/a", "/m/disc 9", "/m/disc 9", "/m/Disc 10", "http://h/"}));
    EXPECT_EQ(Pick(files, byPath), QStringList({"z.mp3", "a.mp3", "b.mp3", "a.mp3", "s"}));

    // Ё is Е with a mark, not a letter after Я; the order of the alphabet holds around it.
    const QStringList russian = {"елка", "Ель", "Жук", "Яблоко", "Ёлка", "ёж"};
    // Taken as е, ёж comes before елка because ж precedes л, and елка (row 0) and Ёлка (row 4),
    // equal once ё is е and case is ignored, keep their input order.
    EXPECT_EQ(Pick(russian, OrderByName(EntriesOf(russian, QStringList(russian.size(), "/m")))),
              QStringList({"ёж", "елка", "Ёлка", "Ель", "Жук", "Яблоко"}));
}

// By title where a playlist gave one (an empty one counts as none), else by name, in one order.
TEST(PlaylistOrder, ByTitleTakesTheNameWhereThereIsNoTitle) {
    // Entry 0 and entry 1 get titles, entry 2 an empty one, entry 3 only a length and entry 4
    // nothing, so three of the five sort by their name.
    PlaylistEntries entries =
        EntriesOf({"z.mp3", "b.mp3", "a.mp3", "c.mp3", "d.mp3"}, QStringList(5, "/m"));
    entries[0].title = "Artist - Track 10";
    entries[1].title = "artist - track 9";
    entries[2].title = "";
    entries[3].seconds = 5;
    // The keys are "a.mp3", "artist - track 9", "Artist - Track 10", "c.mp3" and "d.mp3"; blind to
    // case and with 9 before 10, they give a, b, z, c, d.
    EXPECT_EQ(Pick(FileNamesOf(entries), OrderByTitle(entries)),
              QStringList({"a.mp3", "b.mp3", "z.mp3", "c.mp3", "d.mp3"}));
}

TEST(PlaylistOrder, ShuffleKeepsEveryEntryOnce) {
    // The identity is 0..999, what an unshuffled order would be.
    RowOrder identity(1000);
    std::iota(identity.begin(), identity.end(), 0);
    RowOrder rows = ShuffledOrder(1000);
    EXPECT_NE(rows, identity);  // fails once in 1000! runs
    // Once sorted, the shuffle must equal the identity, so each row appears exactly once and none
    // is lost or doubled.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, identity);
    // A count of zero gives an empty order.
    EXPECT_TRUE(ShuffledOrder(0).empty());
}

TEST(PlaylistOrder, CleanUpKeepsTheFirstOfEachPathAndAddresses) {
    // The folder holds two names differing only in case, which are one file where paths are blind
    // to case and two files elsewhere.
    const QString music = MakeFolder("music", {"here.mp3", "Here.mp3"});
    const QStringList folders = {music, music, music, music, "http://h", music, "/gone"};
    const QStringList files = {"here.mp3", "Here.mp3", "here.mp3", "gone.mp3",
                               "x",        "Here.mp3", "b.mp3"};
    // Repeats are found among the paths alone: the address (row 4) and the missing /gone/b.mp3
    // (row 6) are each kept once.
    const RowOrder unique = WithoutRepeats(EntriesOf(files, folders));
#ifdef Q_OS_WIN
    // Where paths are blind to case, rows 1, 2 and 5 repeat row 0's file, so only the first of
    // them stays.
    EXPECT_EQ(unique, RowOrder({0, 3, 4, 6}));
#else
    // Elsewhere row 2 repeats row 0 and row 5 repeats row 1.
    EXPECT_EQ(unique, RowOrder({0, 1, 3, 4, 6}));
#endif
    // Rows 3 and 6 name files that do not exist and are dropped; the address in row 4 is kept
    // although it is no file on disk.
    EXPECT_EQ(WithoutMissing(EntriesOf(files, folders)), RowOrder({0, 1, 2, 4, 5}));
}

// The orders behind removing and moving selected entries, on rows a..f (0..5).
TEST(PlaylistOrder, MovesAndRemovesSelectedRowsKeepingTheOthersInOrder) {
    // RowsMovedBefore(count, rows, before) puts the chosen rows, in their order, where row
    // "before" stood; moved up or down, each row shifts one place unless the top or bottom, or a
    // chosen row stuck there, holds it.
    const QStringList rows = {"a", "b", "c", "d", "e", "f"};
    const struct {
        const char* what;
        RowOrder order;
        QStringList expected;
    } cases[] = {
        {"remove one", WithoutRows(6, {2}), {"a", "b", "d", "e", "f"}},
        {"remove scattered", WithoutRows(6, {0, 3, 5}), {"b", "c", "e"}},
        {"remove all", WithoutRows(6, {0, 1, 2, 3, 4, 5}), {}},
        {"block before the top", RowsMovedBefore(6, {3, 4}, 0), {"d", "e", "a", "b", "c", "f"}},
        {"scattered to the end", RowsMovedBefore(6, {0, 2}, 6), {"b", "d", "e", "f", "a", "c"}},
        {"dropped among themselves", RowsMovedBefore(6, {1, 3}, 2), {"a", "b", "d", "c", "e", "f"}},
        {"dropped on itself", RowsMovedBefore(6, {2}, 3), rows},
        {"up: a block", RowsMovedUp(6, {2, 3}), {"a", "c", "d", "b", "e", "f"}},
        {"up: the top stays, the rest closes in",
         RowsMovedUp(6, {0, 1, 3}),
         {"a", "b", "d", "c", "e", "f"}},
        {"up: gaps close one place each",
         RowsMovedUp(6, {1, 3, 5}),
         {"b", "a", "d", "c", "f", "e"}},
        {"down: a block", RowsMovedDown(6, {2, 3}), {"a", "b", "e", "c", "d", "f"}},
        {"down: the bottom stays", RowsMovedDown(6, {2, 4, 5}), {"a", "b", "d", "c", "e", "f"}},
        {"up: nothing selected", RowsMovedUp(6, {}), rows},
    };
    // Each order is applied to a..f, so an order that drops or repeats a row fails the comparison.
    for (const auto& c : cases) EXPECT_EQ(Pick(rows, c.order), c.expected) << c.what;
}

// Text is found in a file's name, its folder and its title, blind to case and to ё against е; an
// empty text finds nothing.
TEST(PlaylistFind, FindsInNamesFoldersAndTitlesBlindToCaseAndToYo) {
    PlaylistEntries entries = EntriesOf({"Ёлка.mp3", "елка live.mp3", "track.mp3", "Other.wav"},
                                        {"/m/a", "/m/a", "/m/Ёлки", "/m/b"});
    // Only entry 3's title holds the text, so it is found by its title alone.
    entries[3].title = QStringLiteral("Artist - ЁЛКА");
    const struct {
        const char* text;
        RowSet found;
    } cases[] = {
        {"ёлк", {0, 1, 2, 3}},  // name, name with е, folder, title
        {"ЕЛКА", {0, 1, 3}},   {"LIVE", {1}},   {"/m/b", {3}},
        {"artist -", {3}},     {"nothing", {}}, {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FindEntries(entries, c.text), c.found) << c.text;
}
