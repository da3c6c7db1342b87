// SPDX-License-Identifier: MIT
// "Экспорт с музыкой...": the playlist's files copied into a folder the user chooses (a stick, a
// phone's card), and the playlist written beside them, relative, so the folder plays anywhere.
#include <QDir>
#include <QLineEdit>

#include "output/export_playlist.h"
#include "ui/export_progress.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"

void frmMain::lstPL_Export(ExportLayout layout) {
    if (!dlg.showFolder(this)) return;
    const QString folder = QDir::fromNativeSeparators(dlg.fileName());
    const ExportRun run = ExportWithProgress(this, playlist_.entries(), layout, folder);
    const ExportedPlaylist written = WriteExportedPlaylist(
        run.plan, run.copying, folder, selectedPlaylistType(), txtPLName->text());
    ShowMessage(this, ExportReportText(run.plan, run.copying, written, ItemLines));
}
