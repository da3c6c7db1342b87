// SPDX-License-Identifier: MIT
// Titles, file names and folder names are shown as written wherever they are shown, however much
// they look like markup: rich text would load the pictures an <img> names (/dev/zero without end,
// a FIFO holding the window).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QThread>

#include "playlist/entry_details_text.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"
#include "tests/support/playlist_entries.h"
#include "tests/support/shown_text.h"
#include "ui/controls/playlist_box.h"
#include "ui/controls/skin_label.h"
#include "ui/read_progress.h"
#include "ui/tree_walk_progress.h"

namespace {

// Names that look like markup; the last two name a real picture in the working folder.
QStringList MarkupNames() {
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(QColor(Qt::red));
    red.save(QDir::current().filePath("red.png"));
    return {"<img src=&#47;dev&#47;zero>.mp3", "<b>red.mp3", "<img src=red.png>.mp3",
            "<img src=\"red.png\">.mp3"};
}

// Titles as playlists and tags carry them.
const QStringList kMarkupTitles = {"<img src=\"/dev/zero\">", "<b>red</b>", "<img src=\"red.png\">",
                                   "a <i>b</i> & c"};

void ExpectShownAsWritten(const QString& toolTip, const QString& text) {
    const ShownText shown = ShownToolTip(toolTip);
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.pictures, 0);
}

void ExpectPlainLabel(const QLabel* label, const QString& text) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
}

}  // namespace

// The details panel's labels, the elided path's tooltip and an entry's tooltip.
TEST(PlainText, TheDetailsPanelAndThePlaylistShowNamesAndTitlesAsWritten) {
    const QStringList names = MarkupNames();
    // Deep enough that the path is elided and its tooltip shown.
    const QString music = MakeFolder(QString("long-folder-").repeated(10), names);
    auto window = OpenMainWindow();
    PlaylistEntries entries = EntriesOf(names, QStringList(names.size(), music));
    for (qsizetype i = 0; i < entries.size(); ++i) entries[i].title = kMarkupTitles[i];
    window->playlist().append(entries);
    const QAbstractItemModel* model = window->lstPL->model();
    for (int row = 0; row < names.size(); ++row) {
        SCOPED_TRACE(names[row].toStdString());
        window->lstPL->setListIndex(row);
        const QString path = QDir(music).filePath(names[row]);
        EXPECT_EQ(window->lblPath->textFormat(), Qt::PlainText);
        EXPECT_TRUE(window->lblPath->text().contains(QChar(0x2026)));
        ExpectShownAsWritten(window->lblPath->toolTip(), OneLinePathText(path));
        ExpectPlainLabel(window->lblType, TypeText(names[row]));
        const QModelIndex index = model->index(row, window->lstPL->modelColumn());
        ExpectShownAsWritten(index.data(Qt::ToolTipRole).toString(), kMarkupTitles[row]);
        EXPECT_EQ(index.data(Qt::AccessibleDescriptionRole).toString(), kMarkupTitles[row]);
    }
}

// A message naming files, and the progress windows of a reading and of a folder walk.
TEST(PlainText, MessagesAndProgressWindowsShowNamesAsWritten) {
    const QStringList names = MarkupNames();
    auto window = OpenMainWindow();
    window->show();
    QStringList missing;
    for (const QString& name : names) missing.append(WorkPath(name));
    {
        bool seen = false;
        ModalAnswer user([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            for (const QString& path : missing)
                EXPECT_TRUE(box->text().contains(path)) << path.toStdString();
        });
        window->openArguments(missing);
        EXPECT_TRUE(seen);
    }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString label = "Чтение списка воспроизведения\n" + WorkPath(name);
        ModalAnswer user([&](QWidget* modal) {
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            ASSERT_NE(progress, nullptr);
            ExpectPlainLabel(progress->findChild<QLabel*>(), label);
            progress->findChild<QAbstractButton*>()->click();
        });
        EXPECT_FALSE(ReadWithProgress(window.get(), label, [](const ReadStop& stop) {
            while (!stop()) QThread::msleep(1);
            return ReadResult();
        }));
    }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ModalAnswer walker([&](QWidget* modal) {
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            ASSERT_NE(progress, nullptr);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return progress->findChild<QLabel*>()->text().endsWith(name); }, 5000));
            ExpectPlainLabel(progress->findChild<QLabel*>(), "Найдено файлов: 1\n" + name);
            progress->findChild<QAbstractButton*>()->click();
        });
        WalkWithProgress(window.get(), [&](const FolderTreeProgress& report) {
            while (report(1, name)) QThread::msleep(1);
            return FolderTreeWalk();
        });
    }
}
