// SPDX-License-Identifier: MIT
#include "playlist/regular_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include "playlist/file_name_codec.h"
#endif

namespace {

// Wraps the name of the path's kind into a single sentence saying that the path is that kind and
// not a regular file.
QString Reason(const QString& what) {
    return QCoreApplication::translate("RegularFile", "Это %1, а не обычный файл.").arg(what);
}

}  // namespace

#ifdef Q_OS_UNIX

// A regular file gives no reason. Character and block devices share one wording. Any mode not
// tested here, such as a symbolic link's, gets the generic "special file" wording.
std::optional<QString> NotARegularFileReasonOfMode(unsigned mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISFIFO(mode))
        return Reason(QCoreApplication::translate("RegularFile", "именованный канал (FIFO)"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Reason(QCoreApplication::translate("RegularFile", "устройство"));
    if (S_ISSOCK(mode)) return Reason(QCoreApplication::translate("RegularFile", "сокет"));
    if (S_ISDIR(mode)) return Reason(QCoreApplication::translate("RegularFile", "папка"));
    return Reason(QCoreApplication::translate("RegularFile", "особый файл"));
}

std::optional<QString> NotARegularFileReason(const QString& path) {
    struct stat target {};
    // stat follows a symbolic link: what counts is what it points to.
    if (::stat(EncodeFileName(path).constData(), &target) != 0) return std::nullopt;
    return NotARegularFileReasonOfMode(target.st_mode);
}

#else

std::optional<QString> NotARegularFileReason(const QString& path) {
    const QFileInfo info(path);
    // A missing path or a file yields nothing. Of the other kinds only a folder is named, and
    // every other kind gets the generic wording.
    if (!info.exists() || info.isFile()) return std::nullopt;
    return Reason(info.isDir() ? QCoreApplication::translate("RegularFile", "папка")
                               : QCoreApplication::translate("RegularFile", "особый файл"));
}

#endif

std::optional<qint64> RegularFileSize(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat target {};
    // A size is given only when the path, after following links, is a regular file. A folder or
    // device gives nothing, as does a failed stat.
    if (::stat(EncodeFileName(path).constData(), &target) != 0 || !S_ISREG(target.st_mode))
        return std::nullopt;
    return static_cast<qint64>(target.st_size);
#else
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    return info.size();
#endif
}

bool IsFolder(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat target {};
    return ::stat(EncodeFileName(path).constData(), &target) == 0 && S_ISDIR(target.st_mode);
#else
    return QFileInfo(path).isDir();
#endif
}

bool PathExists(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat target {};
    // Because stat follows links, a link whose target is missing counts as absent.
    return ::stat(EncodeFileName(path).constData(), &target) == 0;
#else
    return QFileInfo::exists(path);
#endif
}
