// SPDX-License-Identifier: MIT
#include "tests/support/tricky_names.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>

#include "playlist/file_name_codec.h"

// Returns a span over one static array, so the span stays valid for the whole run and every call
// sees the same names in the same order.
std::span<const TrickyName> TrickyNames() {
    static const TrickyName kNames[] = {
        {"Music", " leading blank.mp3"},
        {"Music", "#start.mp3"},
        {"Music", "-leading dash.mp3"},
        {"Music", "a&b.mp3"},
        {"Music", "a<b>c.mp3"},
        {"Music", "hash#1.mp3"},
        {"Music", "latin\xe9 byte.mp3"},
        {"Music", "line\nfeed.mp3"},
        {"Music", QByteArray(242, 'n') + ".mp3"},
        {"Music", "percent%20x.mp3"},
        {"Music", "with space.mp3"},
        {"Music", "\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xbe.mp3"},
        {"Music", "\xe2\x84\x96 1.mp3"},
        {"R&B", "a.mp3"},
        {"\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0", "b.mp3"},
        {"Music", "file:a.wav"},
        {"Music", "http:x.mp3"},
        {"Music", "c:d.mp3"},
        {"Music", "query?x.mp3"},
        {"C# minor", "c.mp3"},
        {"Music", "trailing blank.mp3 "},
        {"Music", "back\\slash.mp3"},
        {"Music",
         "\xef\xbb\xbf"
         "bom.mp3"},
    };
    return kNames;
}

PlaylistEntries MakeTrickyFiles(const QString& root, const QByteArray& contents) {
    PlaylistEntries entries;
    for (const TrickyName& tricky : TrickyNames()) {
        const QString folder = root + u'/' + QString::fromUtf8(tricky.folder);
        QDir().mkpath(folder);
        // The path is joined as bytes rather than as a QString, so a name that is not valid UTF-8
        // reaches the disk byte for byte; only the folder, made from UTF-8 text, goes through
        // EncodeFileName.
        const QByteArray path = EncodeFileName(folder) + '/' + tricky.name;
        // O_TRUNC makes the file hold exactly the given contents even if a file of that name
        // already exists.
        const int file = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        EXPECT_GE(file, 0) << path.constData();
        EXPECT_EQ(::write(file, contents.constData(), contents.size()), contents.size())
            << path.constData();
        ::close(file);
        // The entry's name is DecodeFileName of the very bytes written, so it names the file on
        // disk.
        entries.append({folder, DecodeFileName(tricky.name), {}, {}});
    }
    return entries;
}
