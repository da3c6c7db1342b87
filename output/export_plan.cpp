// SPDX-License-Identifier: MIT
#include "output/export_plan.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include "output/export_names.h"
#include "playlist/entry_path.h"
#include "playlist/regular_file.h"

namespace {

// The last part of a folder's path, whichever separator it uses; empty for a drive's root.
QStringView LastFolderName(QStringView folder) {
    while (!folder.isEmpty() && (folder.back() == u'/' || folder.back() == u'\\')) folder.chop(1);
    // With no separator, lastIndexOf gives -1 for both, so the whole text is the name. "C:\Music\"
    // is chopped to "C:\Music", the separator is at 2 and the name is "Music". "C:\" leaves "C:",
    // which is dropped as a drive.
    const qsizetype separator = std::max(folder.lastIndexOf(u'/'), folder.lastIndexOf(u'\\'));
    const QStringView name = folder.sliced(separator + 1);
    return name.endsWith(u':') ? QStringView() : name;  // "C:" is a drive
}

// Hands out names within one folder of the export, each once, case ignored.
class NameRegister {
public:
    // Numbers always start again from the name as given, not from the last try: a third "a.mp3"
    // finds "a.mp3" and "a (2).mp3" taken and gets "a (3).mp3". Keys are case-folded, so "A.MP3"
    // counts as taken by "a.mp3".
    QString take(const QString& portableName) {
        QString name = portableName;
        for (int number = 2; taken_.contains(PortableNameKey(name)); ++number)
            name = NumberedPortableName(portableName, number);
        taken_.insert(PortableNameKey(name));
        return name;
    }

private:
    QSet<QString> taken_;
};

// The same path, however it is spelled: "a//b/./c.mp3" is "a/b/c.mp3", and on Windows any case.
QString PathKey(const QString& path) {
#ifdef Q_OS_WIN
    return QDir::cleanPath(path).toCaseFolded();
#else
    return QDir::cleanPath(path);
#endif
}

}  // namespace

ExportPlan PlanExport(const PlaylistEntries& entries, ExportLayout layout) {
    ExportPlan plan;
    plan.entries = entries;
    plan.fileOfEntry.reserve(entries.size());
    QHash<QString, qsizetype> fileOfSource;
    QSet<QString> missing;
    NameRegister subFolders;
    QHash<QString, QString> subFolderOfSource;  // the source folder's key -> its sub-folder
    QHash<QString, NameRegister> namesInSubFolder;
    for (const PlaylistEntry& entry : entries) {
        if (ShapeOfEntry(entry.folder) == EntryShape::Address) {
            plan.fileOfEntry.append(kNoFile);
            continue;
        }
        // Entries that spell one file differently share one ExportFile, which is copied once; the
        // first entry's spelling becomes its source.
        const QString key = PathKey(EntryPath(entry));
        if (const auto known = fileOfSource.constFind(key); known != fileOfSource.cend()) {
            plan.fileOfEntry.append(*known);
            continue;
        }
        const QString path = EntryPath(entry);
        const std::optional<qint64> size = RegularFileSize(path);
        // A file that isn't there goes into `missing` once per key, however many entries name it,
        // and is not put in fileOfSource.
        if (!size) {
            plan.fileOfEntry.append(kNoFile);
            if (!missing.contains(key)) plan.missing.append(path);
            missing.insert(key);
            continue;
        }
        QString subFolder;
        // Each source folder gets its sub-folder once, at its first file. A drive's root gets
        // none, so its files go straight into the export folder. Two source folders of one name
        // become "Album" and "Album (2)".
        if (layout == ExportLayout::FolderPerSource) {
            const QString folderKey = PathKey(entry.folder);
            auto known = subFolderOfSource.find(folderKey);
            if (known == subFolderOfSource.end()) {
                const QStringView name = LastFolderName(entry.folder);
                known = subFolderOfSource.insert(
                    folderKey, name.isEmpty() ? QString() : subFolders.take(PortableName(name)));
            }
            subFolder = *known;
        }
        // There is one register per sub-folder, keyed case-folded like the names; the empty key is
        // the export folder itself, which a Flat layout uses for every file.
        const QString name =
            namesInSubFolder[PortableNameKey(subFolder)].take(PortableName(entry.fileName));
        // The index is taken before the append, so it is that of the file appended next.
        fileOfSource.insert(key, plan.files.size());
        plan.fileOfEntry.append(plan.files.size());
        plan.files.append({path, subFolder.isEmpty() ? name : subFolder + u'/' + name, *size});
        plan.totalBytes += *size;
    }
    return plan;
}

PlaylistEntries ExportedEntries(const ExportPlan& plan, const QString& exportFolder,
                                const QList<bool>& present) {
    PlaylistEntries exported;
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        const PlaylistEntry& entry = plan.entries[i];
        const qsizetype file = plan.fileOfEntry[i];
        if (file == kNoFile) {
            if (ShapeOfEntry(entry.folder) == EntryShape::Address) exported.append(entry);
            continue;
        }
        // `value` gives false past the end of `present`, so a file the copying never reported is
        // left out like one that failed.
        if (!present.value(file)) continue;
        const SplitPath split =
            SplitEntryPath(QDir::toNativeSeparators(exportFolder + u'/' + plan.files[file].target));
        exported.append({split.folder, split.fileName, entry.title, entry.seconds});
    }
    return exported;
}
