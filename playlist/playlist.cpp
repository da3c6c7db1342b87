// SPDX-License-Identifier: MIT
#include "playlist/playlist.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <algorithm>
#include <utility>

#include "playlist/playlist_find.h"
#include "playlist/playlist_limits.h"

namespace {

// Enough to take back a session's worth of edits without keeping every playlist of a long one.
constexpr int kHistorySteps = 100;

// Counts the places whose row is not their own: the order {1, 0, 2} moves two entries. reorder
// uses this only when no entry went.
int MovedCount(const RowOrder& rows) {
    int moved = 0;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) moved += rows[row] != row;
    return moved;
}

}  // namespace

// A step keeps what its change did to the entries, and the selection and M3U heading before and
// after; taking it back or making it again sets the playlist at once.
class PlaylistStep : public QUndoCommand {
public:
    // headingAfter_ reads the playlist's heading now, which record does after apply ran, so it
    // holds the heading the change left.
    PlaylistStep(Playlist& playlist, const QString& what, EntriesChange change,
                 Playlist::Selection before, Playlist::Selection after,
                 std::optional<Playlist::NameChange> name, M3uHeading headingBefore)
        : QUndoCommand(what),
          playlist_(playlist),
          change_(std::move(change)),
          before_(std::move(before)),
          after_(std::move(after)),
          name_(std::move(name)),
          headingBefore_(std::move(headingBefore)),
          headingAfter_(playlist.m3uHeading_) {}

    // The entries are worked back from the ones now shown, so steps are undone only in the stack's
    // order. restore sets the selection and emits currentEntryChanged. The name signal goes only
    // when the step changed the name.
    void undo() override {
        playlist_.restore(change_.undone(playlist_.entries()), before_);
        playlist_.m3uHeading_ = headingBefore_;
        if (name_) emit playlist_.nameRestored(name_->before);
    }
    void redo() override {
        // The first redo comes as the step is recorded, after the change was already made.
        if (!std::exchange(recorded_, true)) return;
        playlist_.restore(change_.redone(playlist_.entries()), after_);
        playlist_.m3uHeading_ = headingAfter_;
        if (name_) emit playlist_.nameRestored(name_->after);
    }

private:
    Playlist& playlist_;
    EntriesChange change_;
    Playlist::Selection before_;
    Playlist::Selection after_;
    std::optional<Playlist::NameChange> name_;
    M3uHeading headingBefore_;
    M3uHeading headingAfter_;
    bool recorded_ = false;
};

// This is set while the history is still empty, as QUndoStack takes an undo limit only then. Past
// 100 steps the oldest go.
Playlist::Playlist(QObject* parent) : QObject(parent) {
    history_.setUndoLimit(kHistorySteps);
}

template <typename Apply>
void Playlist::record(const QString& what, EntriesChange change, Apply apply,
                      std::optional<NameChange> name) {
    // The selection and heading are read before apply, and the selection again after it, so the
    // step holds both sides. push then calls redo, which PlaylistStep skips the first time.
    Selection before = selection();
    M3uHeading headingBefore = m3uHeading_;
    apply(std::as_const(before));
    history_.push(new PlaylistStep(*this, what, std::move(change), std::move(before), selection(),
                                   std::move(name), std::move(headingBefore)));
}

// This stores the user's choice with no signal and no step.
void Playlist::select(RowSet rows, int current) {
    selectedRows_ = std::move(rows);
    currentRow_ = current;
}

void Playlist::setCurrentRow(int row) {
    // A negative row leaves no row selected, and current takes the row as given.
    select(row >= 0 ? RowSet{row} : RowSet{}, row);
}

void Playlist::setSelection(RowSet rows, int current) {
    select(std::move(rows), current);
    // This emits even when the row is unchanged, as the entry at it may be another.
    emit currentEntryChanged(current);
}

void Playlist::restore(const PlaylistEntries& entries, const Selection& selection) {
    // The model is reset before the selection is set, so the rows the selection names exist when
    // the window hears of it.
    model_.setEntries(entries);
    setSelection(selection.rows, selection.current);
}

qsizetype Playlist::append(const PlaylistEntries& entries, const QString& what) {
    // Example: with 32760 entries and 10 offered, room is 7, so seven are added and 3 returned.
    // When nothing is offered or there is no room, no step is recorded and the whole count offered
    // is returned.
    const qsizetype room = kMaxPlaylistEntries - count();
    const qsizetype taken = std::clamp<qsizetype>(entries.size(), 0, room);
    if (taken == 0) return entries.size();
    const PlaylistEntries added = entries.first(taken);
    // The appended change starts at the count before apply grows it.
    record(what, EntriesChange::appended(count(), added),
           [&](const Selection&) { model_.append(added); });
    return entries.size() - taken;
}

qsizetype Playlist::replace(const PlaylistEntries& entries, const QString& what,
                            const std::optional<NameChange>& name, const M3uHeading& m3uHeading) {
    // 40000 entries give 32767 taken and 7233 returned.
    const qsizetype taken = std::min<qsizetype>(entries.size(), kMaxPlaylistEntries);
    replaceAll(entries.first(taken), what, name, m3uHeading);
    return entries.size() - taken;
}

void Playlist::clear(const QString& what) {
    // With the default name and heading, clearing also clears the M3U heading. Clearing an empty
    // playlist with no heading records no step.
    replaceAll({}, what);
}

void Playlist::replaceAll(const PlaylistEntries& entries, const QString& what,
                          const std::optional<NameChange>& name, const M3uHeading& m3uHeading) {
    // This copy is taken before apply resets the model; it serves both the change and the
    // comparison below.
    const PlaylistEntries before = this->entries();
    // The selection passed in is ignored: any replacement leaves nothing selected and no current
    // entry.
    const auto apply = [&](const Selection&) {
        model_.setEntries(entries);
        m3uHeading_ = m3uHeading;
        setSelection({}, -1);
    };
    // The same entries under the same name again is no step, though the selection still goes.
    if (entries == before && (!name || name->before == name->after) && m3uHeading == m3uHeading_)
        apply(selection());
    else
        record(what, EntriesChange::replaced(before, entries), apply, name);
}

void Playlist::removeRows(const RowSet& rows) {
    // Only front and back are checked, so rows must be ascending. An empty or out-of-range set
    // does nothing and records no step.
    if (rows.empty() || rows.front() < 0 || rows.back() >= count()) return;
    // With fewer kept rows than entries, reorder counts the removed ones.
    const RowOrder kept = WithoutRows(count(), rows);
    const QString what = QCoreApplication::translate("Playlist", "удаление");
    // One entry goes without a reset, so the list keeps where it was scrolled.
    if (rows.size() == 1)
        reorder(kept, what, [&] { model_.removeAt(rows.front()); });
    else
        rearrange(kept, what);
}

void Playlist::moveRows(const RowSet& rows, int insertBefore) {
    if (rows.empty() || rows.front() < 0 || rows.back() >= count()) return;
    // insertBefore isn't checked here. One row goes through the model's move, several through a
    // full reset.
    const RowOrder order = RowsMovedBefore(count(), rows, insertBefore);
    if (rows.size() == 1)
        reorder(order, QCoreApplication::translate("Playlist", "перемещение"),
                [&] { model_.move(rows.front(), insertBefore); });
    else
        rearrange(order, QCoreApplication::translate("Playlist", "перемещение"));
}

void Playlist::moveSelectedUp() {
    rearrange(RowsMovedUp(count(), selectedRows_),
              QCoreApplication::translate("Playlist", "перемещение"));
}

void Playlist::moveSelectedDown() {
    rearrange(RowsMovedDown(count(), selectedRows_),
              QCoreApplication::translate("Playlist", "перемещение"));
}

void Playlist::followEntries(const RowOrder& rows, qsizetype countBefore, const Selection& before) {
    // Maps each old row to its new place, -1 for rows that went. Example: 4 entries kept as {0, 2,
    // 3} give {0, -1, 1, 2}, so a selection {1, 2} becomes {1}.
    std::vector<int> placeOf(countBefore, -1);
    for (int place = 0; place < static_cast<int>(rows.size()); ++place)
        placeOf[rows[place]] = place;
    RowSet selected;
    for (const int row : before.rows)
        if (placeOf[row] >= 0) selected.push_back(placeOf[row]);
    // A rearrangement can scramble the places; sorting keeps front and back as the ends, as
    // removeRows and findNext rely on.
    std::sort(selected.begin(), selected.end());
    int current = before.current;
    if (current >= 0 && placeOf[current] >= 0) {
        current = placeOf[current];
    } else if (current >= 0) {
        // The entry after the one that went takes its place.
        const auto keptAbove =
            std::count_if(rows.begin(), rows.end(), [current](int row) { return row < current; });
        // count() is already the new count, because apply ran first. If current row 1 went from
        // {0, 2, 3}, one kept row is above it, so the old row 2, now 1, becomes current. If the
        // last row went, min picks the new last one. An empty list gives -1 and no selection.
        current = std::min(static_cast<int>(keptAbove), count() - 1);
        selected = current >= 0 ? RowSet{current} : RowSet{};
    }
    setSelection(std::move(selected), current);
}

template <typename ModelChange>
int Playlist::reorder(const RowOrder& rows, const QString& what, ModelChange apply) {
    const int countBefore = count();
    const int kept = static_cast<int>(rows.size());
    // A same-size order is a permutation and counts the moved entries; a shorter one counts the
    // removed entries, so 5 entries kept as 3 give 2. Zero records nothing and emits nothing.
    const int changed = kept == countBefore ? MovedCount(rows) : countBefore - kept;
    if (changed == 0) return 0;
    // The selection as it was before the change: the views may report one of their own as the
    // model changes.
    record(what, EntriesChange::reordered(entries(), rows), [&](const Selection& before) {
        apply();
        followEntries(rows, countBefore, before);
    });
    return changed;
}

int Playlist::rearrange(const RowOrder& rows, const QString& what) {
    // The model copies the rows in this order and resets, dropping any row the order leaves out.
    return reorder(rows, what, [&] { model_.rearrange(rows); });
}

int Playlist::sortByName() {
    // Each sort returns reorder's count: 0 means the entries were already in that order and no
    // step was recorded.
    return rearrange(OrderByName(entries()), QCoreApplication::translate("Playlist", "сортировку"));
}

int Playlist::sortByPath() {
    return rearrange(OrderByPath(entries()), QCoreApplication::translate("Playlist", "сортировку"));
}

int Playlist::sortByTitle() {
    return rearrange(OrderByTitle(entries()),
                     QCoreApplication::translate("Playlist", "сортировку"));
}

int Playlist::shuffle() {
    return rearrange(ShuffledOrder(count()),
                     QCoreApplication::translate("Playlist", "перемешивание"));
}

int Playlist::removeRepeats() {
    return rearrange(WithoutRepeats(entries()),
                     QCoreApplication::translate("Playlist", "удаление повторов"));
}

int Playlist::removeMissing() {
    return rearrange(WithoutMissing(entries()),
                     QCoreApplication::translate("Playlist", "удаление отсутствующих"));
}

int Playlist::find(const QString& text) {
    findText_ = text;
    return findNext();
}

int Playlist::findNext() {
    // All entries are searched again each time, so edits made since find count. When nothing is
    // found, the selection stays as it was.
    RowSet found = FindEntries(entries(), findText_);
    if (found.empty()) return 0;
    // found must be ascending for upper_bound. With {2, 5, 9}, current 5 gives 9, current 9 wraps
    // to 2, and -1 gives 2.
    const auto after = std::upper_bound(found.begin(), found.end(), currentRow_);
    const int current = after != found.end() ? *after : found.front();
    const int count = static_cast<int>(found.size());
    setSelection(std::move(found), current);
    return count;
}
