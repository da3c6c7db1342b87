// SPDX-License-Identifier: MIT
#include "output/export_playlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include "output/export_names.h"
#include "output/playlist_text.h"
#include "output/portable_folders.h"

namespace {

// "12,5 МБ", in the user's units.
QString SizeText(qint64 bytes) {
    // This gives one decimal, in 1024-based units, with the locale's number format.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QStringList NativePaths(const QStringList& paths) {
    QStringList native;
    for (const QString& path : paths) native.append(QDir::toNativeSeparators(path));
    return native;
}

}  // namespace

QString ExportedPlaylistPath(const QString& exportFolder, const QString& title, PlaylistType type) {
    // Only a blank title falls back to "playlist"; any other title is used untrimmed. PortableName
    // treats the title and extension as one name, so "a/b" gives "a_b.m3u" and "CON" gives
    // "CON_.m3u".
    const QString name = title.trimmed().isEmpty() ? QStringLiteral("playlist") : title;
    return exportFolder + u'/' + PortableName(name + u'.' + PlaylistExtension(type));
}

ExportedPlaylist WriteExportedPlaylist(const ExportPlan& plan, const ExportCopyResult& copying,
                                       const QString& exportFolder, PlaylistType type,
                                       const QString& title) {
    ExportedPlaylist written;
    // When space ran short nothing was copied, so no playlist is written and `path` stays empty.
    if (copying.missingBytes > 0) return written;
    const PlaylistEntries entries = EntriesRelativeTo(
        ExportedEntries(plan, exportFolder, copying.present), exportFolder, type,
        [](const QString&) { return true; });  // every copy is in the folder itself
    // With no entry left there is nothing to play, so no file is written rather than an empty
    // playlist.
    if (entries.isEmpty()) return written;
    QString text;
    AppendPlaylistLines(text, type, PlaylistTarget::SaveFile, entries, title);
    written.path = ExportedPlaylistPath(exportFolder, title, type);
    written.result = WritePlaylistFile(written.path, text);
    // The count is of the entries written, addresses included.
    written.entries = entries.size();
    return written;
}

QString ExportReportText(const ExportPlan& plan, const ExportCopyResult& copying,
                         const ExportedPlaylist& playlist, const ExportListLines& lines) {
    const auto setOut = [&lines](const QStringList& items) {
        return lines ? lines(items) : items.join(u'\n');
    };
    // The parts follow in a fixed order, joined by a blank line: the copying, the missing files,
    // the failures, then the playlist.
    QStringList parts;
    // A shortage takes the place of the counts, since nothing was copied.
    if (copying.missingBytes > 0) {
        parts.append(
            QCoreApplication::translate(
                "Export", "На диске не хватает места: нужно ещё %1. Ничего не скопировано.")
                .arg(SizeText(copying.missingBytes)));
    } else {
        QString counts =
            QCoreApplication::translate("Export", "Скопировано файлов: %1. Уже были в папке: %2.")
                .arg(copying.copied)
                .arg(copying.alreadyThere);
        // A cancelling is stated first, before counts that cover only the files done until then.
        if (copying.cancelled)
            counts = QCoreApplication::translate("Export", "Экспорт прерван.") + u' ' + counts;
        parts.append(counts);
    }
    // Missing paths are shown with the system's separators.
    if (!plan.missing.isEmpty())
        parts.append(QCoreApplication::translate("Export", "Нет файлов (%1), они не скопированы:\n")
                         .arg(plan.missing.size()) +
                     setOut(NativePaths(plan.missing)));
    if (!copying.failures.isEmpty())
        parts.append(QCoreApplication::translate("Export", "Не удалось скопировать (%1):\n")
                         .arg(copying.failures.size()) +
                     setOut(copying.failures));
    if (playlist.result.status == PlaylistFileResult::Status::Written) {
        parts.append(QCoreApplication::translate(
                         "Export", "Список воспроизведения (записей: %1) сохранён в файл\n%2")
                         .arg(playlist.entries)
                         .arg(QDir::toNativeSeparators(playlist.path)));
        // A playlist written with replaced characters still counts as written, with a note after
        // it.
        if (playlist.result.charactersReplaced) parts.append(kCharactersReplacedMessage);
    } else if (playlist.result.status == PlaylistFileResult::Status::Failed) {
        parts.append(SaveFailedMessage(playlist.path, playlist.result.failureReason));
    } else if (copying.missingBytes == 0) {
        parts.append(QCoreApplication::translate(
            "Export", "Список воспроизведения не сохранён: в папке нет ни одного его файла."));
    }
    return parts.join(QStringLiteral("\n\n"));
}

bool ExportIsComplete(const ExportPlan& plan, const ExportCopyResult& copying,
                      const ExportedPlaylist& playlist) {
    // Files already there count as in the folder, and replaced characters don't make an export
    // incomplete.
    return plan.missing.isEmpty() && copying.failures.isEmpty() && !copying.cancelled &&
           copying.missingBytes == 0 &&
           playlist.result.status == PlaylistFileResult::Status::Written;
}
