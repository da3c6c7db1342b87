// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

#include "output/export_plan.h"

// Where the copying is, for a progress window: the file being copied (1-based) and its target,
// and the bytes copied of all that are to be copied.
struct ExportProgress {
    int file = 0;
    int files = 0;
    QString target;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
};
// Called on the copying thread, before each file and after each piece of it.
using ExportProgressSink = std::function<void(const ExportProgress&)>;

struct ExportCopyResult {
    // Per file of the plan: whether its whole copy is in the export folder now.
    QList<bool> present;
    int copied = 0;
    int alreadyThere = 0;  // the same size and modification time: not copied again
    // Files that could not be copied, each "path: reason".
    QStringList failures;
    bool cancelled = false;
    // More than the target's free space was needed: how much more; nothing was copied.
    qint64 missingBytes = 0;
};

// Copies the plan's files into the folder, on the calling thread (a worker). The space needed is
// checked first: with too little, nothing is copied and missingBytes says how much is lacking.
// A file whose copy has the same size and modification time is already there. Each other file is
// written to a temporary name beside its target, checked for its size and only then renamed to
// its name, carrying the source's modification time; a failure or `stop` removes the temporary
// file and keeps the copies completed. A failure to read one source goes on with the next file;
// one to write the target (full, gone) ends the copying. Temporary files that an export ended by
// force left in the target folders are removed first.
ExportCopyResult CopyExportFiles(const ExportPlan& plan, const QString& exportFolder,
                                 const std::atomic_bool& stop,
                                 const ExportProgressSink& progress = {});

// The largest file the file system of this type (QStorageInfo::fileSystemType) holds, where it is
// smaller than any file is likely to be: FAT's 4 GiB less a byte. A larger file is not copied
// there, rather than failing after gigabytes.
std::optional<qint64> LargestFileOn(QByteArrayView fileSystemType);

// A copy whose modification time is this close to its source's is the same: FAT keeps times in
// steps of two seconds.
inline constexpr qint64 kSameTimeToleranceMs = 2000;
