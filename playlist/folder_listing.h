// SPDX-License-Identifier: MIT
#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

#include "playlist/file_patterns.h"

// Names in the folder (no hidden ones, no "." or ".."), sorted without regard to case. Empty
// optional when the folder can't be opened, so the caller can leave its list as it was.
std::optional<QStringList> ListMatchingFiles(const QString& folder, const FilePatternSet& patterns);

// What one pass over a folder finds: its sub-folders (when asked for) and its files that match the
// patterns (when given), each sorted as above. A browser that shows both reads the folder once.
struct FolderNames {
    QStringList subfolders;
    QStringList files;
};
std::optional<FolderNames> ReadFolder(const QString& folder, const FilePatternSet* patterns,
                                      bool subfolders = true);

// The same pass, taken in steps: the window reads what a frame allows, and a folder that takes
// longer is read on by a worker (which may cancel it from another thread when the user leaves the
// folder meanwhile).
class FolderReading {
public:
    // Opens the folder; the patterns are copied, so the reading may outlive them.
    FolderReading(const QString& folder, const FilePatternSet* patterns, bool subfolders);
    ~FolderReading();
    FolderReading(const FolderReading&) = delete;
    FolderReading& operator=(const FolderReading&) = delete;

    // False when the folder can't be opened (or can be read but not entered).
    bool opened() const;
    // Reads on until the folder ends (true), or the deadline passes or the reading is cancelled
    // (false: a later call goes on where this one stopped).
    bool readUntil(const QDeadlineTimer& deadline);
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    // How many names were kept so far: how far the reading went before it ended or stopped.
    qsizetype namesKept() const { return names_.subfolders.size() + names_.files.size(); }
    // What was read, each kind sorted; once, after the folder ended.
    FolderNames takeSorted();

private:
    struct Directory;
    std::unique_ptr<Directory> directory_;
    std::optional<FilePatternSet> patterns_;
    bool subfolders_;
    bool ended_ = false;
    std::atomic<bool> cancelled_ = false;
    FolderNames names_;
};

void SortWithoutCase(QStringList& names);
