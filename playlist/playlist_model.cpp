// SPDX-License-Identifier: MIT
#include "playlist/playlist_model.h"

#include "playlist/plain_tool_tip.h"

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no rows: the list is flat.
    return parent.isValid() ? 0 : count();
}

int PlaylistModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    // IndexIsValid also requires this model and a row and column within range, so at() below sees
    // only existing rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const PlaylistEntry& entry = entries_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Any column other than the file name shows the folder.
            return index.column() == kFileNameColumn ? entry.fileName : entry.folder;
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            if (index.column() != kFileNameColumn) return {};
            const QString info = EntryInfoText(entry);
            if (info.isEmpty()) return {};
            // A screen reader takes its text as plain text; a tooltip may take it for markup.
            return role == Qt::ToolTipRole ? PlainToolTip(info) : info;
        }
        default:
            return {};
    }
}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Rows can be dragged but not edited, and no row carries a drop flag.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

void PlaylistModel::append(const PlaylistEntries& entries) {
    // Without this, an empty list would give beginInsertRows a last row before its first.
    if (entries.isEmpty()) return;
    const int first = count();
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    entries_.append(entries);
    endInsertRows();
}

void PlaylistModel::removeAt(int row) {
    beginRemoveRows({}, row, row);
    entries_.removeAt(row);
    endRemoveRows();
}

void PlaylistModel::move(int from, int insertBefore) {
    // Qt refuses a move onto its own place. QList::move takes the index after removal, so moving
    // row 2 before 5 lands it at 4.
    if (insertBefore == from || insertBefore == from + 1) return;  // already there
    beginMoveRows({}, from, from, {}, insertBefore);
    entries_.move(from, insertBefore > from ? insertBefore - 1 : insertBefore);
    endMoveRows();
}

void PlaylistModel::rearrange(const std::vector<int>& rows) {
    PlaylistEntries kept;
    kept.reserve(static_cast<qsizetype>(rows.size()));
    // Rows left out of the order are dropped, then setEntries resets the whole model.
    for (const int row : rows) kept.append(entries_.at(row));
    setEntries(std::move(kept));
}

void PlaylistModel::setEntries(PlaylistEntries entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}
