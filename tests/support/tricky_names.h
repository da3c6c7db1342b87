// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "playlist/playlist_entry.h"

struct TrickyName {
    const char* folder;  // under the test's root folder
    QByteArray name;     // the bytes on disk
};

// Fifteen names that players were seen to misread, then the shapes of an address or a drive, a
// query, a folder with a fragment's "#", a name ending in a blank, one holding a backslash (a
// Windows separator where no such file exists) and one starting with U+FEFF (a byte-order mark only
// at the start of a file).
std::span<const TrickyName> TrickyNames();

// The files, made on disk by their bytes under the root, each holding the contents, as entries of
// the playlist in the order of TrickyNames().
PlaylistEntries MakeTrickyFiles(const QString& root, const QByteArray& contents = {});
