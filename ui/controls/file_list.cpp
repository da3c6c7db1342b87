// SPDX-License-Identifier: MIT
#include "ui/controls/file_list.h"

#include <utility>

#include "playlist/folder_listing.h"
#include "playlist/media_files.h"

FileList::FileList(const QString& patterns, QWidget* parent)
    : TextListBox(parent), patterns_(patterns) {
    connect(&watch_, &FolderWatch::changed, this, &FileList::refresh);
}

const FilePatternSet& FileList::patterns() const {
    return allMedia_ ? AllMediaFilePatterns() : patterns_;
}

void FileList::setAllMedia(bool on) {
    if (std::exchange(allMedia_, on) == on) return;
    if (!path_.isEmpty()) refresh();
}

void FileList::offerFiles(const QString& folder, QStringList files) {
    offeredFolder_ = folder;
    offeredFiles_ = std::move(files);
    offerPending_ = false;
}

void FileList::offerPendingFiles(const QString& folder) {
    offerFiles(folder, {});
    offerPending_ = true;
}

bool FileList::setPath(const QString& folder) {
    // An offer is for the setPath that follows it: taken or not, it goes.
    const bool offered = std::exchange(offeredFolder_, QString()) == folder;
    std::optional<QStringList> files =
        offered ? std::exchange(offeredFiles_, {}) : ListMatchingFiles(folder, patterns());
    offeredFiles_.clear();
    const bool pending = std::exchange(offerPending_, false);
    refreshing_.reset();  // a refresh of the folder left
    pendingFolder_ = offered && pending ? folder : QString();
    refreshAfterReading_ = false;
    // The pointer tells that the list fills later.
    if (pendingFolder_.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::BusyCursor);
    if (!files) return false;
    path_ = folder;
    setItems(std::move(*files));
    watch_.watch(folder);
    return true;
}

void FileList::showReadFiles(const QString& folder, QStringList files) {
    if (std::exchange(pendingFolder_, QString()) != folder || path_ != folder) return;
    unsetCursor();
    setItems(std::move(files));
    if (std::exchange(refreshAfterReading_, false)) refresh();
}

void FileList::refresh() {
    // A change (or another choice of types) while the folder is read is looked at once it is.
    if (!pendingFolder_.isEmpty() || refreshing_) {
        refreshAfterReading_ = true;
        return;
    }
    // A folder that can't be opened reads as empty.
    auto reading = std::make_unique<FolderReading>(path_, &patterns(), false);
    if (reading->readUntil(PassDeadline(*this, readingBudgetMs_))) {
        showRefreshedFiles(std::move(reading->takeSorted().files));
        return;
    }
    refreshing_ =
        std::make_unique<BackgroundFolderReading>(std::move(reading), [this](FolderNames names) {
            refreshing_.release()->deleteLater();
            showRefreshedFiles(std::move(names.files));
            if (std::exchange(refreshAfterReading_, false)) refresh();
        });
}

void FileList::finishReading() {
    if (refreshing_) refreshing_->finish();
}

void FileList::showRefreshedFiles(QStringList files) {
    const int selected = listIndex();
    const QString selectedName = selected >= 0 ? item(selected) : QString();
    setItems(std::move(files));
    if (!selectedName.isEmpty()) setListIndex(static_cast<int>(items().indexOf(selectedName)));
}
