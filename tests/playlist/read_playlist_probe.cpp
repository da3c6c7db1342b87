// SPDX-License-Identifier: MIT
// Reads one playlist file as "Открыть" does and prints what came of it: "entries N" or the reason
// it was refused. The bounded-memory tests run it under an address-space limit, so that a reader
// that outgrows its bound fails alone rather than taking the machine down.
//
// Usage: read_playlist_probe FILE
#include <QString>
#include <cstdio>

#include "playlist/readers/playlist_readers.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const ReadResult read = ReadPlaylistFile(QString::fromLocal8Bit(argv[1]));
    if (read.contents)
        std::printf("entries %lld\n", static_cast<long long>(read.contents->entries.size()));
    else
        std::printf("%s\n", read.error.toUtf8().constData());
    return 0;
}
