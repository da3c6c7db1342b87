// SPDX-License-Identifier: MIT
// Start-up as the user sees it: a whole process, from its start to its window mapped on the X
// display, for the program and for a plain Qt window with text of the same size. Needs an X display
// (tools/bench.sh runs this under xvfb-run); each start gets empty settings and a private runtime
// folder, so no running copy takes the arguments over.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Sees every top-level window the X server maps.
class MapWatcher {
public:
    MapWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    bool connected() const { return !xcb_connection_has_error(connection_); }

    // Forgets what happened so far, such as the windows of an earlier start.
    void drain() {
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }

    // Waits for the next map of a top-level window; false when the display closed.
    bool waitForMap() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            free(event);
            if (mapped) return true;
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
};

// What one start is given: its command line, the folder it starts in and its settings file.
struct Start {
    QString program{};
    QStringList arguments{};
    QString workingFolder{};  // a fresh empty folder when empty
    QByteArray settings{};    // the program's settings file; none when empty
};

// Starts the program in a private home (empty settings unless given, a private runtime folder, so
// no running copy takes the arguments over) until its window is mapped, then ends it. The seconds
// to the map, or a negative value when the window never showed.
double SecondsToWindow(MapWatcher& watcher, const Start& start) {
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!start.settings.isEmpty()) {
        QDir(home.path()).mkpath(QStringLiteral("config/Lyrantel"));
        QFile settings(home.filePath(QStringLiteral("config/Lyrantel/Lyrantel.conf")));
        if (!settings.open(QIODevice::WriteOnly) || settings.write(start.settings) < 0) return -1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // The user's own folders may be named by these; the program must see none of them.
    for (const char* folder : {"CONFIG", "DATA", "CACHE", "STATE"}) {
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(folder)),
                           home.filePath(QString::fromLatin1(folder).toLower()));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(start.workingFolder.isEmpty() ? home.path() : start.workingFolder);
    watcher.drain();

    QElapsedTimer timer;
    timer.start();
    process.start(start.program, start.arguments);
    const bool mapped = process.waitForStarted() && watcher.waitForMap();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    process.kill();
    process.waitForFinished();
    return mapped ? seconds : -1;
}

MapWatcher& Watcher() {
    // One connection for every run: it sees every map from its start on.
    static MapWatcher watcher;
    return watcher;
}

// The program's starts, timed as the figure, each right after a start of the floor window with the
// same folders: "x_floor" is the program's time over the floor's, so that a busy machine slows
// both alike.
void StartupOverFloor(benchmark::State& state, Start start) {
    if (!Watcher().connected()) return state.SkipWithError("no X display: run under xvfb-run");
    Start floor = start;
    floor.program = QStringLiteral(FLOOR_WINDOW_EXECUTABLE);
    floor.arguments.clear();
    start.program = QStringLiteral(LYRANTEL_EXECUTABLE);
    double floorSeconds = 0;
    double programSeconds = 0;
    for (auto _ : state) {
        const double floorStart = SecondsToWindow(Watcher(), floor);
        const double programStart = SecondsToWindow(Watcher(), start);
        if (floorStart < 0 || programStart < 0) return state.SkipWithError("a window never showed");
        floorSeconds += floorStart;
        programSeconds += programStart;
        state.SetIterationTime(programStart);
    }
    state.counters["x_floor"] = programSeconds / floorSeconds;
    state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1e3 / state.iterations());
}

// A folder of `count` empty media files, made once per run.
QString FolderOfFiles(QTemporaryDir& folder, int count) {
    for (int i = 0; i < count; ++i) {
        QFile file(folder.filePath(QStringLiteral("Track %1 - some artist name.mp3").arg(i)));
        if (!file.open(QIODevice::WriteOnly)) return {};
    }
    return folder.path();
}

QByteArray SettingsShowing(const QString& folder) {
    return QStringLiteral("[Settings]\nPath_10=%1\nDrive_10=/\n").arg(folder).toUtf8();
}

// Nothing stored, started in an empty folder: the root folder is shown.
void BM_StartupOverFloorInEmptyFolder(benchmark::State& state) {
    StartupOverFloor(state, {});
}
BENCHMARK(BM_StartupOverFloorInEmptyFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

// The last folder browsed, restored, holds 20,000 media files.
void BM_StartupOverFloorRestoredTo20000Files(benchmark::State& state) {
    static QTemporaryDir folder;
    static const QString files = FolderOfFiles(folder, 20000);
    if (files.isEmpty()) return state.SkipWithError("cannot make the files");
    StartupOverFloor(state, {.settings = SettingsShowing(files)});
}
BENCHMARK(BM_StartupOverFloorRestoredTo20000Files)->UseManualTime()->Unit(benchmark::kMillisecond);

// Started from a folder of 200,000 files with an empty folder restored: the working folder is not
// the one shown, so it must cost nothing.
void BM_StartupOverFloorFromHugeWorkingFolder(benchmark::State& state) {
    static QTemporaryDir folder;
    static const QString files = FolderOfFiles(folder, 200000);
    static const QTemporaryDir empty;
    if (files.isEmpty()) return state.SkipWithError("cannot make the files");
    StartupOverFloor(state, {.workingFolder = files, .settings = SettingsShowing(empty.path())});
}
BENCHMARK(BM_StartupOverFloorFromHugeWorkingFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

// The largest playlist the program takes, handed over on the command line.
void BM_StartToWindowWithFullPlaylist(benchmark::State& state) {
    if (!Watcher().connected()) return state.SkipWithError("no X display: run under xvfb-run");
    QTemporaryDir folder;
    const QString playlist = folder.filePath(QStringLiteral("full.m3u"));
    QFile file(playlist);
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the playlist");
    for (int i = 0; i < 32767; ++i)
        file.write(QStringLiteral("/music/track%1.mp3\n").arg(i).toUtf8());
    file.close();
    const Start start{QStringLiteral(LYRANTEL_EXECUTABLE), {playlist}};
    for (auto _ : state) {
        const double seconds = SecondsToWindow(Watcher(), start);
        if (seconds < 0) return state.SkipWithError("the window never showed");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToWindowWithFullPlaylist)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
