// SPDX-License-Identifier: MIT
#include "app/script_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cstdio>
#include <utility>

#include "output/export_playlist.h"
#include "output/playlist_file.h"
#include "output/playlist_text.h"
#include "output/portable_folders.h"
#include "platform/app_info.h"
#include "platform/drive_roots.h"
#include "platform/media_tags.h"
#include "playlist/entry_path.h"
#include "playlist/folder_listing.h"
#include "playlist/folder_tree_walk.h"
#include "playlist/media_files.h"
#include "playlist/playlist_limits.h"
#include "playlist/readers/playlist_readers.h"
#include "playlist/regular_file.h"

namespace {

// Writes the program's name, ": ", the text and a newline, in the local 8-bit encoding, to the
// given stream.
void Say(FILE* stream, const QString& text) {
    std::fputs((kProgramName + QStringLiteral(": ") + text + u'\n').toLocal8Bit().constData(),
               stream);
}

// The playlist the inputs make, and whether everything named went into it.
struct Composition {
    PlaylistEntries entries;
    QString title;          // the first playlist's that has one
    M3uHeading m3uHeading;  // the first playlist's, given back by an M3U
    // Cleared by every skip, so an unreadable folder, a missing path or a full playlist each make
    // the run end with status 1.
    bool complete = true;
};

// Takes the inputs one by one in the request's order and builds one Composition from them. add
// tries its cases in a fixed order: the length limit comes first, then folder, then media file,
// then playlist file, then a missing path. A media or playlist file is taken only when
// RegularFileSize(path) is truthy. Anything else is reported as neither.
class Composer {
public:
    explicit Composer(bool tree) : tree_(tree) {}

    // Every audio and video file of a folder: a script names its music, whatever its type.
    void add(const QString& path) {
        const QString native = QDir::toNativeSeparators(path);
        // Checked before the path is used in any other way; the note shows only its first 100
        // characters and the byte limit.
        if (!IsEntryWithinLimit(path)) {
            skip(QCoreApplication::translate("ScriptCommands", "%1…: длиннее %2 байт")
                     .arg(native.first(100))
                     .arg(kMaxEntryBytes));
        } else if (IsFolder(path)) {
            addFolder(NativeFolderPath(native));
        } else if (RegularFileSize(path) && IsNamedMediaFile(path, AllMediaFilePatterns())) {
            const SplitPath split = SplitEntryPath(native);
            // A single media file becomes one entry of its folder and name; the two remaining
            // fields stay empty.
            append({{NativeFolderPath(split.folder), split.fileName, {}, {}}});
        } else if (RegularFileSize(path) && IsPlaylistFile(path)) {
            addPlaylist(path);
        } else if (!PathExists(path)) {
            skip(QCoreApplication::translate("ScriptCommands", "%1: нет такого файла или папки")
                     .arg(native));
        } else {
            skip(QCoreApplication::translate(
                     "ScriptCommands", "%1: это не список воспроизведения, не медиафайл и не папка")
                     .arg(native));
        }
    }

    // Moves the result out, so it is called once, after every add.
    Composition take() { return std::move(composition_); }

private:
    void addFolder(const QString& folder) {
        if (tree_) {
            // The walk is asked for one entry more than a playlist holds. A folder that overfills
            // an empty composition then gives append more than its room, and append reports the
            // playlist as full.
            const FolderTreeWalk walk =
                WalkFolderTree(folder, AllMediaFilePatterns(), kMaxPlaylistEntries + 1);
            for (const QString& unreadable : walk.unreadableFolders)
                skip(QCoreApplication::translate("ScriptCommands", "%1: не удалось прочитать папку")
                         .arg(unreadable));
            // The subfolders that could not be read are reported, and the entries of the readable
            // ones are still kept.
            append(walk.entries);
            return;
        }
        // Without the tree option, only the folder's own files are listed, not its subfolders.
        const std::optional<QStringList> files = ListMatchingFiles(folder, AllMediaFilePatterns());
        if (!files) {
            skip(QCoreApplication::translate("ScriptCommands", "%1: не удалось прочитать папку")
                     .arg(folder));
            return;
        }
        append(EntriesInFolder(*files, folder));
    }

    void addPlaylist(const QString& path) {
        const ReadResult read = ReadPlaylistFile(path);
        if (!read.contents) {
            skip(QDir::toNativeSeparators(path) + QStringLiteral(": ") + read.error);
            return;
        }
        // One note per playlist gives the count of its entries that were too long; its other
        // entries are still added.
        if (!read.contents->overLongLines.isEmpty())
            skip(QCoreApplication::translate("ScriptCommands",
                                             "%1: пропущено записей длиннее %2 байт: %3")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(kMaxEntryBytes)
                     .arg(read.contents->overLongLines.size()));
        // The title comes from the first playlist whose title is not empty.
        if (composition_.title.isEmpty()) composition_.title = read.contents->title;
        // std::exchange sets the flag and returns its old value. The M3U heading is therefore
        // taken from the first playlist read, even when that heading is empty.
        if (!std::exchange(playlistRead_, true))
            composition_.m3uHeading = read.contents->m3uHeading;
        append(read.contents->entries);
        // A reader that left entries out counts as a full playlist, so the same single message
        // covers both cases.
        if (read.contents->entriesLeftOut) full();
    }

    void append(const PlaylistEntries& entries) {
        // Example: with 32,760 entries held and 10 added, room is 7. Seven entries are appended,
        // and 10 > 7 calls full. When room is 0, nothing is appended.
        const qsizetype room = kMaxPlaylistEntries - composition_.entries.size();
        composition_.entries.append(entries.first(std::min(room, entries.size())));
        if (entries.size() > room) full();
    }

    void full() {
        // The message is printed once per run, however many inputs overflow.
        if (!toldFull_) skip(kPlaylistFullMessage);
        toldFull_ = true;
    }

    void skip(const QString& text) {
        Say(stderr, text);
        composition_.complete = false;
    }

    bool tree_;
    bool playlistRead_ = false;
    bool toldFull_ = false;
    Composition composition_;
};

Composition Compose(const StartupRequest& request) {
    Composer composer(request.tree);
    for (const QString& path : request.paths) composer.add(path);
    return composer.take();
}

int Save(const StartupRequest& request) {
    // The type comes from the target's extension. An unknown type returns 2 before any input is
    // read.
    const std::optional<PlaylistType> type = PlaylistTypeOfFile(request.target);
    if (!type) {
        Say(stderr, QCoreApplication::translate(
                        "ScriptCommands",
                        "%1: неизвестный тип списка воспроизведения; расширение должно быть .m3u, "
                        ".m3u8, .pls, .wpl или .xspf")
                        .arg(QDir::toNativeSeparators(request.target)));
        return 2;
    }
    Composition composition = Compose(request);
    // An empty playlist writes no file and returns 1, even when nothing was skipped.
    if (composition.entries.isEmpty()) {
        Say(stderr, QCoreApplication::translate("ScriptCommands",
                                                "список воспроизведения пуст; файл не записан"));
        return 1;
    }
    if (request.tags) {
        // Without TagLib the entries still pass through EntryWithTags, but the run counts as
        // incomplete.
        if (!CanReadMediaTags()) {
            Say(stderr, QCoreApplication::translate(
                            "ScriptCommands",
                            "теги не прочитаны: не найдена библиотека TagLib (libtag_c)"));
            composition.complete = false;
        }
        for (PlaylistEntry& entry : composition.entries) entry = EntryWithTags(std::move(entry));
    }
    if (request.portable) {
        // Portable paths are made relative to the folder the playlist is written to, given
        // together with that folder's drive.
        const QString folder = QFileInfo(request.target).absolutePath();
        composition.entries =
            EntriesRelativeTo(std::move(composition.entries), folder, *type, OnDriveOf(folder));
    }
    QString text;
    AppendPlaylistLines(text, *type, PlaylistTarget::SaveFile, composition.entries,
                        composition.title, QDir::separator(), composition.m3uHeading);
    // ".m3u8" says UTF-8 whatever the system's code page.
    const PlaylistEncoding encoding = request.target.endsWith(u".m3u8", Qt::CaseInsensitive)
                                          ? PlaylistEncoding::Utf8
                                          : PlaylistEncoding::System;
    const PlaylistFileResult result = WritePlaylistFile(request.target, text, encoding);
    if (result.status != PlaylistFileResult::Status::Written) {
        Say(stderr,
            SaveFailedMessage(QDir::toNativeSeparators(request.target), result.failureReason));
        return 1;
    }
    // The file was written, but some characters could not be encoded. The run still returns 1.
    if (result.charactersReplaced) {
        Say(stderr, kCharactersReplacedMessage);
        return 1;
    }
    return composition.complete ? 0 : 1;
}

int Export(const StartupRequest& request) {
    // The type is found by giving the --type word an extension, the same test Save applies to its
    // target.
    const std::optional<PlaylistType> type =
        PlaylistTypeOfFile(QStringLiteral("playlist.") + request.exportType);
    if (!type) {
        Say(stderr, QCoreApplication::translate(
                        "ScriptCommands",
                        "--type %1: неизвестный тип списка воспроизведения; возможны m3u, pls, wpl "
                        "и xspf")
                        .arg(request.exportType));
        return 2;
    }
    const Composition composition = Compose(request);
    const ExportPlan plan = PlanExport(
        composition.entries, request.flat ? ExportLayout::Flat : ExportLayout::FolderPerSource);
    // The stop flag that CopyExportFiles is given is never set, so the copy always runs to its
    // end.
    const std::atomic_bool never = false;
    const ExportCopyResult copying = CopyExportFiles(plan, request.target, never);
    const ExportedPlaylist written =
        WriteExportedPlaylist(plan, copying, request.target, *type, composition.title);
    // The export is complete only when every input was composed and the plan, the copying and the
    // playlist all succeeded.
    const bool complete = composition.complete && ExportIsComplete(plan, copying, written);
    const QString report = ExportReportText(plan, copying, written);
    // A full report goes to standard output; any gap sends it to standard error instead.
    std::fputs((report + u'\n').toLocal8Bit().constData(), complete ? stdout : stderr);
    return complete ? 0 : 1;
}

}  // namespace

int RunScriptCommand(const StartupRequest& request) {
    // Any action other than Save runs Export; main calls this only for those two actions.
    return request.action == StartupRequest::Action::Save ? Save(request) : Export(request);
}
