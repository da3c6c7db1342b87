// SPDX-License-Identifier: MIT
// The folder list's menu: a folder's files, or the files of the whole tree below it, and which
// files the file list shows.
#include <QKeySequence>
#include <QMenu>

#include "playlist/folder_listing.h"
#include "playlist/folder_tree_walk.h"
#include "playlist/playlist_limits.h"
#include "ui/controls/file_list.h"
#include "ui/controls/folder_list.h"
#include "ui/controls/skin_menu.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/tree_walk_progress.h"

namespace {

QString UnreadableFoldersText(const QStringList& folders) {
    return frmMain::tr("Не удалось прочитать папки (%n):\n", nullptr, int(folders.size())) +
           ItemLines(folders);
}

}  // namespace

void frmMain::Dir1_MenuRequested(const QString& folder, QPoint globalPos) {
    QMenu* menu = MakeSkinMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The keys that do the same in the folder list, shown beside each command.
    const QString addFolderKey = QKeySequence(kAddFolderKey).toString(QKeySequence::NativeText);
    const QString addTreeKey = QKeySequence(kAddTreeKey).toString(QKeySequence::NativeText);
    menu->addAction(tr("Добавить папку\t") + addFolderKey, this,
                    [this, folder] { Dir1_AddFolder(folder); });
    menu->addAction(tr("Добавить с подпапками\t") + addTreeKey, this,
                    [this, folder] { Dir1_AddTree(folder); });
    menu->addSeparator();
    // What the file list shows, and so what ">>" and the two commands above add.
    QAction* allMedia = menu->addAction(tr("Все медиафайлы"));
    allMedia->setCheckable(true);
    allMedia->setChecked(File1->allMedia());
    connect(allMedia, &QAction::toggled, File1, &FileList::setAllMedia);
    menu->popup(globalPos);
}

void frmMain::Dir1_AddFolder(const QString& folder) {
    const std::optional<QStringList> files = ListMatchingFiles(folder, File1->patterns());
    if (!files) {
        ShowMessage(this, UnreadableFoldersText({folder}));
        return;
    }
    if (!files->isEmpty()) addToPlaylist(EntriesInFolder(*files, folder), tr("добавление"));
}

void frmMain::Dir1_AddTree(const QString& folder) {
    AddingReport report;
    addTree(folder, report);
    tellAddingReport(report);
}

void frmMain::addTree(const QString& folder, AddingReport& report) {
    const FilePatternSet& patterns = File1->patterns();
    // Files handed over while the walk runs take room or free it (a playlist opened in its
    // place), so the room at the start bounds nothing: the walk stops at what any playlist holds,
    // and the append counts what fits when it comes.
    const FolderTreeWalk walk = WalkWithProgress(this, [&](const FolderTreeProgress& progress) {
        return WalkFolderTree(folder, patterns, kMaxPlaylistEntries, progress);
    });
    const qsizetype left = playlist_.append(walk.entries, tr("добавление папок"));
    report.added += walk.entries.size() - left;
    report.unreadableFolders.append(walk.unreadableFolders);
    report.full = report.full || left > 0 || walk.stoppedAtLimit;
}

void frmMain::tellAddingReport(const AddingReport& report) {
    QStringList messages;
    if (!report.unreadableFolders.isEmpty())
        messages.append(UnreadableFoldersText(report.unreadableFolders));
    if (report.full) messages.append(kPlaylistFullMessage);
    if (!messages.isEmpty()) ShowMessage(this, messages.join(QStringLiteral("\n\n")));
}
