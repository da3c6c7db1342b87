// SPDX-License-Identifier: MIT
#include "output/portable_folders.h"

#include <QFileInfo>
#include <optional>

#include "playlist/entry_path.h"
#include "playlist/file_uri.h"

namespace {

// Whether a relative entry would be read as something else: a name without its blank (" a.mp3"),
// an address or a drive ("file:a.wav", "http:x.mp3", "c:a.wav"). One that starts like a comment
// holds a "#", and stays absolute.
bool StartsAmbiguously(QStringView relative) {
    return (!relative.isEmpty() && relative.front().isSpace()) || SchemeLength(relative) > 0;
}

// A playlist saved into a folder reached through a link is read from that path by some players,
// which take "../" by the text ("w/lnk/.." is "w"), and from its real folder by the system and the
// others ("a/b/c/.."). The relative path of the entry (from either folder) that reaches its file
// both ways, or none: the entry then stays absolute.
std::optional<QString> RelativeFromBothFolders(const QString& linkedFolder,
                                               const QString& realFolder,
                                               const PlaylistEntry& entry) {
    const QString file =
        QFileInfo(JoinEntryPath(entry.folder, entry.fileName, u'/')).canonicalFilePath();
    if (file.isEmpty()) return std::nullopt;  // a missing file: nothing to check the path by
    const QString realEntryFolder = QFileInfo(entry.folder).canonicalFilePath();
    for (const QString& candidate : {QDir(linkedFolder).relativeFilePath(entry.folder),
                                     QDir(realFolder).relativeFilePath(realEntryFolder)}) {
        const QString tail = u'/' + candidate + u'/' + entry.fileName;
        const bool byText =
            QFileInfo(QDir::cleanPath(linkedFolder + tail)).canonicalFilePath() == file;
        const bool bySystem = QFileInfo(realFolder + tail).canonicalFilePath() == file;
        if (byText && bySystem) return candidate;
    }
    return std::nullopt;
}

}  // namespace

PlaylistEntries EntriesRelativeTo(
    PlaylistEntries entries, const QString& playlistFolder, PlaylistType type,
    const std::function<bool(const QString& folder)>& onPlaylistsDrive, QChar separator) {
    const EntryTextForm form =
        type == PlaylistType::WPL ? EntryTextForm::Xml : EntryTextForm::Lines;
    const QDir base(playlistFolder);
    const QString realFolder = QFileInfo(playlistFolder).canonicalFilePath();
    const bool throughLink = !realFolder.isEmpty() && QDir::cleanPath(playlistFolder) != realFolder;
    for (PlaylistEntry& entry : entries) {
        const bool movable = ShapeOfEntry(entry.folder) != EntryShape::Address &&
                             !NeedsEscapedEntry(entry.folder, entry.fileName, form) &&
                             onPlaylistsDrive(entry.folder);
        if (!movable) continue;
        QString path = base.relativeFilePath(entry.folder);
        if (throughLink) {
            const std::optional<QString> reaching =
                RelativeFromBothFolders(playlistFolder, realFolder, entry);
            if (!reaching) continue;
            path = *reaching;
        }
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
