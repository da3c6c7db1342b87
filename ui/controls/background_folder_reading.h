// SPDX-License-Identifier: MIT
#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <functional>
#include <memory>

#include "playlist/folder_listing.h"

class QWidget;

// How long a pass over a folder may hold the window before a worker reads the rest: most of a
// frame, so that an ordinary folder is listed at once, as it always was.
inline constexpr int kFrameShareMs = 12;

// The deadline of a list's pass: its share once its window shows; before the window's first frame
// a sliver only, so that the frame comes first and the lists of a large folder follow it.
QDeadlineTimer PassDeadline(const QWidget& list, int shareMs);

// The rest of a folder's pass, read and sorted on a worker so that a folder of a million files
// never holds the window. The names come to `done` on the thread that made this object, once;
// destroying it before then cancels the reading (leaving the folder), and `finish` waits for it
// instead (a command that needs the whole list).
class BackgroundFolderReading : public QObject {
public:
    BackgroundFolderReading(std::unique_ptr<FolderReading> reading,
                            std::function<void(FolderNames)> done);
    ~BackgroundFolderReading() override;

    void finish();

private:
    void deliver();
    std::unique_ptr<FolderReading> reading_;
    std::function<void(FolderNames)> done_;
    FolderNames names_;  // written by the worker, read once it has ended
    QThread* worker_ = nullptr;
    bool delivered_ = false;
};
