// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>

// The system's watch of a folder, on the thread of a FolderWatch. It reports each change of the
// folder it watches, and a change made between the watch being asked for and its being in place.
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    FolderWatcher();

    void watch(const QString& folder, const QDateTime& modifiedWhenAsked);

signals:
    void folderChanged(const QString& folder);

private:
    // A child, so that it moves to the thread with its owner.
    QFileSystemWatcher watcher_{this};
};

// Watches one folder and reports that its entries changed, once per burst: copying a whole album
// into the folder raises one report, not one per file.
//
// The system's watch is added on a thread of its own: adding it makes the kernel visit every entry
// of the folder it holds in memory, which for a folder of a million files held the window for a
// tenth of a second each time it was entered. A change made before that watch was in place is not
// lost: once it is, the folder's modification time is compared with the one seen when it was asked
// for.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches this folder from now on, and no other.
    void watch(const QString& folder);

signals:
    void changed();

private:
    void noteChange(const QString& folder);

    QString folder_;
    QTimer settle_;
    // Started with the first watch, so that nothing of it runs before the window is shown.
    QThread thread_;
    FolderWatcher* watcher_ = nullptr;  // lives on thread_
};
