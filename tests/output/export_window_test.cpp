// SPDX-License-Identifier: MIT
// "Экспорт с музыкой..." from the playlist's menu: a folder chosen in the dialog, the files and
// the playlist written there, and one message that says what happened.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QThread>

#include "tests/support/eventually.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"
#include "ui/export_progress.h"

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

// The progress window names the file and the count while the copying runs, and its Отмена stops
// it: the copies completed stay, the one under way leaves no temporary file. The copying is slowed
// down (each piece reported waits) so that the window is there to be seen.
TEST(ExportWindow, OtmenaInTheProgressWindowKeepsOnlyWholeCopies) {
    PlaylistEntries entries;
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3"}) {
        WriteWorkFile(name, QByteArray(3 << 20, 'x'));  // three pieces each
        entries.append(EntryOfPath(WorkPath(name)));
    }
    const QString stick = WorkPath("stick");
    auto window = OpenMainWindow();
    QString shown;
    ModalAnswer user([&](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (!progress) return;
        const QLabel* label = progress->findChild<QLabel*>();
        EXPECT_EVENTUALLY_TRUE(label->text().startsWith("Файл 2 из 4"), 10000);
        shown = label->text();
        progress->cancel();
    });
    const ExportRun run = RunExportWithProgress(
        window.get(), [&](const std::atomic_bool& stop, const ExportProgressSink& progress) {
            ExportRun slow;
            slow.plan = PlanExport(entries, ExportLayout::Flat);
            slow.copying = CopyExportFiles(slow.plan, stick, stop, [&](const ExportProgress& at) {
                progress(at);
                QThread::msleep(150);
            });
            return slow;
        });
    EXPECT_TRUE(shown.contains("2.mp3")) << shown.toStdString();
    EXPECT_TRUE(run.copying.cancelled);
    EXPECT_GE(run.copying.copied, 1);
    EXPECT_LT(run.copying.copied, 4);
    QStringList whole;
    for (int i = 0; i < run.copying.copied; ++i) whole.append(QString::number(i + 1) + ".mp3");
    EXPECT_EQ(QDir(stick).entryList(QDir::Files | QDir::Hidden), whole);
}
