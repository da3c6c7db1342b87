// SPDX-License-Identifier: MIT
#include <utility>

#include "playlist/readers/playlist_readers.h"
#include "playlist/readers/reader_common.h"

namespace {

// "#EXTINF:<length>[ attributes],<title>": the title is everything after the first comma outside
// the attributes' quotes, commas and all; a line without that comma gives only the length. The
// attributes are kept as written, for an M3U save to give back.
void ParseExtInf(QStringView value, CarriedInfo& info) {
    bool quoted = false;
    qsizetype comma = -1;
    for (qsizetype i = 0; i < value.size() && comma < 0; ++i) {
        if (value[i] == u'"')
            quoted = !quoted;
        else if (value[i] == u',' && !quoted)
            comma = i;
    }
    const QStringView head = (comma < 0 ? value : value.first(comma)).trimmed();
    // The length ends at the first blank, where attributes ("tvg-id=...") may follow.
    const qsizetype blank = head.indexOf(u' ');
    info.seconds = ParseSeconds(blank < 0 ? head : head.first(blank));
    info.title = comma < 0 ? std::nullopt : std::optional(value.sliced(comma + 1).toString());
    const QStringView attributes = blank < 0 ? QStringView() : head.sliced(blank);
    info.m3u.extInfAttributes =
        AreKeepableM3uAttributes(attributes) ? attributes.toString() : QString();
    info.m3u.extInfAt = info.m3u.lines.size();
}

}  // namespace

// Every line is an entry except comments: "#EXTM3U", "#EXTINF:..." and any other "#" line.
// "#EXTINF:" gives the next entry its length and title; "#PLAYLIST:" names the playlist; other
// directives ("#EXTGRP:") go with the next entry.
ReadResult ReadM3u(const QByteArray& bytes, const QString& playlistFolder, const ReadStop& stop) {
    PlaylistContents contents;
    CarriedInfo pending;
    bool headingRead = false;
    const PlaylistLines lines = ForEachPlaylistLine(
        bytes, contents, stop, [&](QStringView line, qsizetype number, QStringView bytesAsName) {
            if (line.startsWith(u"#EXTINF:", Qt::CaseInsensitive)) {
                ParseExtInf(line.sliced(8), pending);
            } else if (line.startsWith(u"#PLAYLIST:", Qt::CaseInsensitive)) {
                contents.title = line.sliced(10).trimmed().toString();
                contents.m3uHeading.namesPlaylist = true;
            } else if (line.startsWith(u"#EXTM3U", Qt::CaseInsensitive)) {
                const QStringView attributes = line.sliced(7);
                if (!headingRead && AreKeepableM3uAttributes(attributes))
                    contents.m3uHeading.attributes = attributes.toString();
                headingRead = true;
            } else if (IsKeptM3uDirective(line)) {
                pending.m3u.lines.append(line.toString());
            } else if (!line.startsWith(u'#')) {
                AppendEntry(contents, line, playlistFolder, number, std::exchange(pending, {}),
                            bytesAsName);
            }
        });
    if (lines == PlaylistLines::Stopped) return ReadFailure(kReadStoppedReason.toString());
    if (lines == PlaylistLines::Binary) return ReadFailure(NotAPlaylistOfType(u"M3U"));
    return {std::move(contents), QString()};
}
