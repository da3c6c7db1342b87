// SPDX-License-Identifier: MIT
#include "output/portable_folders.h"

#include "playlist/entry_path.h"
#include "playlist/file_uri.h"

namespace {

// Whether a relative entry would be read as something else: a name without its blank (" a.mp3"),
// an address or a drive ("file:a.wav", "http:x.mp3", "c:a.wav"). One that starts like a comment
// holds a "#", and stays absolute.
bool StartsAmbiguously(QStringView relative) {
    return (!relative.isEmpty() && relative.front().isSpace()) || SchemeLength(relative) > 0;
}

}  // namespace

PlaylistEntries EntriesRelativeTo(
    PlaylistEntries entries, const QString& playlistFolder, PlaylistType type,
    const std::function<bool(const QString& folder)>& onPlaylistsDrive, QChar separator) {
    const EntryTextForm form =
        type == PlaylistType::WPL ? EntryTextForm::Xml : EntryTextForm::Lines;
    const QDir base(playlistFolder);
    for (PlaylistEntry& entry : entries) {
        const bool movable = ShapeOfEntry(entry.folder) != EntryShape::Address &&
                             !NeedsEscapedEntry(entry.folder, entry.fileName, form) &&
                             onPlaylistsDrive(entry.folder);
        if (!movable) continue;
        QString path = base.relativeFilePath(entry.folder);
        if (path == u".") path.clear();  // the playlist's own folder: the name alone
        if (IsMisreadAsRelativePath(path) || IsMisreadAsRelativePath(entry.fileName)) continue;
        // Where "/" separates folders, a "\" of a name stays literal only in an absolute entry:
        // GNOME's players (totem-pl-parser) take it for a separator in a relative one.
        if (separator == u'/' && (path.contains(u'\\') || entry.fileName.contains(u'\\'))) continue;
        if (separator != u'/') path.replace(u'/', separator);
        // "./" in front keeps such an entry the path it is, in every player.
        if (StartsAmbiguously(path.isEmpty() ? QStringView(entry.fileName) : QStringView(path)))
            path = path.isEmpty() ? QStringLiteral(".") : u'.' + separator + path;
        entry.folder = std::move(path);
    }
    return entries;
}
