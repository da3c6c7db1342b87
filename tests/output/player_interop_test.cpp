// SPDX-License-Identifier: MIT
// Real players judge the playlists the program writes: the tricky names as real sound files, saved
// in every type and every way the program saves, are read by each player that reads the type, and
// each entry must name its own file. A player that isn't installed is skipped, by name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "output/export_copy.h"
#include "output/export_plan.h"
#include "output/export_playlist.h"
#include "output/playlist_file.h"
#include "output/playlist_text.h"
#include "output/portable_folders.h"
#include "platform/media_tags.h"
#include "playlist/file_name_codec.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_type_names.h"
#include "tests/support/tricky_names.h"

namespace {

// What a player read from a playlist: each entry as the URI or path it would open, or why it
// could not run.
struct PlayerReading {
    QList<QByteArray> entries;
    QString failure;
};

struct Player {
    const char* name;
    QList<PlaylistType> types;  // the playlist types it reads
    // Why it can't run here, or nothing.
    std::optional<QString> (*absence)();
    PlayerReading (*read)(const QString& playlist);
};

// Runs the program to its end and gives its standard output, split at NUL bytes.
PlayerReading RunToEnd(QProcess& process, const QString& program, const QStringList& arguments,
                       std::initializer_list<int> exitCodesOfSuccess = {0}) {
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {{}, program + " did not end: " + process.errorString()};
    }
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit ||
        std::ranges::find(exitCodesOfSuccess, process.exitCode()) == exitCodesOfSuccess.end())
        return {{},
                program + " failed: " + QString::fromLocal8Bit(output) +
                    QString::fromLocal8Bit(process.readAllStandardError())};
    QList<QByteArray> entries = output.split('\0');
    entries.removeLast();  // after the last NUL
    return {entries, {}};
}

// totem-pl-parser, the reader of GNOME's players (Totem, Rhythmbox), through its Python binding.
constexpr int kSkipped = 77;
std::optional<QString> TotemAbsence() {
    QProcess probe;
    probe.start(QStringLiteral(TOTEM_PLAYLIST_ENTRIES), {QStringLiteral("--check")});
    if (!probe.waitForFinished(60000)) return probe.errorString();
    if (probe.exitCode() == kSkipped)
        return QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    return std::nullopt;
}
PlayerReading TotemRead(const QString& playlist) {
    QProcess process;
    return RunToEnd(process, QStringLiteral(TOTEM_PLAYLIST_ENTRIES), {playlist});
}

// mpv opens each entry in turn; a script of its own records each file it opened. No configuration
// of the machine's is read, and no sound or picture is made.
std::optional<QString> MpvAbsence() {
    if (QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty())
        return QStringLiteral("no mpv on the PATH (apt-get install mpv)");
    return std::nullopt;
}
PlayerReading MpvRead(const QString& playlist) {
    QTemporaryFile opened(TestWorkFolder() + QStringLiteral("/mpv-opened-XXXXXX"));
    if (!opened.open()) return {{}, QStringLiteral("no file for mpv's record")};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LYRANTEL_OPENED_FILES"), opened.fileName());
    process.setProcessEnvironment(environment);
    PlayerReading reading = RunToEnd(
        process, QStringLiteral("mpv"),
        {QStringLiteral("--no-config"), QStringLiteral("--idle=no"), QStringLiteral("--ao=null"),
         QStringLiteral("--vo=null"), QStringLiteral("--really-quiet"),
         QStringLiteral("--script=" MPV_OPENED_FILES), QStringLiteral("--playlist=") + playlist},
        // mpv ends with 2 where no entry could be played and 3 where some could not: those are
        // named as missed.
        {0, 2, 3});
    if (!reading.failure.isEmpty()) return reading;
    reading.entries = opened.readAll().split('\0');
    reading.entries.removeLast();
    return reading;
}

const Player kPlayers[] = {
    {"totem-pl-parser",
     {PlaylistType::M3U, PlaylistType::PLS, PlaylistType::WPL, PlaylistType::XSPF},
     TotemAbsence,
     TotemRead},
    {"mpv", {PlaylistType::M3U, PlaylistType::PLS}, MpvAbsence, MpvRead},
};

// The ways the program saves: plain, as sent to a player, with tags, and for moving with the
// playlist in the music's folder, beside it, above it and in a folder reached through a link
// (read from the link's path and from the real one). XSPF has no save for moving: that save writes
// the type selector's types.
struct SaveKind {
    const char* name;
    PlaylistTarget target;
    bool withTags;
    std::optional<const char*> movingTo;  // the playlist's folder under the root
    bool throughLink = false;             // that folder a link to "Deep/a/b/c"
};
const SaveKind kSaveKinds[] = {
    {"plain", PlaylistTarget::SaveFile, false, std::nullopt},
    {"sent to a player", PlaylistTarget::Player, false, std::nullopt},
    {"with tags", PlaylistTarget::SaveFile, true, std::nullopt},
    {"for moving, in the music folder", PlaylistTarget::SaveFile, false, "Music"},
    {"for moving, beside it", PlaylistTarget::SaveFile, false, "Lists"},
    {"for moving, above it", PlaylistTarget::SaveFile, false, ""},
    {"for moving, into a linked folder", PlaylistTarget::SaveFile, false, "Linked", true},
};

// A second of silence as a WAV file (8 kHz, 8 bits, mono): every player opens it, whatever its
// name says, and its length is read from it.
QByteArray SilentWav() {
    constexpr quint32 kRate = 8000;
    QByteArray wav;
    const auto append32 = [&wav](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    const auto append16 = [&wav](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    };
    wav += "RIFF";
    append32(36 + kRate);
    wav += "WAVEfmt ";
    append32(16);
    append16(1);  // PCM
    append16(1);  // mono
    append32(kRate);
    append32(kRate);  // bytes per second
    append16(1);      // bytes per frame
    append16(8);      // bits per sample
    wav += "data";
    append32(kRate);
    wav += QByteArray(kRate, char(0x80));
    return wav;
}

// The file whose name ends in a blank becomes a tagged MP3, made by sox: the save with tags reads
// its tags by its content, whatever its name ends with. Returns its index among the entries.
qsizetype MakeBlankEndedFileATaggedMp3(const PlaylistEntries& entries) {
    const auto blankEnded =
        std::find_if(entries.begin(), entries.end(),
                     [](const PlaylistEntry& e) { return e.fileName.endsWith(u' '); });
    EXPECT_NE(blankEnded, entries.end());
    if (blankEnded == entries.end()) return -1;
    const QString mp3 = WorkPath(QStringLiteral("tagged.mp3"));
    QProcess sox;
    sox.start(QStringLiteral("sox"), {"-n", "-r", "8000", "-c", "1", "--comment", "Title=Quiet",
                                      "--comment", "Artist=Nobody", mp3, "trim", "0", "1"});
    EXPECT_TRUE(sox.waitForFinished(20000) && sox.exitCode() == 0)
        << "sox made no MP3: " << sox.readAllStandardError().toStdString();
    const QString path = EntryPath(*blankEnded);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(mp3, path));
    return blankEnded - entries.begin();
}

// The file an entry of a player names: a file URI's path decoded to its bytes, a path as it is.
std::optional<std::pair<dev_t, ino_t>> FileOf(QByteArray entry) {
    if (entry.startsWith("file://localhost/")) entry.remove(0, 16);
    if (entry.startsWith("file:///")) entry = QByteArray::fromPercentEncoding(entry.mid(7));
    struct stat status {};
    if (::stat(entry.constData(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// A name as a failure message shows it, its line feed escaped.
QString Shown(const PlaylistEntry& entry) {
    QString name = QDir(entry.folder).dirName() + u'/' + entry.fileName;
    return u'"' + name.replace(u'\n', QStringLiteral("\\n")) + u'"';
}

void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

class PlayerInterop : public testing::TestWithParam<Player> {};

TEST_P(PlayerInterop, FindsEveryNameTheProgramWrites) {
    const Player& player = GetParam();
    if (const std::optional<QString> absence = player.absence())
        GTEST_SKIP() << player.name << " is not installed here: " << absence->toStdString();

    const QString root = WorkPath(QStringLiteral("root"));
    const PlaylistEntries entries = MakeTrickyFiles(root, SilentWav());
    const qsizetype tagged = MakeBlankEndedFileATaggedMp3(entries);
    std::map<std::pair<dev_t, ino_t>, qsizetype> indexOfFile;
    for (qsizetype i = 0; i < entries.size(); ++i)
        indexOfFile[*FileOf(EncodeFileName(EntryPath(entries[i])))] = i;
    const auto sameDrive = [](const QString&) { return true; };

    for (const PlaylistType type : player.types) {
        for (const SaveKind& kind : kSaveKinds) {
            if (kind.movingTo && type == PlaylistType::XSPF) continue;
            const QString folder = root + u'/' + QString::fromUtf8(kind.movingTo.value_or("Lists"));
            const QString realFolder =
                kind.throughLink ? root + QStringLiteral("/Deep/a/b/c") : folder;
            QDir().mkpath(realFolder);
            if (kind.throughLink && !QFileInfo(folder).isSymLink()) {
                ASSERT_TRUE(QFile::link(realFolder, folder));
            }
            PlaylistEntries saved = entries;
            if (kind.withTags) {
                for (PlaylistEntry& entry : saved) entry = EntryWithTags(entry);
                if (tagged >= 0) {
                    EXPECT_EQ(saved[tagged].title, u"Nobody - Quiet");
                }
            }
            if (kind.movingTo) saved = EntriesRelativeTo(saved, folder, type, sameDrive, u'/');
            QString text;
            AppendPlaylistLines(text, type, kind.target, saved, QStringLiteral("Tricky"), u'/');
            const QString playlist = folder + QStringLiteral("/tricky.") + PlaylistExtension(type);
            ASSERT_EQ(WritePlaylistFile(playlist, text).status,
                      PlaylistFileResult::Status::Written);

            QStringList readFrom = {playlist};
            if (kind.throughLink)
                readFrom << realFolder + QStringLiteral("/tricky.") + PlaylistExtension(type);
            for (const QString& opened : readFrom) {
                const PlayerReading reading = player.read(opened);
                const std::string where = std::string(player.name) + ", " + NameOf(type) + ", " +
                                          kind.name + ", read from " + opened.toStdString();
                ASSERT_TRUE(reading.failure.isEmpty())
                    << where << ": " << reading.failure.toStdString();
                // Each entry names its own file, in the playlist's order; the names no entry found
                // and the entries that name none of the files are shown.
                QList<qsizetype> order;
                QStringList strangers;
                for (const QByteArray& entry : reading.entries) {
                    const std::optional<std::pair<dev_t, ino_t>> file = FileOf(entry);
                    if (file && indexOfFile.contains(*file))
                        order.append(indexOfFile[*file]);
                    else
                        strangers.append(
                            QString::fromUtf8(entry).replace(u'\n', QStringLiteral("\\n")));
                }
                QStringList missed;
                QList<qsizetype> expected;
                for (qsizetype i = 0; i < entries.size(); ++i) {
                    expected.append(i);
                    if (!order.contains(i)) missed.append(Shown(entries[i]));
                }
                EXPECT_EQ(order, expected)
                    << where << ": found " << entries.size() - missed.size() << " of "
                    << entries.size() << "\n  missed: " << missed.join(u", ").toStdString()
                    << "\n  entries naming none of the files: "
                    << strangers.join(u", ").toStdString() << "\n  the playlist:\n"
                    << text.toStdString();
            }
        }
    }
}

// Each player reads the playlists exported into the folder with the tricky names, in each type it
// reads, and each entry names the copy of its own file.
void ExpectPlayersFindEveryExportedFile(const QString& exportFolder) {
    const PlaylistEntries entries =
        MakeTrickyFiles(WorkPath(QStringLiteral("sources")), SilentWav());
    const ExportPlan plan = PlanExport(entries, ExportLayout::FolderPerSource);
    ASSERT_TRUE(plan.missing.isEmpty());
    const std::atomic_bool never = false;
    for (const Player& player : kPlayers) {
        if (const std::optional<QString> absence = player.absence()) {
            std::cout << player.name << " is not installed here: " << absence->toStdString()
                      << '\n';
            continue;
        }
        for (const PlaylistType type : player.types) {
            // The second type and player find the copies there already.
            const ExportCopyResult copying = CopyExportFiles(plan, exportFolder, never);
            ASSERT_TRUE(copying.failures.isEmpty()) << copying.failures.join(u'\n').toStdString();
            const ExportedPlaylist written =
                WriteExportedPlaylist(plan, copying, exportFolder, type, QStringLiteral("Tricky"));
            ASSERT_EQ(written.result.status, PlaylistFileResult::Status::Written);
            std::map<std::pair<dev_t, ino_t>, qsizetype> indexOfFile;
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const QString copy = exportFolder + u'/' + plan.files[plan.fileOfEntry[i]].target;
                indexOfFile[*FileOf(EncodeFileName(copy))] = i;
            }
            const PlayerReading reading = player.read(written.path);
            const std::string where = std::string(player.name) + ", " + NameOf(type);
            ASSERT_TRUE(reading.failure.isEmpty())
                << where << ": " << reading.failure.toStdString();
            QList<qsizetype> order;
            for (const QByteArray& entry : reading.entries) {
                const std::optional<std::pair<dev_t, ino_t>> file = FileOf(entry);
                order.append(file && indexOfFile.contains(*file) ? indexOfFile[*file] : -1);
            }
            QList<qsizetype> expected;
            for (qsizetype i = 0; i < entries.size(); ++i) expected.append(i);
            EXPECT_EQ(order, expected) << where << "\n" << ReadBytes(written.path).toStdString();
        }
    }
}

TEST(ExportInterop, PlayersFindEveryExportedFile) {
    ExpectPlayersFindEveryExportedFile(WorkPath(QStringLiteral("stick")));
}

// The same on a real FAT file system: an image made by mkfs.fat, mounted in a mount namespace of
// this test's own, where this test runs again (the mount goes with that process).
TEST(ExportInterop, PlayersFindEveryFileExportedToFat) {
    if (const QByteArray mounted = qgetenv("LYRANTEL_FAT_MOUNT"); !mounted.isEmpty()) {
        ExpectPlayersFindEveryExportedFile(QString::fromLocal8Bit(mounted));
        return;
    }
    const QString mkfs =
        QStandardPaths::findExecutable(QStringLiteral("mkfs.fat"), {"/sbin", "/usr/sbin"});
    if (mkfs.isEmpty()) GTEST_SKIP() << "no mkfs.fat here (apt-get install dosfstools)";
    const QString image = WorkPath(QStringLiteral("fat.img"));
    const QString mount = WorkPath(QStringLiteral("fat"));
    QDir().mkpath(mount);
    QProcess make;
    make.start(mkfs, {QStringLiteral("-C"), image, QStringLiteral("32768")});
    ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0)
        << make.readAllStandardError().toStdString();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -o loop,utf8 \"$1\" \"$2\" || exit 77; "
                                "LYRANTEL_FAT_MOUNT=\"$2\" \"$0\" "
                                "--gtest_filter=ExportInterop.PlayersFindEveryFileExportedToFat; "
                                "status=$?; umount \"$2\"; exit $status"),
                 QCoreApplication::applicationFilePath(), image, mount});
    ASSERT_TRUE(child.waitForFinished(300000));
    const std::string output = child.readAll().toStdString();
    if (child.exitCode() == 77) GTEST_SKIP() << "a FAT image can't be mounted here: " << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
}

INSTANTIATE_TEST_SUITE_P(Players, PlayerInterop, testing::ValuesIn(kPlayers),
                         [](const testing::TestParamInfo<Player>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
