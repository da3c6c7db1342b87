// SPDX-License-Identifier: MIT
#include "ui/controls/folder_watch.h"

#include <QFileInfo>

namespace {

// Long enough to gather a burst of changes, short enough to feel immediate.
constexpr int kSettleMs = 150;

QDateTime ModifiedTime(const QString& folder) {
    return QFileInfo(folder).fileTime(QFileDevice::FileModificationTime);
}

}  // namespace

FolderWatcher::FolderWatcher() {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::folderChanged);
}

void FolderWatcher::watch(const QString& folder, const QDateTime& modifiedWhenAsked) {
    const QStringList watched = watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    // A folder that can't be watched (no inotify left, a network share) is still shown; it is only
    // not refreshed by itself.
    watcher_.addPath(folder);
    if (ModifiedTime(folder) != modifiedWhenAsked) emit folderChanged(folder);
}

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &FolderWatch::changed);
}

FolderWatch::~FolderWatch() {
    if (!watcher_) return;
    thread_.quit();
    thread_.wait();
    delete watcher_;
}

void FolderWatch::watch(const QString& folder) {
    if (folder == folder_) return;
    folder_ = folder;
    settle_.stop();
    if (!watcher_) {
        watcher_ = new FolderWatcher;
        watcher_->moveToThread(&thread_);
        connect(watcher_, &FolderWatcher::folderChanged, this, &FolderWatch::noteChange);
        thread_.start();
    }
    QMetaObject::invokeMethod(watcher_,
                              [watcher = watcher_, folder, modified = ModifiedTime(folder)] {
                                  watcher->watch(folder, modified);
                              });
}

// A report of a folder left since is old news.
void FolderWatch::noteChange(const QString& folder) {
    if (folder == folder_) settle_.start();
}
