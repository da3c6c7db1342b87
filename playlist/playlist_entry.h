// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "playlist/m3u_extras.h"

// One entry of the playlist: a media file's folder and name, and what the playlist it came from
// said about it. A title and a length are kept only when a playlist carried them (an extended M3U's
// "#EXTINF:", a PLS's TitleN and LengthN, an XSPF's title and duration), exactly as written: -1 is
// a stream's length. Entries added from the file browser carry neither. An extended M3U's other
// lines for the entry are kept too.
struct PlaylistEntry {
    PlaylistEntry() = default;
    PlaylistEntry(QString folder, QString fileName, std::optional<QString> title = {},
                  std::optional<int> seconds = {})
        : folder(std::move(folder)),
          fileName(std::move(fileName)),
          title(std::move(title)),
          seconds(seconds) {}

    QString folder;
    QString fileName;
    std::optional<QString> title;
    std::optional<int> seconds;
    // The thousandths of a second beyond `seconds` (0 to 999) that an XSPF's duration gave; M3U and
    // PLS lengths are whole seconds.
    int milliseconds = 0;
    M3uEntryExtras m3u;

    bool operator==(const PlaylistEntry&) const = default;
};
using PlaylistEntries = QList<PlaylistEntry>;

// Entries of the file browser: each name in the same folder, carrying nothing.
PlaylistEntries EntriesInFolder(const QStringList& fileNames, const QString& folder);

// An entry's full path (its folder and name joined), as the details panel and the readers have it.
QString EntryPath(const PlaylistEntry& entry);
// The entry of a full path (split at its last separator), carrying nothing.
PlaylistEntry EntryOfPath(const QString& path);

// What a tooltip or a screen reader says about an entry besides its name: "Radio Paradise",
// "Artist - Title (3:33)", "(1:02:03)"; empty when it carries nothing. A length of 0 or less
// (unknown, a stream) is not shown.
QString EntryInfoText(const PlaylistEntry& entry);
