// SPDX-License-Identifier: MIT
// Windows has no socket files: the meeting point is a named pipe, through QtNetwork's local
// sockets.
#include "platform/local_channel.h"

// Built everywhere, so that the checks of every platform read it; its code is Windows' alone.
#ifdef Q_OS_WIN
#include <QLocalServer>
#include <QLocalSocket>

LocalSend SendToLocalListener(const QString& name, const QByteArray& message, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return LocalSend::NoListener;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return LocalSend::NotTaken;
    socket.disconnectFromServer();
    const bool ended =
        socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(timeoutMs);
    return ended ? LocalSend::Sent : LocalSend::NotTaken;
}

// A pipe ends with its last handle: nothing is left behind to remove.
bool RemoveStaleListener(const QString& name) {
    return QLocalServer::removeServer(name);
}

struct LocalListener::Private {
    qint64 maxBufferedBytes;
    QLocalServer* server = nullptr;
};

LocalListener::LocalListener(qint64 maxBufferedBytes, QObject* parent)
    : QObject(parent), d_(new Private{maxBufferedBytes}) {}

LocalListener::~LocalListener() = default;

bool LocalListener::listen(const QString& name) {
    d_->server = new QLocalServer(this);
    d_->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!d_->server->listen(name)) return false;
    connect(d_->server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = d_->server->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, client, [this, client] {
                if (client->bytesAvailable() <= d_->maxBufferedBytes) return;
                client->abort();
                emit dropped();
            });
            connect(client, &QLocalSocket::readChannelFinished, this,
                    [this, client] { emit received(client->readAll()); });
        }
    });
    return true;
}
#endif
