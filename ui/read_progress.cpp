// SPDX-License-Identifier: MIT
#include "ui/read_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {

// deleteLater runs once the thread has finished and turns the QPointer null, so a null pointer
// also means the work is over.
bool IsOver(const QPointer<QThread>& worker) {
    return worker.isNull() || worker->isFinished();
}

}  // namespace

void SetPlainLabelText(QProgressDialog& progress, const QString& text) {
    // The dialog's current label is replaced only when it isn't already plain text, and the dialog
    // takes ownership of the new label.
    if (progress.findChild<QLabel*>()->textFormat() != Qt::PlainText) {
        auto* label = new QLabel(&progress);
        label->setTextFormat(Qt::PlainText);
        progress.setLabel(label);
    }
    progress.setLabelText(text);
}

std::optional<ReadResult> ReadWithProgress(QWidget* parent, const QString& label,
                                           std::function<ReadResult(const ReadStop& stop)> read) {
    // Shared with the worker, which may outlive this call when the user gives up.
    auto result = std::make_shared<std::optional<ReadResult>>();
    auto givenUp = std::make_shared<std::atomic_bool>(false);
    // The worker touches only the shared result and the shared flag, so it needs nothing from this
    // stack frame.
    const bool finished = RunWithProgress(parent, label, [result, givenUp, read = std::move(read)] {
        *result = read([givenUp] { return givenUp->load(std::memory_order_relaxed); });
    });
    if (!finished) {
        // This tells a read that is still running to stop. Its result lands in the shared optional
        // and is dropped with it.
        givenUp->store(true, std::memory_order_relaxed);
        return std::nullopt;
    }
    return std::move(*result);
}

bool RunWithProgress(QWidget* parent, const QString& label, std::function<void()> work) {
    QPointer<QThread> worker = QThread::create(std::move(work));
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);

    QEventLoop blink;
    QObject::connect(worker, &QThread::finished, &blink, &QEventLoop::quit);
    // The short loop ends when the work finishes or after kProgressBlinkMs, whichever comes first.
    // Excluding user input keeps clicks from reaching the window meanwhile.
    QTimer::singleShot(kProgressBlinkMs, &blink, &QEventLoop::quit);
    worker->start();
    blink.exec(QEventLoop::ExcludeUserInputEvents);

    if (!IsOver(worker)) {
        QProgressDialog progress(QString(), QCoreApplication::translate("Progress", "Отмена"), 0, 0,
                                 parent);
        SetPlainLabelText(progress, label);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        QObject::connect(worker, &QThread::finished, &progress, &QProgressDialog::accept);
        // The worker may have ended before the connection was made.
        if (!IsOver(worker)) progress.exec();
        // exec can end with the work still running, through Cancel or through the dialog closing
        // some other way, and either counts as giving up.
        if (progress.wasCanceled() || !IsOver(worker)) return false;
    }
    return true;
}
