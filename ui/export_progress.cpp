// SPDX-License-Identifier: MIT
#include "ui/export_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QMutex>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

#include "ui/read_progress.h"

namespace {

// What the worker last reported, read by the window on its timer.
struct SharedProgress {
    // Guards `where` and `run`, which the worker writes while the window's timer and the final
    // return read them; `stop` is atomic, so the worker polls it without the lock.
    QMutex mutex;
    ExportProgress where;
    ExportRun run;
    std::atomic_bool stop = false;
};

// The progress window copies the worker's last report this often: ten times a second, however
// often the worker reports.
constexpr int kRefreshMs = 100;
// The bar counts in KiB, as an int can't hold the bytes of a large export.
constexpr qint64 kBarUnit = 1024;

// One decimal in 1024-based units, so 12.5 MiB is shown as 12,5 МБ in a Russian locale.
QString SizeText(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

QString ExportProgressText(const ExportProgress& where) {
    return QCoreApplication::translate("ExportProgress", "Файл %1 из %2: %3\n%4 из %5")
        .arg(where.file)
        .arg(where.files)
        .arg(where.target, SizeText(where.bytesDone), SizeText(where.bytesTotal));
}

ExportRun ExportWithProgress(QWidget* parent, const PlaylistEntries& entries, ExportLayout layout,
                             const QString& folder) {
    // The lambda captures the entries, layout and folder by value, so the worker thread works on
    // its own copies and not on the caller's.
    return RunExportWithProgress(
        parent, [entries, layout, folder](const std::atomic_bool& stop,
                                          const ExportProgressSink& progress) {
            ExportRun run;
            run.plan = PlanExport(entries, layout);
            run.copying = CopyExportFiles(run.plan, folder, stop, progress);
            return run;
        });
}

ExportRun RunExportWithProgress(QWidget* parent, ExportWork work) {
    // Shared with the worker; the call waits for it to end, but the window may be gone by then.
    auto shared = std::make_shared<SharedProgress>();
    // The thread's lambda holds a share of the state. The sink overwrites the last report under
    // the lock, so the timer always reads a whole report. The result is stored under the same lock
    // once the work ends.
    QThread* worker = QThread::create([shared, work = std::move(work)] {
        ExportRun run = work(shared->stop, [&shared](const ExportProgress& where) {
            const QMutexLocker lock(&shared->mutex);
            shared->where = where;
        });
        const QMutexLocker lock(&shared->mutex);
        shared->run = std::move(run);
    });
    // It waits for whichever comes first, the worker's end or the blink. User input is held back
    // meanwhile, while painting goes on.
    QEventLoop untilOver;
    QObject::connect(worker, &QThread::finished, &untilOver, &QEventLoop::quit);
    QTimer::singleShot(kProgressBlinkMs, &untilOver, &QEventLoop::quit);
    worker->start();
    untilOver.exec(QEventLoop::ExcludeUserInputEvents);

    // Only an export that outlasts the blink gets a window; a short one returns without it.
    if (!worker->isFinished()) {
        // A range of 0 to 0 shows a busy bar until the first report with files sets a maximum.
        QProgressDialog progress(QString(), QCoreApplication::translate("ExportProgress", "Отмена"),
                                 0, 0, parent);
        progress.setWindowTitle(QCoreApplication::translate("ExportProgress", "Экспорт с музыкой"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        // Without these, reaching the maximum would reset or hide the dialog and end exec while
        // the worker is still writing. The lines below would then take that for a cancel.
        progress.setAutoReset(false);
        progress.setAutoClose(false);
        QTimer refresh;
        QObject::connect(&refresh, &QTimer::timeout, &progress, [&progress, shared] {
            ExportProgress where;
            {
                const QMutexLocker lock(&shared->mutex);
                where = shared->where;
            }
            if (where.files == 0) return;  // still looking at what is there
            // For example, bytesTotal 314572800 gives a maximum of 307200 KiB. A total under 1 KiB
            // still gives 1, because a maximum of 0 would turn the bar back into a busy indicator.
            progress.setMaximum(int(qMax<qint64>(where.bytesTotal / kBarUnit, 1)));
            progress.setValue(int(where.bytesDone / kBarUnit));
            SetPlainLabelText(progress, ExportProgressText(where));
        });
        refresh.start(kRefreshMs);
        SetPlainLabelText(
            progress, QCoreApplication::translate("ExportProgress", "Подготовка к копированию..."));
        QObject::connect(worker, &QThread::finished, &progress, &QProgressDialog::accept);
        // The worker may have finished before the connect above, so its finished signal would
        // never reach accept and exec would not return.
        if (!worker->isFinished()) progress.exec();
        if (!worker->isFinished()) shared->stop = true;  // "Отмена", or the window closed
        // The worker ends within one piece, its temporary file removed.
        if (!worker->isFinished()) untilOver.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // QThread::finished is emitted before the thread has quite ended, so wait() is needed before
    // the delete.
    worker->wait();
    delete worker;
    const QMutexLocker lock(&shared->mutex);
    return std::move(shared->run);
}
