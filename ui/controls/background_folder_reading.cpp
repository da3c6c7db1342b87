// SPDX-License-Identifier: MIT
#include "ui/controls/background_folder_reading.h"

#include <QWidget>
#include <algorithm>
#include <utility>

QDeadlineTimer PassDeadline(const QWidget& list, int shareMs) {
    constexpr int kShareBeforeFirstFrameMs = 3;
    return QDeadlineTimer(list.isVisible() ? shareMs : std::min(shareMs, kShareBeforeFirstFrameMs));
}

BackgroundFolderReading::BackgroundFolderReading(std::unique_ptr<FolderReading> reading,
                                                 std::function<void(FolderNames)> done)
    : reading_(std::move(reading)), done_(std::move(done)) {
    worker_ = QThread::create([this] {
        // A cancelled reading ends early; its names are never delivered.
        if (reading_->readUntil(QDeadlineTimer::Forever)) names_ = reading_->takeSorted();
    });
    worker_->setParent(this);
    connect(worker_, &QThread::finished, this, &BackgroundFolderReading::deliver);
    worker_->start();
}

BackgroundFolderReading::~BackgroundFolderReading() {
    reading_->cancel();
    worker_->wait();
}

void BackgroundFolderReading::finish() {
    worker_->wait();
    deliver();
}

void BackgroundFolderReading::deliver() {
    if (std::exchange(delivered_, true)) return;
    // The receiver may destroy this object from `done`: nothing of it is touched afterwards.
    const std::function<void(FolderNames)> done = std::move(done_);
    done(std::move(names_));
}
