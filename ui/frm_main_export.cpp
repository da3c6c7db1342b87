// SPDX-License-Identifier: MIT
// "Экспорт с музыкой...": the playlist's files copied into a folder the user chooses (a stick, a
// phone's card), and the playlist written beside them, relative, so the folder plays anywhere.
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

#include "output/export_playlist.h"
#include "ui/export_progress.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"

void frmMain::lstPL_Export(ExportLayout layout) {
    if (!dlg.showFolder(this)) return;
    const QString folder = QDir::fromNativeSeparators(dlg.fileName());
    const ExportPlan plan = PlanExport(playlist_.entries(), layout);
    const ExportCopyResult copying = CopyWithProgress(this, plan, folder);
    const ExportedPlaylist written =
        WriteExportedPlaylist(plan, copying, folder, selectedPlaylistType(), txtPLName->text());
    ShowMessage(this, ExportReportText(plan, copying, written, ItemLines));
}
