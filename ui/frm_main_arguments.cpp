// SPDX-License-Identifier: MIT
// Files and folders handed to the program ("Open with", the command line, a later start): each in
// order, a playlist opened as "Открыть" does (one of a type it doesn't read named as it names it),
// media files (any audio or video) added, a folder shown in the browser.
#include <QDir>

#include "platform/drive_roots.h"
#include "playlist/entry_path.h"
#include "playlist/file_patterns.h"
#include "playlist/media_files.h"
#include "playlist/playlist_limits.h"
#include "playlist/regular_file.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/folder_list.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"

namespace {

QString NotOpenedMessage(const QStringList& paths) {
    return frmMain::tr(
               "Не удалось открыть:\n%1\n\nЭто не список воспроизведения, не медиафайл "
               "и не папка.")
        .arg(ItemLines(paths));
}

// Such a path names nothing, and the whole of it would hold the message box for minutes: its start
// tells it.
QString OverLongPathText(const QString& path) {
    static constexpr qsizetype kShownStart = 100;
    return frmMain::tr("%1… (длиннее %2 байт)").arg(path.first(kShownStart)).arg(kMaxEntryBytes);
}

}  // namespace

void frmMain::openArguments(const QStringList& paths) {
    const FilePatternSet mediaPatterns(kMediaFilePatterns);
    PlaylistEntries media;
    QStringList notOpened;
    // Media files in a row are added together, so the limit's message comes once.
    const auto addPending = [&] {
        if (!media.isEmpty()) addToPlaylist(media, tr("добавление"));
        media.clear();
    };
    // Paths are checked through the file-name codec: a name that isn't UTF-8 is found as the file
    // browser finds it.
    for (const QString& path : paths) {
        const bool isFile = RegularFileSize(path).has_value();
        if (!IsEntryWithinLimit(path)) {
            notOpened.append(OverLongPathText(path));
        } else if (IsFolder(path)) {
            addPending();
            // The drive first: its change action moves the folder list to the drive's root.
            Drive1->setDrive(DriveRootOf(NativeFolderPath(path), Drive1->roots()));
            if (!Dir1->setPath(path)) notOpened.append(path);
        } else if (isFile && IsNamedMediaFile(path, mediaPatterns)) {
            const SplitPath split = SplitEntryPath(QDir::toNativeSeparators(path));
            media.append({NativeFolderPath(split.folder), split.fileName, {}, {}});
        } else if (isFile && IsPlaylistFile(path)) {
            // Also one of a type the readers don't know, which opening names as such.
            addPending();
            OpenPlaylistFile(path);
        } else {
            notOpened.append(path);
        }
    }
    addPending();
    if (!notOpened.isEmpty()) ShowMessage(this, NotOpenedMessage(notOpened));
}
