// SPDX-License-Identifier: MIT
#include "playlist/readers/reader_common.h"

#include <QCoreApplication>

#include "playlist/playlist_limits.h"
#include "playlist/readers/entry_location.h"
#include "playlist/readers/text_decoding.h"

ReadResult ReadFailure(const QString& reason) {
    return {std::nullopt, reason};
}

QString NotAPlaylistOfType(QStringView typeName) {
    return QCoreApplication::translate("Readers", "Файл не является списком воспроизведения %1.")
        .arg(typeName);
}

bool LooksBinary(QStringView text) {
    return text.contains(QChar(u'\0'));
}

// Only the part before the first '.' is parsed, so "213.5" gives 213 and "-1" gives -1, while ".5"
// leaves an empty whole part that toInt rejects, giving none.
std::optional<int> ParseSeconds(QStringView text) {
    text = text.trimmed();
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.first(point);
    bool ok = false;
    const int seconds = whole.toInt(&ok);
    if (!ok) return std::nullopt;
    return seconds;
}

void NoteOverLongLine(PlaylistContents& contents, qsizetype line) {
    // Only the line number is kept, in the order lines are met; nothing is added once
    // entriesLeftOut is set.
    if (!contents.entriesLeftOut) contents.overLongLines.append(line);
}

std::optional<PlaylistEntry> ReadEntry(PlaylistContents& contents, QStringView text,
                                       const QString& playlistFolder, qsizetype line,
                                       QStringView bytesAsName) {
    // A line read in a code page also carries its raw bytes as a name, so it goes to the eight-bit
    // resolver; every other line resolves from its text alone.
    const QString path =
        bytesAsName.isNull()
            ? ResolveEntryLocation(text.toString(), playlistFolder)
            : ResolveEightBitEntryLocation(text.toString(), bytesAsName.toString(), playlistFolder);
    // An empty path means the text named nothing. A path over the limit is dropped but recorded
    // among the over-long lines.
    if (path.isEmpty()) return std::nullopt;
    if (!IsEntryWithinLimit(path)) {
        NoteOverLongLine(contents, line);
        return std::nullopt;
    }
    return EntryOfPath(path);
}

bool IsFull(const PlaylistContents& contents) {
    return contents.entries.size() >= kMaxPlaylistEntries;
}

void KeepEntry(PlaylistContents& contents, PlaylistEntry entry, CarriedInfo info) {
    // The limit is checked before appending, so the count stops at kMaxPlaylistEntries and each
    // later entry only sets the flag.
    if (IsFull(contents)) {
        contents.entriesLeftOut = true;
        return;
    }
    // Entries of one folder share its text, as those added from the browser do.
    if (!contents.entries.isEmpty() && contents.entries.constLast().folder == entry.folder)
        entry.folder = contents.entries.constLast().folder;
    // A title of "?-?" with a length of none or 0 and 0 ms leaves the entry's own title and
    // length. An absent title is not "?-?", so its none still replaces them.
    const bool saysNothing = info.title == QStringLiteral("?-?") && info.seconds.value_or(0) == 0 &&
                             info.milliseconds == 0;
    if (!saysNothing) {
        entry.title = std::move(info.title);
        entry.seconds = info.seconds;
        entry.milliseconds = info.milliseconds;
    }
    // The M3U extras are taken even when the title and length said nothing.
    entry.m3u = std::move(info.m3u);
    contents.entries.append(std::move(entry));
}

void AppendEntry(PlaylistContents& contents, QStringView text, const QString& playlistFolder,
                 qsizetype line, CarriedInfo info, QStringView bytesAsName) {
    // Once entries were left out, more of them change nothing.
    if (contents.entriesLeftOut) return;
    if (std::optional<PlaylistEntry> entry =
            ReadEntry(contents, text, playlistFolder, line, bytesAsName))
        KeepEntry(contents, std::move(*entry), std::move(info));
}

PlaylistLines ForEachPlaylistLine(QByteArrayView bytes, PlaylistContents& contents,
                                  const ReadStop& stop, const PlaylistLineTaker& take) {
    // This stays None when every line was blank, because the callback is never called.
    PlaylistLines met = PlaylistLines::None;
    ForEachDecodedLine(bytes, [&](QStringView line, qsizetype number, QStringView bytesAsName) {
        // The stop is asked before each line, so it wins over a binary line met at the same point.
        if (stop && stop()) {
            met = PlaylistLines::Stopped;
            return false;
        }
        if (LooksBinary(line)) {
            met = PlaylistLines::Binary;
            return false;
        }
        // This is set before the line is handled; a later Binary or Stopped replaces it and ends
        // the loop.
        met = PlaylistLines::Read;
        // A null view is a line too long to be decoded, so it is only noted and never taken.
        if (line.isNull())
            NoteOverLongLine(contents, number);
        else
            take(line, number, bytesAsName);
        return true;
    });
    return met;
}
