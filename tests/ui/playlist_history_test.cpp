// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"

namespace {}  // namespace

// Every change of the playlist is one step: "Отменить" brings the playlist before it back whole,
// "Повторить" the playlist after it, in both lists, the selection included, and the playlist's
// name where opening a playlist set it.
TEST(PlaylistHistory, EveryChangeIsTakenBackAndMadeAgain) {
    // Folder one supplies the starting entries; folder two is browsed, so the changes that add
    // files add c.mp3 and d.mp3 from it.
    const QString one = MakeFolder("one", {"a.mp3", "b.mp3"});
    const QString two = MakeFolder("two", {"c.mp3", "d.mp3"});
    // saved.m3u names only two/d.mp3, so opening it replaces the four starting entries with one,
    // which always differs from before.
    const QString saved = WorkPath("saved.m3u");
    WriteBytes(saved, QFile::encodeName(two + "/d.mp3\n"));
    // This playlist carries a title, so opening it also sets the playlist's name; undo must then
    // bring "Morning" back.
    const QString named = WorkPath("named.xspf");
    WriteBytes(named, "<playlist><title>Evening</title><trackList><track><location>" +
                          QUrl::fromLocalFile(two + "/c.mp3").toEncoded() +
                          "</location></track></trackList></playlist>");
    // Each case pairs a label for the failure trace with the one change it makes to a window set
    // up the same way.
    struct Case {
        const char* what;
        std::function<void(frmMain&)> change;
    } cases[] = {
        {">", [](frmMain& w) { w.lblAdd_Click(); }},
        {">>", [](frmMain& w) { w.lblAddAll_Click(); }},
        {"drop", [&](frmMain& w) { w.lstPL_FilesDropped({QUrl::fromLocalFile(two)}); }},
        {"Добавить с подпапками", [&](frmMain& w) { w.Dir1_AddTree(two); }},
        {"<", [](frmMain& w) { w.lblDel_Click(); }},
        {"<<", [](frmMain& w) { w.lblDelAll_Click(); }},
        {"Новый", [](frmMain& w) { w.lblNew_Click(); }},
        {"drag", [](frmMain& w) { w.lstPL_MoveEntry(0, 4); }},
        {"Ctrl+Up", [](frmMain& w) { w.playlist().moveSelectedUp(); }},
        {"Ctrl+Down", [](frmMain& w) { w.playlist().moveSelectedDown(); }},
        {"sort by name", [](frmMain& w) { w.playlist().sortByName(); }},
        {"sort by path", [](frmMain& w) { w.playlist().sortByPath(); }},
        {"shuffle", [](frmMain& w) { w.playlist().shuffle(); }},
        {"repeats", [](frmMain& w) { w.playlist().removeRepeats(); }},
        {"missing", [](frmMain& w) { w.playlist().removeMissing(); }},
        {"Открыть", [&](frmMain& w) { w.OpenPlaylistFile(saved); }},
        {"Открыть a titled playlist", [&](frmMain& w) { w.OpenPlaylistFile(named); }},
        {"a playlist dropped",
         [&](frmMain& w) { w.lstPL_FilesDropped({QUrl::fromLocalFile(saved)}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window per case, so no history or list state leaks from one case to the next.
        auto window = OpenMainWindow();
        window->show();
        BrowseTo(*window, two);
        window->File1->setListIndex(0);
        // b before a lets sorting by name change the order, gone.mp3 is missing from folder one
        // for removeMissing, and b.mp3 twice gives removeRepeats something to remove.
        window->playlist().append(
            EntriesOf({"b.mp3", "a.mp3", "gone.mp3", "b.mp3"}, {one, one, one, one}));
        // The setup's own append is a step; clearing it leaves the change under test as the only
        // one.
        window->playlist().history().clear();
        // Row 1 gives Ctrl+Up and Ctrl+Down an entry to move, and a selection undo must restore.
        window->lstPL->setListIndex(1);
        window->txtPLName->setText("Morning");
        ModalAnswer user;
        const QStringList before = ShownEntries(*window);
        // Shuffling may give the same order by chance, or swap only the two equal entries, which
        // is a step that shows nothing: a few tries, each from a clean history, make that all but
        // impossible.
        for (int attempt = 0; attempt < 5 && ShownEntries(*window) == before; ++attempt) {
            window->playlist().history().clear();
            c.change(*window);
        }
        // Taken after the change, so redo can be checked against the very same entries, selection
        // and name.
        const QStringList after = ShownEntries(*window);
        const int selectedAfter = window->lstPL->listIndex();
        const QString nameAfter = window->txtPLName->text();
        ASSERT_NE(after, before);
        // One change must be one step, however many entries it touches; undo below relies on that.
        ASSERT_EQ(window->playlist().history().count(), 1);

        window->playlist().history().undo();
        EXPECT_EQ(ShownEntries(*window), before);
        EXPECT_EQ(window->lstPL->listIndex(), 1);
        EXPECT_EQ(window->txtPLName->text(), "Morning");
        window->playlist().history().redo();
        EXPECT_EQ(ShownEntries(*window), after);
        EXPECT_EQ(window->lstPL->listIndex(), selectedAfter);
        EXPECT_EQ(window->txtPLName->text(), nameAfter);
    }
}

// Nothing changed, no step; the keys and the menu take steps back and forth.
TEST(PlaylistHistory, KeysAndMenuWalkTheHistory) {
    const QString one = MakeFolder("one", {"a.mp3", "b.mp3"});
    auto window = OpenMainWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // On an empty playlist, removing all or one changes nothing, so no step may be pushed.
    window->lblDelAll_Click();
    window->lblDel_Click();
    EXPECT_EQ(window->playlist().history().count(), 0);

    // Each press of ">>" adds both files of folder one: 2 entries, then 4, as two steps.
    BrowseTo(*window, one);
    window->lblAddAll_Click();
    window->lblAddAll_Click();
    window->Dir1->setFocus();
    // The keys go to the folder list rather than the playlist. The first Ctrl+Z takes 4 back to 2,
    // the second 2 to 0.
    QTest::keyClick(window->Dir1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->playlist().count(), 2);
    QTest::keyClick(window->Dir1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->playlist().count(), 0);
    // Ctrl+Y and Ctrl+Shift+Z both redo: 0 to 2, then 2 to 4.
    QTest::keyClick(window->Dir1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->playlist().count(), 2);
    QTest::keyClick(window->Dir1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->playlist().count(), 4);

    // The undo entry names the step it would take back; the redo entry names none, as both steps
    // have been made again.
    QStringList items;
    for (const QAction* action : window->playlistMenu()->actions()) items.append(action->text());
    EXPECT_EQ(items.mid(0, 2), QStringList({"Отменить добавление", "Повторить"}));
}
