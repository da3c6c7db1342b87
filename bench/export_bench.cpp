// SPDX-License-Identifier: MIT
// Exporting a playlist with its music: 1,000 files of 1 MB copied into an empty folder, against
// cp of the same files into another folder of the same file system; and the longest the window
// goes without handling its events while the export's progress window runs.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>

#include "output/export_copy.h"
#include "output/export_plan.h"
#include "ui/export_progress.h"
#include "ui/frm_main.h"

namespace {

constexpr int kFiles = 1000;
constexpr qsizetype kFileBytes = qsizetype{1} << 20;

struct Sources {
    QTemporaryDir root;
    PlaylistEntries entries;
    QString folder;
};

// The files, made once for the run, and read once so that both copies find them in memory.
const Sources& ThousandFiles() {
    static Sources sources = [] {
        Sources made;
        made.folder = made.root.filePath(QStringLiteral("Artist - Album"));
        QDir().mkpath(made.folder);
        QByteArray bytes(kFileBytes, Qt::Uninitialized);
        for (int i = 0; i < kFiles; ++i) {
            std::fill(bytes.begin(), bytes.end(), char(i));
            const QString name = QStringLiteral("%1 Track.mp3").arg(i, 4, 10, QLatin1Char('0'));
            QFile file(made.folder + u'/' + name);
            if (file.open(QIODevice::WriteOnly)) file.write(bytes);
            made.entries.append({made.folder, name, {}, {}});
        }
        return made;
    }();
    return sources;
}

// A folder beside the sources, empty.
QString EmptyFolder(const QString& name) {
    QDir folder(ThousandFiles().root.filePath(name));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    return folder.path();
}

double CpMilliseconds() {
    const QString target = EmptyFolder(QStringLiteral("cp"));
    QElapsedTimer timer;
    timer.start();
    QProcess cp;
    cp.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp \"$0\"/* \"$1\""),
                                    ThousandFiles().folder, target});
    cp.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The export's copying of every file into an empty folder, its playlist aside (a few KB); x_cp is
// its time over cp's of the same files, measured in turn in each iteration.
void BM_ExportThousandFiles(benchmark::State& state) {
    const ExportPlan plan = PlanExport(ThousandFiles().entries, ExportLayout::FolderPerSource);
    const std::atomic_bool never = false;
    double exportMs = 0;
    double cpMs = 0;
    for (auto _ : state) {
        const QString target = EmptyFolder(QStringLiteral("export"));
        QElapsedTimer timer;
        timer.start();
        const ExportCopyResult result = CopyExportFiles(plan, target, never);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (result.copied != kFiles || !result.failures.isEmpty())
            return state.SkipWithError("not every file was copied");
        state.SetIterationTime(ms / 1e3);
        exportMs += ms;
        cpMs += CpMilliseconds();
    }
    state.counters["x_cp"] = exportMs / cpMs;
}
BENCHMARK(BM_ExportThousandFiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same from the window, its progress window shown; longest_frame_ms is the longest the
// window's thread went without handling its events.
void BM_ExportThousandFilesFromWindow(benchmark::State& state) {
    frmMain window;
    window.show();
    double longest = 0;
    for (auto _ : state) {
        const QString target = EmptyFolder(QStringLiteral("export"));
        auto last = std::chrono::steady_clock::now();
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const auto now = std::chrono::steady_clock::now();
            longest =
                std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        });
        beat.start(1);
        const ExportRun run = ExportWithProgress(&window, ThousandFiles().entries,
                                                 ExportLayout::FolderPerSource, target);
        if (run.copying.copied != kFiles) return state.SkipWithError("not every file was copied");
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_ExportThousandFilesFromWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
