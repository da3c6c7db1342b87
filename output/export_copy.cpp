// SPDX-License-Identifier: MIT
#include "output/export_copy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>
#include <filesystem>
#include <optional>
#include <system_error>

#include "playlist/regular_file.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "playlist/file_name_codec.h"
#endif

namespace {

constexpr qint64 kPieceBytes = qint64{1} << 20;

// Opens the source for reading, also by a name whose bytes aren't UTF-8; the reason when it can't.
// Only a regular file is read: what was a file when the export was planned may be a named pipe
// now, whose reading would wait for a writer that never comes.
std::optional<QString> OpenSource(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    // Not blocking, so that opening a pipe doesn't wait either.
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status {};
    std::optional<QString> refused;
    if (::fstat(fd, &status) != 0)
        refused = QString::fromLocal8Bit(std::strerror(errno));
    else
        refused = NotARegularFileReasonOfMode(status.st_mode);
    if (!refused && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 &&
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    ::close(fd);
    return refused ? refused : file.errorString();
#else
    if (const std::optional<QString> refused = NotARegularFileReason(path)) return refused;
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.errorString();
#endif
}

std::filesystem::path SystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Puts the finished temporary file in the target's place, replacing an older copy at once.
std::optional<QString> RenameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(SystemPath(from), SystemPath(to), error);
    if (!error) return std::nullopt;
    return QString::fromLocal8Bit(error.message());
}

// What stands in the way of one file.
struct FileFailure {
    QString reason;
    bool atTarget = false;  // the target failed: the next file would fail too
};

bool IsSameCopy(const QFileInfo& copy, qint64 size, const QDateTime& sourceTime) {
    return sourceTime.isValid() && copy.isFile() && copy.size() == size &&
           qAbs(copy.lastModified().msecsTo(sourceTime)) <= kSameTimeToleranceMs;
}

// The temporary files' names: ".lyrantel-0123abcd.part".
const QString kTemporaryPattern = QStringLiteral(".lyrantel-????????.part");

// Removes the temporary files an export that was ended by force (a crash, a power cut) left in the
// folders the copies go to, so that a stick brought up to date holds no half files.
void RemoveLeftTemporaryFiles(const ExportPlan& plan, const QString& exportFolder) {
    QSet<QString> folders;
    for (const ExportFile& file : plan.files)
        folders.insert(QFileInfo(exportFolder + u'/' + file.target).absolutePath());
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name :
             dir.entryList({kTemporaryPattern}, QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(dir.filePath(name));
    }
}

// A name of its own for the temporary file, beside the target.
bool OpenTemporary(QFile& file, const QString& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(folder +
                         QStringLiteral("/.lyrantel-%1.part")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (file.exists()) continue;
        return false;
    }
    return false;
}

class Copier {
public:
    Copier(const QString& exportFolder, const std::atomic_bool& stop,
           const ExportProgressSink& progress, ExportProgress& where)
        : folder_(exportFolder), stop_(stop), progress_(progress), where_(where) {}

    // Nullopt when the file was copied whole (`whole`) or the copying was stopped.
    std::optional<FileFailure> copy(QFile& source, const ExportFile& file,
                                    const QDateTime& sourceTime, bool& whole) {
        whole = false;
        const QString target = folder_ + u'/' + file.target;
        const QString targetFolder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(targetFolder))
            return FileFailure{
                QCoreApplication::translate("ExportCopy", "не удалось создать папку %1")
                    .arg(QDir::toNativeSeparators(targetFolder)),
                true};
        QFile temporary;
        if (!OpenTemporary(temporary, targetFolder))
            return FileFailure{temporary.errorString(), true};
        std::optional<FileFailure> failure = fill(source, temporary, file.size);
        if (!failure && !stopped()) {
            temporary.flush();
            temporary.setFileTime(sourceTime, QFileDevice::FileModificationTime);
            temporary.close();
            if (temporary.error() != QFileDevice::NoError)
                failure = FileFailure{temporary.errorString(), true};
            else if (const std::optional<QString> reason = RenameOver(temporary.fileName(), target))
                failure = FileFailure{*reason, true};
            else
                whole = true;
            if (whole) return std::nullopt;
        }
        temporary.close();
        temporary.remove();
        return failure;
    }

    bool stopped() const { return stop_.load(std::memory_order_relaxed); }

private:
    std::optional<FileFailure> fill(QFile& source, QFile& temporary, qint64 size) {
        QByteArray piece(kPieceBytes, Qt::Uninitialized);
        qint64 copied = 0;
        while (!stopped()) {
            const qint64 read = source.read(piece.data(), piece.size());
            if (read < 0) return FileFailure{source.errorString(), false};
            if (read == 0) break;
            if (temporary.write(piece.constData(), read) != read)
                return FileFailure{temporary.errorString(), true};
            copied += read;
            where_.bytesDone += read;
            if (progress_) progress_(where_);
        }
        // A file that grew or shrank meanwhile would be a copy of neither of its forms.
        if (!stopped() && copied != size)
            return FileFailure{
                QCoreApplication::translate("ExportCopy", "файл изменился во время копирования"),
                false};
        return std::nullopt;
    }

    QString folder_;
    const std::atomic_bool& stop_;
    const ExportProgressSink& progress_;
    ExportProgress& where_;
};

// The space the copies take: each file in whole blocks of the target.
qint64 SpaceNeeded(const QList<qint64>& sizes, qint64 blockSize) {
    qint64 needed = 0;
    for (qint64 size : sizes) needed += (size + blockSize - 1) / blockSize * blockSize;
    return needed;
}

}  // namespace

std::optional<qint64> LargestFileOn(QByteArrayView fileSystemType) {
    // Linux names FAT "vfat" or "msdos", Windows "FAT32" or "FAT"; exFAT and NTFS take larger
    // files.
    for (const char* fat : {"vfat", "msdos", "fat", "fat32", "fat16", "fat12"})
        if (fileSystemType.compare(fat, Qt::CaseInsensitive) == 0) return (qint64{1} << 32) - 1;
    return std::nullopt;
}

ExportCopyResult CopyExportFiles(const ExportPlan& plan, const QString& exportFolder,
                                 const std::atomic_bool& stop, const ExportProgressSink& progress) {
    ExportCopyResult result;
    result.present.fill(false, plan.files.size());
    // What is there already, and the sources' times, which the copies take over.
    QList<qsizetype> toCopy;
    QList<qint64> sizes;
    QList<QDateTime> sourceTimes(plan.files.size());
    // Exported into a folder of the music itself, a copy's place may be another entry's file,
    // which is neither its copy nor to be replaced.
    QSet<QString> sources;
    for (const ExportFile& file : plan.files)
        sources.insert(QFileInfo(file.source).canonicalFilePath());
    for (qsizetype i = 0; i < plan.files.size(); ++i) {
        const ExportFile& file = plan.files[i];
        const QFileInfo target(exportFolder + u'/' + file.target);
        const QString targetFile = target.canonicalFilePath();
        if (!targetFile.isEmpty() && sources.contains(targetFile) &&
            targetFile != QFileInfo(file.source).canonicalFilePath()) {
            result.failures.append(
                QDir::toNativeSeparators(file.source) + QStringLiteral(": ") +
                QCoreApplication::translate(
                    "ExportCopy", "на месте копии лежит другой файл списка воспроизведения"));
            continue;
        }
        QFile source;
        if (!OpenSource(source, file.source))
            sourceTimes[i] = source.fileTime(QFileDevice::FileModificationTime);
        if (IsSameCopy(target, file.size, sourceTimes[i])) {
            result.present[i] = true;
            ++result.alreadyThere;
        } else {
            toCopy.append(i);
            sizes.append(file.size);
        }
    }
    QDir().mkpath(exportFolder);
    RemoveLeftTemporaryFiles(plan, exportFolder);
    const QStorageInfo storage(exportFolder);
    if (const std::optional<qint64> largest = LargestFileOn(storage.fileSystemType())) {
        QList<qsizetype> fitting;
        QList<qint64> fittingSizes;
        for (qsizetype k = 0; k < toCopy.size(); ++k) {
            if (sizes[k] <= *largest) {
                fitting.append(toCopy[k]);
                fittingSizes.append(sizes[k]);
                continue;
            }
            result.failures.append(
                QDir::toNativeSeparators(plan.files[toCopy[k]].source) + QStringLiteral(": ") +
                QCoreApplication::translate("ExportCopy",
                                            "файл больше 4 ГБ, а файловая система FAT таких не "
                                            "принимает"));
        }
        toCopy = std::move(fitting);
        sizes = std::move(fittingSizes);
    }
    const qint64 needed = SpaceNeeded(sizes, qMax(storage.blockSize(), 1));
    if (storage.isValid() && needed > storage.bytesAvailable()) {
        result.missingBytes = needed - storage.bytesAvailable();
        return result;
    }

    ExportProgress where;
    where.files = int(toCopy.size());
    for (qint64 size : sizes) where.bytesTotal += size;
    Copier copier(exportFolder, stop, progress, where);
    for (qsizetype i : toCopy) {
        if (copier.stopped()) break;
        const ExportFile& file = plan.files[i];
        ++where.file;
        where.target = file.target;
        if (progress) progress(where);
        QFile source;
        std::optional<FileFailure> failure;
        bool whole = false;
        if (const std::optional<QString> refused = OpenSource(source, file.source))
            failure = FileFailure{*refused, false};
        else
            failure = copier.copy(source, file, sourceTimes[i], whole);
        if (failure) {
            result.failures.append(QDir::toNativeSeparators(file.source) + QStringLiteral(": ") +
                                   failure->reason);
            if (failure->atTarget) break;
        } else if (whole) {
            result.present[i] = true;
            ++result.copied;
        }
    }
    result.cancelled = copier.stopped();
    return result;
}
