// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/handed_paths_batch.h"

// Paths handed over by later starts wait here while a modal window is open (the Save or Open
// dialog, a message, the settings), then go to the window together once it has closed: a save
// under the dialog writes the playlist the user saw when it opened. What waits is bounded; the
// receiver learns, once with the paths that did wait, that some hand-overs were dropped.
class HandedPathsQueue : public QObject {
    Q_OBJECT
public:
    using Receiver = std::function<void(const QStringList& paths, bool someDropped)>;
    explicit HandedPathsQueue(Receiver receiver, QObject* parent = nullptr);

    void receive(const QStringList& paths);
    // A hand-over was dropped before it came here.
    void noteDropped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliverWhenNoModalWindow();

    Receiver receiver_;
    HandedPathsBatch pending_;
    bool someDropped_ = false;
    QPointer<QWidget> watchedModal_;
    bool delivering_ = false;
};

// What the window says when hand-overs were dropped.
QString DroppedHandOversText();
