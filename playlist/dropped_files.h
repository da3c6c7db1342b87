// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QUrl>

#include "playlist/playlist_entry.h"

class FilePatternSet;

// Playlist entries for the files dropped from the desktop, in drop order: a file when it is media
// (IsNamedMediaFile: its name matches the patterns, or it is any audio or video). Folders, other
// files, missing paths and addresses are left out.
PlaylistEntries CollectDroppedMedia(const QList<QUrl>& urls, const FilePatternSet& patterns);

// One step of a drop: a run of media to add (CollectDroppedMedia's entries of the run's URLs), a
// playlist file (IsPlaylistFile) to open as "Открыть" does, or a folder whose whole tree is added
// as the folder list's "Добавить с подпапками" adds it (an artist's folder holds only albums).
struct DropStep {
    PlaylistEntries media;
    QString playlist;
    QString folderTree;
};
// The drop's steps in drop order, as files handed to the program are taken: a playlist dropped
// after media replaces them, media dropped after a playlist join it.
QList<DropStep> StepsOfDrop(const QList<QUrl>& urls, const FilePatternSet& patterns);
