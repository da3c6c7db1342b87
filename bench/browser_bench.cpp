// SPDX-License-Identifier: MIT
// The browser and the playlist on a large folder: listing it, adding all of it, and starting the
// main window.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include "ui/controls/file_list.h"
#include "ui/controls/folder_list.h"
#include "ui/controls/list_box.h"
#include "ui/frm_main.h"

namespace {

constexpr int kFolderSize = 20000;
constexpr int kMillion = 1000000;

// A folder of 20,000 files, their extensions taken in turn from the list.
QString MakeLargeFolder(const QString& name, const QStringList& extensions) {
    static QTemporaryDir root;
    const QString path = root.filePath(name);
    QDir().mkpath(path);
    for (int i = 0; i < kFolderSize; ++i) {
        QFile file(QStringLiteral("%1/Track %2 - some artist name.%3")
                       .arg(path)
                       .arg(i)
                       .arg(extensions.at(i % extensions.size())));
        file.open(QIODevice::WriteOnly);
    }
    return NativeFolderPath(path);
}

// A folder of 20,000 matching files, made once for all benchmarks of this run.
const QString& LargeFolder() {
    static const QString folder = MakeLargeFolder(QStringLiteral("music"), {QStringLiteral("mp3")});
    return folder;
}

// The same of today's music: every file is media, of eight types, only one of them of the six.
const QString& LargeFolderOfEveryType() {
    static const QString folder = MakeLargeFolder(
        QStringLiteral("albums"), QStringLiteral("flac ogg opus m4a mka mkv webm mp3").split(u' '));
    return folder;
}

void BM_ListFolderIntoFileList(benchmark::State& state) {
    const QString& folder = LargeFolder();
    FileList files(kMediaFilePatterns);
    for (auto _ : state) {
        files.setPath(folder);
        benchmark::DoNotOptimize(files.listCount());
        state.PauseTiming();
        files.setPath(QDir::tempPath());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListFolderIntoFileList)->Unit(benchmark::kMillisecond);

// What a change in the shown folder costs: the whole folder listed again, the selected name found
// (the pass ends on a worker past the window's share: waited for here).
void BM_RefreshLargeFolderKeepingSelection(benchmark::State& state) {
    FileList files(kMediaFilePatterns);
    files.setPath(LargeFolder());
    files.setListIndex(kFolderSize - 1);
    for (auto _ : state) {
        files.refresh();
        files.finishReading();
        benchmark::DoNotOptimize(files.listIndex());
    }
}
BENCHMARK(BM_RefreshLargeFolderKeepingSelection)->Unit(benchmark::kMillisecond);

void BM_AddAllOfLargeFolder(benchmark::State& state) {
    frmMain window;
    window.Dir1->setPath(LargeFolder());
    window.show();
    for (auto _ : state) {
        window.lblAddAll_Click();
        state.PauseTiming();
        window.lblDelAll_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddAllOfLargeFolder)->Unit(benchmark::kMillisecond);

// A bare pass over the folder: every name read, nothing kept. The floor of any listing of it.
double ReaddirSeconds(const QString& folder) {
    const auto start = std::chrono::steady_clock::now();
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    int names = 0;
    while (const dirent* entry = ::readdir(dir)) names += entry->d_name[0] != '.';
    ::closedir(dir);
    benchmark::DoNotOptimize(names);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Handles the window's events until the file list holds all `names` of the folder, calling
// `turned` after each pass of the event loop; false where it does not within a minute.
template <typename Turned>
bool ListedWhole(const frmMain& window, int names, Turned turned) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (window.File1->listCount() < names) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        turned();
    }
    return window.File1->listCount() == names;
}

// Browsing into the folder until the file list holds every name and both lists are painted;
// "x_readdir" is that time over a bare readdir of the same folder, measured in the same iterations.
// An iteration that ends with a name missing fails the run.
void BrowseIntoLargeFolder(benchmark::State& state, const QString& folder, bool allMedia) {
    frmMain window;
    window.show();
    QCoreApplication::processEvents();  // what the window takes after its first frame
    // The patterns of every type are built at their first use, which is not timed.
    window.File1->setAllMedia(allMedia);
    const QString elsewhere = QDir(folder).filePath(QStringLiteral(".."));
    double browsing = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.Dir1->setPath(folder);
        const bool whole = ListedWhole(window, kFolderSize, [] {});
        window.Dir1->repaint();
        window.File1->repaint();
        browsing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!whole) return state.SkipWithError("the file list did not hold every name");
        state.PauseTiming();
        floor += ReaddirSeconds(folder);
        window.Dir1->setPath(elsewhere);
        state.ResumeTiming();
    }
    state.counters["x_readdir"] = browsing / floor;
}

void BM_BrowseIntoLargeFolder(benchmark::State& state) {
    BrowseIntoLargeFolder(state, LargeFolder(), false);
}
BENCHMARK(BM_BrowseIntoLargeFolder)->Unit(benchmark::kMillisecond);

// A folder of a million matching files, made once for the run (it takes a while).
const QString& MillionFiles() {
    static QTemporaryDir root;
    static const QString folder = [] {
        const QString path = root.filePath(QStringLiteral("million"));
        QDir().mkpath(path);
        const QByteArray base = QFile::encodeName(path);
        for (int i = 0; i < kMillion; ++i) {
            const QByteArray name = base + "/Track " + QByteArray::number(i) + " - artist.mp3";
            ::close(::open(name.constData(), O_CREAT | O_WRONLY, 0644));
        }
        return NativeFolderPath(path);
    }();
    return folder;
}

// Browsing into a folder of a million files until both lists are filled and painted, the window's
// events handled as it lists, then out of it; "longest_frame_ms" is the longest the window went
// without handling them (the share of the pass read in the window, filling the lists from the
// worker's names, leaving the folder).
void BM_BrowseIntoMillionFiles(benchmark::State& state) {
    const QString& folder = MillionFiles();
    const QString elsewhere = QDir(folder).filePath(QStringLiteral(".."));
    frmMain window;
    window.show();
    double longest = 0;
    for (auto _ : state) {
        auto last = std::chrono::steady_clock::now();
        const auto turned = [&] {
            const auto now = std::chrono::steady_clock::now();
            longest =
                std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        window.Dir1->setPath(folder);
        if (!ListedWhole(window, kMillion, turned))
            return state.SkipWithError("the file list did not hold every name");
        QCoreApplication::processEvents();  // the filled lists painted
        turned();
        // Leaving it drops a million names.
        window.Dir1->setPath(elsewhere);
        QCoreApplication::processEvents();
        turned();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_BrowseIntoMillionFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Все медиафайлы" on, in a folder whose 20,000 files are all media of eight types.
void BM_BrowseIntoLargeFolderAllMedia(benchmark::State& state) {
    BrowseIntoLargeFolder(state, LargeFolderOfEveryType(), true);
}
BENCHMARK(BM_BrowseIntoLargeFolderAllMedia)->Unit(benchmark::kMillisecond);

void BM_CreateAndLoadMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        frmMain window;
        benchmark::DoNotOptimize(window.lstPL);
    }
}
BENCHMARK(BM_CreateAndLoadMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
