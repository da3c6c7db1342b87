// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "playlist/playlist_entry.h"

// How the exported files are laid out in the chosen folder: under one sub-folder per source
// folder, named as it is ("Artist - Album/01 Track.mp3"), or all in the folder itself.
enum class ExportLayout { FolderPerSource, Flat };

// One file to export: where it is and where its copy goes.
struct ExportFile {
    QString source;  // the entry's path
    // Inside the export folder, "/" between a sub-folder and the name: "Artist - Album/01.mp3".
    QString target;
    qint64 size = 0;  // as planned; a file whose size changes meanwhile is not taken
};

struct ExportPlan {
    // Each local file of the playlist once, in the order of its first entry.
    QList<ExportFile> files;
    // The playlist's entries, and for each the index of its file in `files`; kNoFile for an
    // address, which is written as it is, and for a missing file, which is left out.
    PlaylistEntries entries;
    QList<qsizetype> fileOfEntry;
    // The paths of entries whose file is not there (or is no regular file), each once.
    QStringList missing;
    qint64 totalBytes = 0;
};
inline constexpr qsizetype kNoFile = -1;

// Where each entry's file goes. Every name is a PortableName; two source folders of one name,
// and two files that would end at one name (case ignored, as on FAT), get numbers: "Album (2)",
// "a (2).mp3". Looks at each file once, for its size.
ExportPlan PlanExport(const PlaylistEntries& entries, ExportLayout layout);

// The entries of the exported playlist, each file in the export folder where present[file] says
// its copy is whole, addresses as they are; missing and absent files are left out. Their folders
// are absolute, in the system's form, for EntriesRelativeTo.
PlaylistEntries ExportedEntries(const ExportPlan& plan, const QString& exportFolder,
                                const QList<bool>& present);
