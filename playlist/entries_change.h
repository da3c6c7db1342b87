// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

#include "playlist/playlist_entry.h"
#include "playlist/playlist_order.h"

// What one change did to the playlist's entries, kept by a step of the history so that it can be
// taken back and made again. It holds what changed, not the playlist: removing one entry of a full
// playlist keeps that entry and where it stood, not two copies of 32,767 entries.
class EntriesChange {
public:
    // `added` went after the `countBefore` entries there were.
    static EntriesChange appended(qsizetype countBefore, PlaylistEntries added);
    // Every entry was replaced (opening a playlist file, clearing).
    static EntriesChange replaced(PlaylistEntries before, PlaylistEntries after);
    // The entries of `before` were kept at these rows in this order (playlist_order.h); the others
    // went.
    static EntriesChange reordered(const PlaylistEntries& before, const RowOrder& rows);

    // The entries after the change, from those before it, and the other way round.
    PlaylistEntries redone(const PlaylistEntries& before) const;
    PlaylistEntries undone(const PlaylistEntries& after) const;

private:
    enum class Kind { Appended, Replaced, Reordered };
    // Rows as runs of consecutive rows (first row, length): moving or removing a few entries keeps
    // a few runs whatever the playlist's length.
    using RowRuns = std::vector<std::pair<int, int>>;

    Kind kind_ = Kind::Replaced;
    qsizetype countBefore_ = 0;
    PlaylistEntries before_;  // Replaced: the entries before
    PlaylistEntries after_;   // Appended: the entries added; Replaced: the entries after
    RowRuns keptRows_;        // Reordered
    std::vector<std::pair<int, PlaylistEntry>> removed_;  // Reordered, by row before the change
};
