// SPDX-License-Identifier: MIT
#pragma once

#include <QThread>
#include <functional>
#include <memory>

#include "playlist/folder_listing.h"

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
