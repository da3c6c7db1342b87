// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "output/export_copy.h"
#include "output/export_plan.h"
#include "output/playlist_file.h"
#include "playlist/playlist_type.h"

// The exported playlist as written into the export folder.
struct ExportedPlaylist {
    QString path;  // empty when none was written
    PlaylistFileResult result;
    qsizetype entries = 0;
};

// The playlist's file in the export folder: its title as a portable name ("playlist" without
// one) and the type's extension.
QString ExportedPlaylistPath(const QString& exportFolder, const QString& title, PlaylistType type);

// Writes the playlist of what the copying left in the folder (ExportedEntries), each entry
// relative to it, as the save for moving writes it, so that the folder plays wherever it goes.
// Nothing is written when the copying ran short of space, or when no entry is left.
ExportedPlaylist WriteExportedPlaylist(const ExportPlan& plan, const ExportCopyResult& copying,
                                       const QString& exportFolder, PlaylistType type,
                                       const QString& title);

// The one message that says how the export went: what was copied and already there, the files
// that are missing, those that failed and why, a cancelling, a lack of space, and where the
// playlist was written or why not. `lines` sets out a list of paths or failures (a window shows
// only the first of thousands); by default one a line.
using ExportListLines = std::function<QString(const QStringList& items)>;
QString ExportReportText(const ExportPlan& plan, const ExportCopyResult& copying,
                         const ExportedPlaylist& playlist, const ExportListLines& lines = {});

// Whether all the playlist's files are in the folder and the playlist was written.
bool ExportIsComplete(const ExportPlan& plan, const ExportCopyResult& copying,
                      const ExportedPlaylist& playlist);
