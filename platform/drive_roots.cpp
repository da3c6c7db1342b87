// SPDX-License-Identifier: MIT
#include "platform/drive_roots.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

#include "playlist/folder_listing.h"

namespace {

#ifndef Q_OS_WIN
// Filters out volumes that can hold no media: either the file system type is a known pseudo type,
// or the mount lies at or under /proc, /sys, /dev or /run. The "/" after the prefix keeps
// "/devices" from matching "/dev".
bool IsPseudoFileSystem(const QStorageInfo& volume) {
    static const QList<QByteArray> pseudoTypes = {
        "proc",     "sysfs",      "cgroup",    "cgroup2",    "devpts",      "devtmpfs",
        "mqueue",   "debugfs",    "tracefs",   "securityfs", "pstore",      "bpf",
        "configfs", "fusectl",    "hugetlbfs", "autofs",     "binfmt_misc", "efivarfs",
        "nsfs",     "rpc_pipefs", "selinuxfs", "ramfs"};
    if (pseudoTypes.contains(volume.fileSystemType())) return true;
    // Kernel and runtime mounts hold no media, whatever their type.
    const QString root = volume.rootPath();
    for (const char* system : {"/proc", "/sys", "/dev", "/run"})
        if (root == QLatin1String(system) || root.startsWith(QLatin1String(system) + u'/'))
            return true;
    return false;
}
#endif

}  // namespace

QStringList AvailableDriveRoots() {
    QStringList roots;
#ifdef Q_OS_WIN
    // Each drive becomes its lowercase letter and colon: "C:/" turns into "C:\", then "C:", then
    // "c:".
    for (const QFileInfo& drive : QDir::drives())
        roots.append(QDir::toNativeSeparators(drive.absoluteFilePath()).left(2).toLower());
#else
    // "/" is always listed, even without a matching volume, so DriveRootOf's fallback is one of
    // the roots; a root mounted twice is listed once.
    roots.append(QStringLiteral("/"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || IsPseudoFileSystem(volume)) continue;
        const QString root = volume.rootPath();
        if (!roots.contains(root)) roots.append(root);
    }
    SortWithoutCase(roots);
#endif
    return roots;
}

QString DriveRootOf(const QString& path, const QStringList& roots) {
#ifdef Q_OS_WIN
    Q_UNUSED(roots);
    return path.left(2).toLower();
#else
    QString best = QStringLiteral("/");
    // The longest root that holds the path wins. With "/" and "/media/usb", "/media/usb/a.mp3"
    // gives "/media/usb", while "/media/usb2" falls back to "/".
    for (const QString& root : roots) {
        const bool holds =
            path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (holds && root.size() > best.size()) best = root;
    }
    return best;
#endif
}

QString DriveWithoutLabel(const QString& value) {
    // Strips a trailing " [label]": "c: [Music]" gives "c:". A value that starts with " [" is kept
    // whole.
    const qsizetype label = value.lastIndexOf(QStringLiteral(" ["));
    if (label > 0 && value.endsWith(u']')) return value.left(label);
    return value;
}

// The roots are listed once, when the function is made, so volumes mounted later go unseen.
std::function<bool(const QString& folder)> OnDriveOf(const QString& folder) {
    QStringList roots = AvailableDriveRoots();
    QString drive = DriveRootOf(folder, roots);
    return [roots = std::move(roots), drive = std::move(drive)](const QString& other) {
        return DriveRootOf(other, roots) == drive;
    };
}
