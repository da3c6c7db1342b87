// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The path of the file an entry names, as this program shows and saves it: absolute paths of
// either separator as written (in native separators), relative paths resolved against the
// playlist's folder (a backslash in them a separator, but where "/" is the separator only when no
// file of the name holding it exists), "file://" URIs percent-decoded. Addresses of other schemes
// ("http://...") name no local file and are kept as written. Nothing else is changed, so blanks,
// "#", ";" and
// "&" in names survive; only a path with "%XX" escapes that names no file is taken decoded where
// that names one. Empty when the entry names nothing ("file://").
QString ResolveEntryLocation(const QString& entry, const QString& playlistFolder);

// The same for an entry whose line was read in an 8-bit code page, given also as the line's bytes
// kept as a file name (DecodeFileName). Where the text names no file and the bytes do, the bytes
// are meant: a program that wrote the name's bytes as they are on disk (totem writes a Latin-1
// name so) named that file, and keeping those bytes saves the entry back as the same file.
QString ResolveEightBitEntryLocation(const QString& entry, const QString& bytesAsName,
                                     const QString& playlistFolder);
