// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "playlist/file_patterns.h"
#include "ui/controls/background_folder_reading.h"
#include "ui/controls/folder_watch.h"
#include "ui/controls/list_box.h"

// The file list: the files of one folder whose names match its patterns (or, when the user asks for
// all media, those of every audio and video type), sorted without regard to case. Folders and
// hidden files are not listed. It follows files that appear in or leave its folder by itself.
class FileList : public TextListBox {
    Q_OBJECT
public:
    FileList(const QString& patterns, QWidget* parent = nullptr);

    const QString& path() const { return path_; }
    // What the list shows, and what ">>" and the folder list's menu add.
    const FilePatternSet& patterns() const;
    // Every audio and video type instead of the list's own patterns; the folder is listed again.
    void setAllMedia(bool on);
    bool allMedia() const { return allMedia_; }
    // False, and the list stays as it was, when the folder can't be opened.
    bool setPath(const QString& folder);
    // The folder's matching files, read by the folder list in its own pass over the folder: the
    // next setPath of that folder shows them instead of reading it again.
    void offerFiles(const QString& folder, QStringList files);
    // The folder list reads the folder on a worker: the next setPath of it shows an empty list,
    // and showReadFiles fills it once read (when the list still shows that folder).
    void offerPendingFiles(const QString& folder);
    void showReadFiles(const QString& folder, QStringList files);
    // Lists the folder again, a large one on a worker (the list showing what it showed
    // meanwhile); the selected name stays selected while it is still there. A folder that can no
    // longer be opened leaves the list empty: none of its files can be added.
    void refresh();
    // Waits for a refresh under way and shows its list.
    void finishReading();
    // How long a refresh's pass may hold the window before a worker reads the rest.
    void setReadingBudgetMs(int ms) { readingBudgetMs_ = ms; }

private:
    void showRefreshedFiles(QStringList files);
    FilePatternSet patterns_;
    bool allMedia_ = false;
    QString path_;
    QString offeredFolder_;
    QStringList offeredFiles_;
    bool offerPending_ = false;
    QString pendingFolder_;  // shown while its files are read
    bool refreshAfterReading_ = false;
    std::unique_ptr<BackgroundFolderReading> refreshing_;
    int readingBudgetMs_ = kFrameShareMs;
    FolderWatch watch_;
};
