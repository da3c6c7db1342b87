// SPDX-License-Identifier: MIT
#include "playlist/media_files.h"

#include <QMimeDatabase>
#include <algorithm>

#include "playlist/entry_path.h"
#include "playlist/playlist_type.h"

namespace {

bool IsMediaTypeName(QStringView name) {
    return name.startsWith(u"audio/") || name.startsWith(u"video/");
}

// Playlist types of the MIME database: those the readers know and those they don't (ASX, CUE,
// RAM...), some of which are audio or video by their names.
bool IsPlaylistType(const QMimeType& type) {
    for (const QStringView playlist :
         {u"audio/x-mpegurl", u"audio/x-scpls", u"audio/x-ms-asx", u"audio/x-iriver-pla",
          u"video/vnd.mpegurl", u"application/vnd.apple.mpegurl", u"application/vnd.ms-wpl",
          u"application/xspf+xml", u"application/x-cue", u"application/ram",
          u"application/x-quicktime-media-link"}) {
        if (type.inherits(playlist.toString())) return true;
    }
    return false;
}

// Audio or video itself, or a kind of them ("audio/x-vorbis+ogg" is "audio/ogg").
bool IsAudioOrVideo(const QMimeType& type) {
    if (IsMediaTypeName(type.name())) return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(),
                       [](const QString& name) { return IsMediaTypeName(name); });
}

bool IsMediaType(const QMimeType& type) {
    return !IsPlaylistType(type) && IsAudioOrVideo(type);
}

// A pattern of a media type is kept unless its names are, by the database's own weights, rather
// of another type: audio/aac claims "*.ass", which is first of all a subtitle file. Patterns with
// wildcards in their ending ("*.anim[1-9j]") are their type's own.
bool NamesMedia(const QMimeDatabase& database, const QString& pattern) {
    const QString ending = pattern.sliced(1);
    const bool isPlainEnding = pattern.startsWith(u'*') && !ending.contains(u'*') &&
                               !ending.contains(u'?') && !ending.contains(u'[');
    if (!isPlainEnding) return true;
    const QString name = u'x' + ending;
    if (PlaylistTypeOfFile(name)) return false;
    const QList<QMimeType> types = database.mimeTypesForFileName(name);
    return std::any_of(types.begin(), types.end(), IsMediaType);
}

FilePatternSet BuildAllMediaPatterns() {
    const QMimeDatabase database;
    // The six types come first: whatever the database knows, they stay listed.
    QStringList patterns = kMediaFilePatterns.split(u';');
    for (const QMimeType& type : database.allMimeTypes()) {
        if (!IsMediaType(type)) continue;
        for (const QString& pattern : type.globPatterns())
            if (NamesMedia(database, pattern)) patterns.append(pattern);
    }
    patterns.removeDuplicates();
    return FilePatternSet(patterns);
}

}  // namespace

const FilePatternSet& AllMediaFilePatterns() {
    static const FilePatternSet patterns = BuildAllMediaPatterns();
    return patterns;
}

bool IsPlaylistFile(const QString& path) {
    return PlaylistTypeOfFile(path) || IsPlaylistType(QMimeDatabase().mimeTypeForFile(path));
}

bool IsNamedMediaFile(const QString& path, const FilePatternSet& patterns) {
    if (patterns.matches(SplitEntryPath(path).fileName)) return true;
    if (PlaylistTypeOfFile(path)) return false;
    return IsMediaType(QMimeDatabase().mimeTypeForFile(path));
}
