// SPDX-License-Identifier: MIT
#include "platform/handed_paths_batch.h"

#include <utility>

bool HandedPathsBatch::append(const QStringList& paths) {
    qsizetype characters = 0;
    for (const QString& path : paths) characters += path.size();
    // Both bounds are checked first, so a hand-over that passes either leaves the batch unchanged.
    if (paths_.size() + paths.size() > kMaxPaths || characters_ + characters > kMaxCharacters)
        return false;
    paths_ += paths;
    characters_ += characters;
    return true;
}

QStringList HandedPathsBatch::take() {
    // The character count empties with the list, so both bounds start anew.
    characters_ = 0;
    return std::exchange(paths_, {});
}
