// SPDX-License-Identifier: MIT
#include "ui/handed_paths_queue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

HandedPathsQueue::HandedPathsQueue(Receiver receiver, QObject* parent)
    : QObject(parent), receiver_(std::move(receiver)) {}

void HandedPathsQueue::receive(const QStringList& paths) {
    // A false append means the bounded batch kept none of these paths, so the flag is set and
    // reported with the next delivery.
    if (!pending_.append(paths)) someDropped_ = true;
    deliverWhenNoModalWindow();
}

void HandedPathsQueue::noteDropped() {
    someDropped_ = true;
    deliverWhenNoModalWindow();
}

void HandedPathsQueue::deliverWhenNoModalWindow() {
    // The receiver itself may wait for the user in a message: what comes meanwhile goes after it.
    if (delivering_) return;
    // While a modal window is open nothing is delivered. Only the newest modal widget is filtered,
    // and the filter on the previous one is removed, so that widget's Hide restarts delivery.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (watchedModal_ != modal) {
            if (watchedModal_) watchedModal_->removeEventFilter(this);
            watchedModal_ = modal;
            modal->installEventFilter(this);
        }
        return;
    }
    delivering_ = true;
    // The loop is rechecked after each call, since the receiver may itself open a modal window.
    // std::exchange reports a drop once and clears it.
    while ((!pending_.isEmpty() || someDropped_) && !QApplication::activeModalWidget())
        receiver_(pending_.take(), std::exchange(someDropped_, false));
    delivering_ = false;
    // Paths that arrived while the receiver ran were turned away by delivering_. This call either
    // delivers them or starts watching a modal window.
    if (!pending_.isEmpty() || someDropped_) deliverWhenNoModalWindow();
}

bool HandedPathsQueue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedModal_ && event->type() == QEvent::Hide) {
        watchedModal_->removeEventFilter(this);
        watchedModal_ = nullptr;
        // Once the modal window's own loop has ended; another modal window may have followed it.
        QTimer::singleShot(0, this, &HandedPathsQueue::deliverWhenNoModalWindow);
    }
    // The Hide event is only observed, never consumed.
    return QObject::eventFilter(watched, event);
}

QString DroppedHandOversText() {
    return QCoreApplication::translate(
        "HandedPathsQueue",
        "Переданы не все файлы: программам, запущенным позже, передано больше, чем можно принять "
        "за раз. Откройте остальные ещё раз.");
}
