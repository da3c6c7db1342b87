// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// A local meeting point between copies of the program: a Unix socket file on POSIX, a named pipe on
// Windows. One message per connection, whole when its sender closes. On POSIX it needs no more
// than the C library and QtCore, so that starting the program loads no network module.

enum class LocalSend {
    Sent,
    NoListener,   // nothing listens there (or a crashed copy's socket is left)
    ForeignPeer,  // the listener runs as another user: nothing was sent
};

// Sends `message` to the listener at `name`, each step given up after `timeoutMs`.
LocalSend SendToLocalListener(const QString& name, const QByteArray& message, int timeoutMs);

// Removes what a listener that ended without closing (a crashed copy) left at `name`.
void RemoveStaleListener(const QString& name);

class LocalListener : public QObject {
    Q_OBJECT
public:
    // A message longer than `maxMessageBytes` is dropped with its connection.
    explicit LocalListener(qint64 maxMessageBytes, QObject* parent = nullptr);
    ~LocalListener() override;

    // Listens at `name`, reachable by this user alone. False when it can't.
    bool listen(const QString& name);

signals:
    void received(const QByteArray& message);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};
