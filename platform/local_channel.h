// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// A local meeting point between copies of the program: a Unix socket file on POSIX, a named pipe on
// Windows. One message per connection, ended when its sender closes; whether the sender sent all
// of it is for the message itself to tell. On POSIX it needs no more than the C library and QtCore,
// so that starting the program loads no network module.

enum class LocalSend {
    Sent,
    NoListener,   // nothing listens there (or a crashed copy's socket is left)
    ForeignPeer,  // the listener runs as another user: nothing was sent
    // A listener is there but didn't take the whole message in time: a stopped or busy copy, or
    // one that dropped it. It keeps its meeting point.
    NotTaken,
};

// Sends `message` to the listener at `name`, each step given up after `timeoutMs`.
LocalSend SendToLocalListener(const QString& name, const QByteArray& message, int timeoutMs);

// Removes what a listener that ended without closing (a crashed copy) left at `name`. A listener
// that is alive, if stopped or too busy to answer, keeps it: false.
bool RemoveStaleListener(const QString& name);

class LocalListener : public QObject {
    Q_OBJECT
public:
    // The unfinished messages of all connections together hold at most `maxBufferedBytes`: the
    // connection whose bytes would pass it is dropped.
    explicit LocalListener(qint64 maxBufferedBytes, QObject* parent = nullptr);
    ~LocalListener() override;

    // Listens at `name`, reachable by this user alone. False when it can't.
    bool listen(const QString& name);

signals:
    void received(const QByteArray& message);
    // A connection's message was dropped as it went past the bound.
    void dropped();

private:
    void read(int fd);

    struct Private;
    std::unique_ptr<Private> d_;
};
