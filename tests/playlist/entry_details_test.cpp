// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/support/main_window.h"
#include "tests/support/shown_text.h"
#include "ui/controls/file_list.h"
#include "ui/controls/playlist_box.h"
#include "ui/controls/skin_label.h"

// Sizes are shown in whole megabytes and kilobytes, cut down rather than rounded. For example,
// 5000000 bytes is 4.77 MiB and 4882.8 KiB, so it is shown as 4 and 4882, and 1023 bytes shows as
// 0 Кб.
TEST(EntryDetails, ShowsPathSizeTypeAndPositionOfTheSelectedEntry) {
    const struct {
        const char* name;
        qint64 size;
        const char* sizeText;
    } files[] = {
        {"empty.mp3", 0, "0 Мб (0 Кб)"},
        {"small.wav", 1023, "0 Мб (0 Кб)"},
        {"under.mid", 1048575, "0 Мб (1023 Кб)"},
        {"mega.wma", 1048576, "1 Мб (1024 Кб)"},
        {"five.avi", 5000000, "4 Мб (4882 Кб)"},
        {"huge.wmv", Q_INT64_C(3) << 30, "3072 Мб (3145728 Кб)"},  // sparse
    };
    const QString music = MakeFolder("music");
    // Each call adds one file of the given size to the same "music" folder.
    for (const auto& f : files) MakeFolder("music", {f.name}, f.size);
    auto window = OpenMainWindow();
    BrowseTo(*window, music);
    // Clicking lblAddAll adds every file the browser lists, in the browser's order.
    ClickOn(window->control<SkinLabel>("lblAddAll"));

    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // Each file's row is looked up by name, because the playlist follows the sorted listing,
        // not the order of this table.
        const int position =
            static_cast<int>(FileNamesOf(window->playlist().entries()).indexOf(f.name));
        // Choosing a row fills the details panel checked below.
        window->lstPL->setListIndex(position);
        EXPECT_EQ(window->lblPath->value(), QDir(music).filePath(f.name));
        EXPECT_EQ(window->lblSize->value(), QString::fromUtf8(f.sizeText)) << f.name;
        // The expected type is the last three characters in upper case, which works here because
        // every name has a three-letter extension.
        EXPECT_EQ(window->lblType->value(), QString(f.name).right(3).toUpper());
        // The position counts from one, out of the six entries.
        EXPECT_EQ(window->lblRec->value(), QString("%1 из 6").arg(position + 1));
    }
}

// An entry whose file has gone still shows its path, type and position; only the size line
// changes.
TEST(EntryDetails, AMissingFileIsShownAsUnavailable) {
    const QString music = MakeFolder("music", {"gone.mp3"});
    auto window = OpenMainWindow();
    BrowseTo(*window, music);
    // Selecting the only listed file lets lblAdd add just that one.
    window->File1->setListIndex(0);
    ClickOn(window->control<SkinLabel>("lblAdd"));
    // The file is deleted after it has been added, so the entry remains while the file does not.
    ASSERT_TRUE(QFile::remove(QDir(music).filePath("gone.mp3")));

    window->lstPL->setListIndex(0);
    EXPECT_EQ(window->lblPath->value(), QDir(music).filePath("gone.mp3"));
    EXPECT_EQ(window->lblSize->value(), "файл недоступен");
    EXPECT_EQ(window->lblType->value(), "MP3");
    EXPECT_EQ(window->lblRec->value(), "1 из 1");
}

TEST(EntryDetails, ALongPathIsElidedInTheMiddleWithTheWholeOneAsTooltip) {
    // The folder name is 22 characters repeated 8 times, 176 in all, far wider than the label.
    const QString deep = MakeFolder(QString("very-long-folder-name-").repeated(8), {"a.mp3"});
    auto window = OpenMainWindow();
    BrowseTo(*window, deep);
    ClickOn(window->control<SkinLabel>("lblAddAll"));
    window->lstPL->setListIndex(0);
    EXPECT_EQ(window->lblPath->value(), QDir(deep).filePath("a.mp3"));
    // value() keeps the whole path, while text() is the elided form that holds an ellipsis and
    // still ends with the file name.
    EXPECT_TRUE(window->lblPath->text().contains(QChar(0x2026)));
    EXPECT_TRUE(window->lblPath->text().endsWith("a.mp3"));
    // The tooltip carries the whole path, so the elided part can still be read.
    EXPECT_EQ(ShownToolTip(window->lblPath->toolTip()).text, window->lblPath->value());
}

// Tabbing into the playlist marks a row for the keys but chooses nothing: the panel stays empty
// until Space selects the marked entry, and then shows it.
TEST(EntryDetails, TabbingIntoThePlaylistChoosesNothingUntilSpace) {
    const QString music = MakeFolder("music", {"a.mp3", "b.mp3"});
    auto window = OpenMainWindow();
    window->show();
    BrowseTo(*window, music);
    ClickOn(window->control<SkinLabel>("lblAddAll"));
    // The test waits until the shown window has focus, because key clicks sent before then would
    // not reach their widgets.
    ASSERT_NE(WaitForFocusIn(window.get()), nullptr);
    // This clears any entry chosen while adding, so the panel starts empty.
    window->lstPL->setListIndex(-1);
    window->Dir1->setFocus();
    QTest::keyClick(window->Dir1, Qt::Key_Tab);  // the playlist follows the folder list
    ASSERT_EQ(QApplication::focusWidget(), window->lstPL);
    // Tab gave the list a current index for the keys, yet listIndex stays -1 and nothing is
    // chosen.
    ASSERT_TRUE(window->lstPL->currentIndex().isValid());
    EXPECT_EQ(window->lstPL->listIndex(), -1);
    EXPECT_TRUE(window->lblPath->value().isEmpty());

    QTest::keyClick(window->lstPL, Qt::Key_Space);
    // Space makes the marked row the chosen one.
    EXPECT_EQ(window->lstPL->listIndex(), window->lstPL->currentIndex().row());
    EXPECT_EQ(window->lblPath->value(),
              QDir(music).filePath(window->lstPL->item(window->lstPL->listIndex())));
}
