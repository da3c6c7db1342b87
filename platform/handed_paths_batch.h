// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Paths handed over by later starts that wait together for the window, bounded: while the user
// reads a message, later starts (or a program posing as them) may hand over without end, and
// all of it, decoded and then opened at once, would fill the memory and hold the window for
// minutes. A command line holds far fewer names than the bound, and the playlist fewer still.
class HandedPathsBatch {
public:
    static constexpr qsizetype kMaxPaths = 100'000;
    static constexpr qsizetype kMaxCharacters = qsizetype{16} * 1024 * 1024;

    // Adds the paths of one hand-over where all of them fit; false, adding none, where they don't.
    bool append(const QStringList& paths);
    // The paths gathered, which leave the batch empty.
    QStringList take();
    bool isEmpty() const { return paths_.isEmpty(); }

private:
    QStringList paths_;
    qsizetype characters_ = 0;
};
