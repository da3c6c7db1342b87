// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "playlist/playlist_limits.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"
#include "ui/controls/output_buffer.h"
#include "ui/controls/skin_label.h"

namespace {

// Entries as "folder/name", read from both lists position by position.
QStringList Entries(const frmMain& window) {
    // The view's row count must equal the playlist's entry count, since the loop below reads both
    // by the same position; a mismatch is reported here before any row is paired.
    EXPECT_EQ(window.lstPL->listCount(), window.playlist().count());
    QStringList joined;
    // Each row pairs the last name of its entry's folder (QDir::dirName) with the file name the
    // view shows, so folder "/tmp/w/one" and item "a.mp3" give "one/a.mp3".
    for (int i = 0; i < window.lstPL->listCount(); ++i)
        joined.append(QDir(FoldersOf(window.playlist().entries()).at(i)).dirName() + '/' +
                      window.lstPL->item(i));
    return joined;
}

// A playlist of a.mp3, b.mp3, c.mp3 from folder "one" then d.mp3 from folder "two".
std::unique_ptr<frmMain> WindowWithFourEntries() {
    // Two folders give entries whose folder parts differ, so Entries can tell d.mp3 from the three
    // entries of "one" when rows move.
    const QString one = MakeFolder("one", {"a.mp3", "b.mp3", "c.mp3"});
    const QString two = MakeFolder("two", {"d.mp3"});
    auto window = OpenMainWindow();
    // The window is shown before any test clicks or drops on rows by their visual rectangles.
    window->show();
    // Folder "one" is added before "two", so the rows are a, b, c, d in that order, all four as in
    // the expectations of every test that uses this window.
    for (const QString& folder : {one, two}) {
        BrowseTo(*window, folder);
        // Adds every file of the folder just browsed to; BrowseTo must come first.
        window->lblAddAll_Click();
    }
    return window;
}

// A drag that enters the playlist, moves to the point and drops there, as the window system
// delivers it.
void DropOnPlaylist(frmMain& window, QMimeData* data, QPoint point) {
    // Drag and drop events of an item view go to its viewport, not to the view itself.
    QWidget* target = window.lstPL->viewport();
    // Both move and copy are offered, so the list chooses the action it accepts.
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    // Each event is delivered synchronously by sendEvent, in the order enter, move, drop, so the
    // drop arrives after the view has seen the drag enter and move over the same point.
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, actions, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    // The helper owns the data: callers pass data from mimeDataForItem or new QMimeData and must
    // not delete it themselves.
    delete data;
}

// Returns a point 5 px right of the row's left edge and 1 px inside its top or bottom edge; for a
// row at y 40 with height 20, QRect's bottom is 59, so the upper point is y 41 and the lower y 58.
QPoint PointOnItem(const frmMain& window, int position, bool upperHalf) {
    const QRect item = window.lstPL->visualRect(window.lstPL->model()->index(position, 0));
    return upperHalf ? item.topLeft() + QPoint(5, 1) : item.bottomLeft() + QPoint(5, -1);
}

}  // namespace

// Every case runs for both ways of removing, each on a fresh window: removing row 3, the last,
// selects the new last row 2, and with nothing selected (-1) nothing is removed and nothing
// becomes selected.
TEST(RemoveEntry, RemovesTheSelectedEntryAndSelectsTheOneInItsPlace) {
    const struct {
        int selected;
        QStringList left;
        int selectedAfter;
    } cases[] = {
        {0, {"one/b.mp3", "one/c.mp3", "two/d.mp3"}, 0},
        {1, {"one/a.mp3", "one/c.mp3", "two/d.mp3"}, 1},
        {3, {"one/a.mp3", "one/b.mp3", "one/c.mp3"}, 2},
        {-1, {"one/a.mp3", "one/b.mp3", "one/c.mp3", "two/d.mp3"}, -1},
    };
    // The first member only names the way in traces and failure messages.
    const std::pair<const char*, std::function<void(frmMain&)>> ways[] = {
        {"<", [](frmMain& w) { ClickOn(w.control<SkinLabel>("lblDel")); }},
        {"Delete", [](frmMain& w) { QTest::keyClick(w.lstPL, Qt::Key_Delete); }},
    };
    for (const auto& [way, remove] : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << way << ", selected " << c.selected);
            auto window = WindowWithFourEntries();
            // An index of -1 leaves no row selected before the removal.
            window->lstPL->setListIndex(c.selected);
            remove(*window);
            EXPECT_EQ(Entries(*window), c.left) << way << " " << c.selected;
            EXPECT_EQ(window->lstPL->listIndex(), c.selectedAfter) << way << " " << c.selected;
            // The details panel is checked only when an entry is selected: lblPath must end with
            // that entry's file name and lblRec must show its one-based position out of the 3
            // entries left.
            if (c.selectedAfter >= 0) {
                EXPECT_TRUE(
                    window->lblPath->value().endsWith(window->lstPL->item(c.selectedAfter)));
                EXPECT_EQ(window->lblRec->value(), QString("%1 из 3").arg(c.selectedAfter + 1));
            }
        }
    }
}

// With the last entry gone there is nothing to select, so the details panel keeps showing the
// removed entry as "1 из 1" instead of being cleared.
TEST(RemoveEntry, TheOnlyEntryLeavesAnEmptyPlaylistAndTheDetailsAsTheyWere) {
    const QString one = MakeFolder("one", {"a.mp3"});
    auto window = OpenMainWindow();
    BrowseTo(*window, one);
    window->lblAddAll_Click();
    // The single entry must be selected for lblDel to remove it.
    window->lstPL->setListIndex(0);
    ClickOn(window->control<SkinLabel>("lblDel"));
    EXPECT_EQ(Entries(*window), QStringList());
    EXPECT_EQ(window->lstPL->listIndex(), -1);
    EXPECT_EQ(window->lblRec->value(), "1 из 1");
}

// Row 0 dropped on the lower half of row 3 lands after d; row 3 on the upper half of row 0 lands
// before a; row 1 on the lower half of row 2 swaps b and c; row 2 on its own upper half stays put.
TEST(ReorderEntry, ADragMovesTheEntryInBothLists) {
    const struct {
        int from;
        int onto;
        bool upperHalf;
        QStringList order;
    } cases[] = {
        {0, 3, false, {"one/b.mp3", "one/c.mp3", "two/d.mp3", "one/a.mp3"}},
        {3, 0, true, {"two/d.mp3", "one/a.mp3", "one/b.mp3", "one/c.mp3"}},
        {1, 2, false, {"one/a.mp3", "one/c.mp3", "one/b.mp3", "two/d.mp3"}},
        {2, 2, true, {"one/a.mp3", "one/b.mp3", "one/c.mp3", "two/d.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " onto " << c.onto
                                        << (c.upperHalf ? " upper half" : " lower half"));
        auto window = WindowWithFourEntries();
        // Drag data is made from the row's own item, as a drag started in this list would carry
        // it.
        DropOnPlaylist(*window, window->lstPL->mimeDataForItem(c.from),
                       PointOnItem(*window, c.onto, c.upperHalf));
        EXPECT_EQ(Entries(*window), c.order) << c.from << "->" << c.onto;
        // What is written follows the new order, entry by entry.
        window->ComposePlaylistText(PlaylistType::M3U, PlaylistTarget::Player);
        // Lines are split on CR LF with empty ones dropped, and section('/', -2) keeps the last
        // folder and the name, so "/tmp/w/one/a.mp3" becomes "one/a.mp3", the form Entries gives.
        QStringList written = window->txtSave->text().split("\r\n", Qt::SkipEmptyParts);
        for (QString& line : written) line = line.section('/', -2);
        EXPECT_EQ(written, c.order);
        window->txtSave->clear();
    }
}

// An item dragged from another list, of this window or of another running copy of the program,
// names its own list: dropping it here is no move of this list's item at that position.
TEST(ReorderEntry, AnItemOfAnotherListOrProcessMovesNothing) {
    // The second window's list makes drag data naming itself, which must not move anything in the
    // first window.
    auto window = WindowWithFourEntries();
    auto other = WindowWithFourEntries();
    // Every refused drop must leave this order as it was.
    const QStringList order = {"one/a.mp3", "one/b.mp3", "one/c.mp3", "two/d.mp3"};
    // The drag data of this list's first item with one part of its owner changed.
    const auto ownItemWith = [&](int part, const QByteArray& value) {
        QMimeData* data = window->lstPL->mimeDataForItem(0);
        // The first format the data offers is taken as the one carrying the list's own item.
        const QString format = data->formats().value(0);
        QList<QByteArray> parts = data->data(format).split(':');
        EXPECT_EQ(parts.size(), 3) << data->data(format).toStdString();
        // Another running copy makes the same data with its own process number.
        EXPECT_EQ(parts.value(0), QByteArray::number(QCoreApplication::applicationPid()));
        if (part < parts.size()) parts[part] = value;
        data->setData(format, parts.join(':'));
        return data;
    };
    const struct {
        const char* what;
        std::function<QMimeData*()> data;
    } cases[] = {
        {"another window's playlist", [&] { return other->lstPL->mimeDataForItem(0); }},
        {"another process",
         [&] {
             // A number one above this process's own stands for any other running copy.
             return ownItemWith(0, QByteArray::number(QCoreApplication::applicationPid() + 1));
         }},
        {"another list of this process", [&] { return ownItemWith(1, "12345"); }},
        {"a position past the end", [&] { return ownItemWith(2, "4"); }},
        {"no position", [&] { return ownItemWith(2, "x"); }},
    };
    // All cases run on one window, each dropping onto the lower half of row 3, where an accepted
    // drop of row 0 would move a to the end; the order staying unchanged shows each drop was
    // refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DropOnPlaylist(*window, c.data(), PointOnItem(*window, 3, false));
        EXPECT_EQ(Entries(*window), order);
    }
    // The same item of this list is a move: the test's data differs from it only where it says.
    DropOnPlaylist(*window, window->lstPL->mimeDataForItem(0), PointOnItem(*window, 3, false));
    EXPECT_EQ(Entries(*window), QStringList({"one/b.mp3", "one/c.mp3", "two/d.mp3", "one/a.mp3"}));
}

// A dropped folder adds its whole tree, as the folder menu's "with subfolders": an artist's folder
// holds only albums.
TEST(DropFiles, MediaFilesAndFolderTreesAreAddedOthersIgnored) {
    // The folder "music" has a subfolder, and each of the two folders holds one file that is not
    // media, so the drop must skip files by type and still descend into the subfolder.
    const QString music = MakeFolder("music", {"b.MP3", "a.wav", "notes.txt"});
    MakeFolder("music/sub", {"deep.mp3"});
    const QString loose = MakeFolder("loose", {"x.wma", "y.doc"});
    auto window = OpenMainWindow();
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(loose + "/x.wma"), QUrl::fromLocalFile(loose + "/y.doc"),
                   QUrl::fromLocalFile(music), QUrl("https://example.org/z.mp3")});
    // One drop holds loose files, a folder and an address: x.wma is added, y.doc and the https
    // address are dropped, and the folder gives a.wav and b.MP3 in name order, then sub/deep.mp3;
    // b.MP3 shows the type is matched blind to case.
    DropOnPlaylist(*window, data, {10, 10});
    EXPECT_EQ(Entries(*window),
              QStringList({"loose/x.wma", "music/a.wav", "music/b.MP3", "sub/deep.mp3"}));
    // A dropped folder's own entries keep the folder's path exactly as it was dropped.
    EXPECT_EQ(FoldersOf(window->playlist().entries()).at(1), music);
}

// With one place left, a drop of three files adds only the first, a.mp3, and stops at exactly
// kMaxPlaylistEntries, showing kPlaylistFullMessage once.
TEST(DropFiles, StopAtTheLimitAndSaySo) {
    const QString music = MakeFolder("music", {"a.mp3", "b.mp3", "c.mp3"});
    auto window = OpenMainWindow();
    // Fills the playlist directly with kMaxPlaylistEntries - 1 copies of the same name and folder,
    // without going through the window's adding.
    window->playlist().append(EntriesOf(QStringList(kMaxPlaylistEntries - 1, "x.mp3"),
                                        QStringList(kMaxPlaylistEntries - 1, music)));
    // Created before the drop, so it answers and records the message box the drop opens.
    ModalAnswer user;
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(music)});
    DropOnPlaylist(*window, data, {10, 10});
    EXPECT_EQ(window->lstPL->listCount(), kMaxPlaylistEntries);
    EXPECT_EQ(window->playlist().count(), kMaxPlaylistEntries);
    EXPECT_EQ(FileNamesOf(window->playlist().entries()).last(), "a.mp3");
    EXPECT_EQ(user.messages(), QStringList{kPlaylistFullMessage});
}

// Several entries chosen as users choose them (a click, then Shift or Ctrl with a click, or Ctrl+A)
// are removed, moved and dragged together, each change one step that Ctrl+Z takes back whole.
TEST(SeveralEntries, AreRemovedMovedAndDraggedTogether) {
    // What Ctrl+Z must bring back after every case.
    const QStringList four = {"one/a.mp3", "one/b.mp3", "one/c.mp3", "two/d.mp3"};
    // Clicks the upper half of a row with the given modifiers held, as a user selects.
    const auto click = [](frmMain& w, int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(w.lstPL->viewport(), Qt::LeftButton, keys, PointOnItem(w, row, true));
    };
    // Each case pairs a way of choosing with a change: a Shift range of rows 1 and 2 leaves a and
    // d with d selected; Ctrl on rows 1 and 3 then Ctrl+Up moves b above a and d above c; Ctrl on
    // rows 0 and 2 then Ctrl+Down gives the same order; a drag of one of two selected rows moves
    // both.
    const struct {
        const char* what;
        std::function<void(frmMain&)> choose;
        std::function<void(frmMain&)> change;
        QStringList order;
        QStringList selected;
    } cases[] = {
        {"one, Delete",
         [&](frmMain& w) { click(w, 1, {}); },
         [](frmMain& w) { QTest::keyClick(w.lstPL, Qt::Key_Delete); },
         {"one/a.mp3", "one/c.mp3", "two/d.mp3"},
         {"one/c.mp3"}},
        {"Shift range, <",
         [&](frmMain& w) { click(w, 1, {}), click(w, 2, Qt::ShiftModifier); },
         [](frmMain& w) { ClickOn(w.control<SkinLabel>("lblDel")); },
         {"one/a.mp3", "two/d.mp3"},
         {"two/d.mp3"}},
        {"all, Delete",
         [](frmMain& w) { QTest::keyClick(w.lstPL, Qt::Key_A, Qt::ControlModifier); },
         [](frmMain& w) { QTest::keyClick(w.lstPL, Qt::Key_Delete); },
         {},
         {}},
        {"Ctrl picks, Ctrl+Up",
         [&](frmMain& w) { click(w, 1, {}), click(w, 3, Qt::ControlModifier); },
         [](frmMain& w) { QTest::keyClick(w.lstPL, Qt::Key_Up, Qt::ControlModifier); },
         {"one/b.mp3", "one/a.mp3", "two/d.mp3", "one/c.mp3"},
         {"one/b.mp3", "two/d.mp3"}},
        {"Ctrl picks, Ctrl+Down",
         [&](frmMain& w) { click(w, 0, {}), click(w, 2, Qt::ControlModifier); },
         [](frmMain& w) { QTest::keyClick(w.lstPL, Qt::Key_Down, Qt::ControlModifier); },
         {"one/b.mp3", "one/a.mp3", "two/d.mp3", "one/c.mp3"},
         {"one/a.mp3", "one/c.mp3"}},
        {"Shift+Down, drag to the end",
         [&](frmMain& w) {
             // A click on row 0, then Shift+Down, selects rows 0 and 1.
             click(w, 0, {});
             QTest::keyClick(w.lstPL, Qt::Key_Down, Qt::ShiftModifier);
         },
         [](frmMain& w) {
             // The drag starts from row 1 alone, yet both selected rows go after row 3, so a
             // selected row carries the whole selection with it.
             DropOnPlaylist(w, w.lstPL->mimeDataForItem(1), PointOnItem(w, 3, false));
         },
         {"one/c.mp3", "two/d.mp3", "one/a.mp3", "one/b.mp3"},
         {"one/a.mp3", "one/b.mp3"}},
    };
    // Names the selected rows in the "folder/name" form, taking the folder from lstP's item at the
    // same row, so it also checks that lstP holds the row's folder.
    const auto selected = [](const frmMain& w) {
        QStringList names;
        for (const int row : w.lstPL->selectedRows())
            names.append(QDir(w.lstP->item(row)).dirName() + '/' + w.lstPL->item(row));
        return names;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = WindowWithFourEntries();
        window->activateWindow();  // the window's keys work in the active window
        // Keys sent before the window becomes active would not reach it, so the case stops here if
        // it never does.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->lstPL->setFocus();
        c.choose(*window);
        // Taken before the change, so the undo can be checked to restore the same selection as
        // well as the order.
        const QStringList chosen = selected(*window);
        c.change(*window);
        EXPECT_EQ(Entries(*window), c.order);
        EXPECT_EQ(selected(*window), c.selected);
        // Both lists must end with the same rows selected.
        EXPECT_EQ(window->lstP->selectedRows(), window->lstPL->selectedRows());
        // One Ctrl+Z must undo the whole change, however many rows it touched.
        QTest::keyClick(window->lstPL, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Entries(*window), four);
        EXPECT_EQ(selected(*window), chosen);
    }
}

// A click or an arrow key moves the current entry and the selection as one: the list reports it
// once, so the details panel reads the entry's file once.
TEST(SeveralEntries, AClickOrAnArrowIsReportedOnce) {
    auto window = WindowWithFourEntries();
    window->lstPL->setFocus();
    // qOverload<> picks the parameterless selectionChanged, the one counted here.
    QSignalSpy reported(window->lstPL, qOverload<>(&ListBox::selectionChanged));
    // Each click or key changes the current row and the selection together, and the count must
    // rise by exactly one for each.
    QTest::mouseClick(window->lstPL->viewport(), Qt::LeftButton, {}, PointOnItem(*window, 2, true));
    EXPECT_EQ(reported.size(), 1);
    QTest::keyClick(window->lstPL, Qt::Key_Down);
    EXPECT_EQ(reported.size(), 2);
    // Shift with a click on row 0 selects the range up to row 3 and makes row 0 current, so the
    // details show entry 1 of 4.
    QTest::mouseClick(window->lstPL->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      PointOnItem(*window, 0, true));
    EXPECT_EQ(reported.size(), 3);
    EXPECT_EQ(window->lblRec->value(), "1 из 4");
}
