// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <atomic>
#include <functional>

#include "output/export_copy.h"

class QWidget;

// Plans the export of the entries and copies their files into the folder on a worker thread, so
// that the window keeps painting however many files it looks at. During the first blink it takes
// no input; an export that lasts longer shows a progress window, modal to `parent`, with the file
// being copied, the count, the bytes and "Отмена", which stops the copying after the piece in hand:
// the call returns once the worker has removed its temporary file, with the copies completed until
// then.
struct ExportRun {
    ExportPlan plan;
    ExportCopyResult copying;
};
ExportRun ExportWithProgress(QWidget* parent, const PlaylistEntries& entries, ExportLayout layout,
                             const QString& folder);

// The same for any export's work, which reports to the sink and stops when told.
using ExportWork =
    std::function<ExportRun(const std::atomic_bool& stop, const ExportProgressSink& progress)>;
ExportRun RunExportWithProgress(QWidget* parent, ExportWork work);

// The progress window's text: "Файл 3 из 120: Album/03.mp3", then "12,5 МБ из 300 МБ".
QString ExportProgressText(const ExportProgress& where);
