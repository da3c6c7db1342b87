// SPDX-License-Identifier: MIT
// "Экспорт с музыкой..." from the playlist's menu: a folder chosen in the dialog, the files and
// the playlist written there, and one message that says what happened.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"

namespace {

QAction* MenuItem(frmMain& window, const QString& text) {
    for (QAction* action : window.playlistMenu()->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Runs the menu item, choosing `folder` in the dialog (empty: cancels it); the messages shown.
QStringList ExportTo(frmMain& window, const QString& item, const QString& folder) {
    ModalAnswer user([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        if (folder.isEmpty())
            dialog->reject();
        else
            TypeFileNameAndAccept(dialog, folder);
    });
    QAction* action = MenuItem(window, item);
    if (action == nullptr) return {"<no menu item " + item + ">"};
    action->trigger();
    return user.messages();
}

}  // namespace

TEST(ExportWindow, CopiesThePlaylistsFilesAndSaysWhatHappened) {
    const QString music = MakeFolder("Music/Artist - Album", {"01 One.mp3", "02 Two?.mp3"}, 1000);
    auto window = OpenMainWindow();
    window->playlist().append(EntriesOf({"01 One.mp3", "02 Two?.mp3", "gone.mp3", "live"},
                                        {music, music, music, "http://radio.example"}));
    SelectPlaylistType(*window, PlaylistType::PLS);
    window->txtPLName->setText("Car");
    const QString stick = WorkPath("stick");
    QDir().mkpath(stick);

    EXPECT_EQ(ExportTo(*window, "Экспорт с музыкой...", QString()), QStringList());
    EXPECT_TRUE(QDir(stick).isEmpty());

    const QStringList messages = ExportTo(*window, "Экспорт с музыкой...", stick);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Скопировано файлов: 2.")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(music + "/gone.mp3")));
    EXPECT_TRUE(QFileInfo::exists(stick + "/Artist - Album/02 Two_.mp3"));
    const QByteArray playlist = ReadBytes(stick + "/Car.pls");
    EXPECT_TRUE(playlist.contains("File2=Artist - Album/02 Two_.mp3\r\n")) << playlist.constData();
    EXPECT_TRUE(playlist.contains("File3=http://radio.example/live\r\n"));
    EXPECT_TRUE(playlist.contains("NumberOfEntries=3\r\n"));

    const QString flat = WorkPath("flat");
    QDir().mkpath(flat);
    ASSERT_EQ(ExportTo(*window, "Экспорт с музыкой в одну папку...", flat).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(flat + "/01 One.mp3"));
    EXPECT_TRUE(QFileInfo::exists(flat + "/Car.pls"));
}
