// SPDX-License-Identifier: MIT
#include "playlist/entries_change.h"

// Only the count before and the added entries are kept. Undo cuts the list back to that count.
EntriesChange EntriesChange::appended(qsizetype countBefore, PlaylistEntries added) {
    EntriesChange change;
    change.kind_ = Kind::Appended;
    change.countBefore_ = countBefore;
    change.after_ = std::move(added);
    return change;
}

EntriesChange EntriesChange::replaced(PlaylistEntries before, PlaylistEntries after) {
    EntriesChange change;
    change.kind_ = Kind::Replaced;
    change.before_ = std::move(before);
    change.after_ = std::move(after);
    return change;
}

// keptRows_ stores the new order as runs of consecutive old rows. Example: rows {0,1,2,5,3} over
// six entries give the runs (0,3), (5,1) and (3,1), and row 4 goes to removed_ with its entry.
EntriesChange EntriesChange::reordered(const PlaylistEntries& before, const RowOrder& rows) {
    EntriesChange change;
    change.kind_ = Kind::Reordered;
    change.countBefore_ = before.size();
    std::vector<bool> kept(before.size(), false);
    // Each row must lie within before, or kept is indexed out of range.
    for (const int row : rows) {
        kept[row] = true;
        if (!change.keptRows_.empty()) {
            auto& [first, length] = change.keptRows_.back();
            if (row == first + length) {
                ++length;
                continue;
            }
        }
        change.keptRows_.emplace_back(row, 1);
    }
    for (int row = 0; row < static_cast<int>(before.size()); ++row)
        if (!kept[row]) change.removed_.emplace_back(row, before[row]);
    return change;
}

PlaylistEntries EntriesChange::redone(const PlaylistEntries& before) const {
    switch (kind_) {
        case Kind::Appended:
            return before + after_;
        case Kind::Replaced:
            return after_;
        case Kind::Reordered:
            break;
    }
    PlaylistEntries after;
    after.reserve(before.size() - static_cast<qsizetype>(removed_.size()));
    // The new list is built by copying each run of before in turn.
    for (const auto& [first, length] : keptRows_) after.append(before.mid(first, length));
    return after;
}

PlaylistEntries EntriesChange::undone(const PlaylistEntries& after) const {
    switch (kind_) {
        case Kind::Appended:
            // first() requires after to hold at least countBefore_ entries.
            return after.first(countBefore_);
        case Kind::Replaced:
            return before_;
        case Kind::Reordered:
            break;
    }
    // With the example above, after[0..2] go back to rows 0 to 2, after[3] to row 5 and after[4]
    // to row 3. The removed loop then restores row 4.
    PlaylistEntries before(countBefore_);
    qsizetype place = 0;
    for (const auto& [first, length] : keptRows_)
        for (int row = first; row < first + length; ++row) before[row] = after[place++];
    for (const auto& [row, entry] : removed_) before[row] = entry;
    return before;
}
