// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "playlist/playlist_type.h"
#include "playlist/readers/playlist_readers.h"
#include "playlist/readers/reader_common.h"
#include "playlist/regular_file.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "playlist/file_name_codec.h"
#endif

namespace {

using Reader = ReadResult (*)(const QByteArray&, const QString&, const ReadStop&);

Reader ReaderForFile(const QString& path) {
    const std::optional<PlaylistType> type = PlaylistTypeOfFile(path);
    if (!type) return nullptr;
    switch (*type) {
        case PlaylistType::M3U:
            return ReadM3u;
        case PlaylistType::PLS:
            return ReadPls;
        case PlaylistType::WPL:
            return ReadWpl;
        case PlaylistType::XSPF:
            return ReadXspf;
    }
    return nullptr;
}

QString TooLargeReason(qint64 limit) {
    return QCoreApplication::translate("Readers",
                                       "Файл больше %1 МБ: это не список воспроизведения.")
        .arg(limit / 1024 / 1024);
}

QString UnreadableReason(const QString& error) {
    return QCoreApplication::translate("Readers", "Файл не удалось прочитать: %1").arg(error);
}

// Opened by the name's bytes on POSIX, so that a name that isn't UTF-8 (handed over on the command
// line) opens as the file browser lists it. The reason when it can't be opened.
std::optional<QString> OpenForReading(QFile& file, const QString& path) {
    constexpr QIODevice::OpenMode kMode = QIODevice::ReadOnly | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return UnreadableReason(QString::fromLocal8Bit(std::strerror(errno)));
    if (file.open(fd, kMode, QFileDevice::AutoCloseHandle)) return std::nullopt;
    ::close(fd);
#else
    file.setFileName(path);
    if (file.open(kMode)) return std::nullopt;
#endif
    return UnreadableReason(file.errorString());
}

// The file's bytes, read straight into one array of the file's size: the reader gets the only
// copy. The size is asked again after each read, so a file that grows meanwhile is read on, up to
// one byte more than allowed.
QByteArray ReadBytes(QFile& file, qint64 limit) {
    QByteArray bytes;
    for (qint64 size = file.size(); bytes.size() < size && bytes.size() <= limit;
         size = file.size()) {
        const qsizetype done = bytes.size();
        bytes.resize(std::min(size, limit + 1));
        const qint64 got = file.read(bytes.data() + done, bytes.size() - done);
        bytes.resize(done + std::max<qint64>(got, 0));
        if (got <= 0) break;
    }
    return bytes;
}

}  // namespace

ReadResult ReadPlaylistFile(const QString& path, qint64 sizeLimit, const ReadStop& stop) {
    const QFileInfo info(path);
    const Reader read = ReaderForFile(path);
    if (!read)
        return ReadFailure(QCoreApplication::translate(
            "Readers",
            "Неизвестный тип списка воспроизведения: ожидается файл .m3u, .m3u8, .pls, .wpl или "
            ".xspf."));
    if (const std::optional<QString> special = NotARegularFileReason(path))
        return ReadFailure(*special);
    if (RegularFileSize(path).value_or(0) > sizeLimit)
        return ReadFailure(TooLargeReason(sizeLimit));

    QFile file;
    if (const std::optional<QString> unreadable = OpenForReading(file, path))
        return ReadFailure(*unreadable);
    const QByteArray bytes = ReadBytes(file, sizeLimit);
    if (file.error() != QFileDevice::NoError)
        return ReadFailure(UnreadableReason(file.errorString()));
    if (bytes.size() > sizeLimit) return ReadFailure(TooLargeReason(sizeLimit));
    return read(bytes, info.absolutePath(), stop);
}
