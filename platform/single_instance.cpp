// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>
#include <QtEndian>
#include <utility>

#include "platform/app_info.h"
#include "platform/local_channel.h"
#include "platform/own_socket.h"
#include "playlist/file_name_codec.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// A hand-over carries the paths of a command line, which Linux holds to a quarter of the stack
// limit (2 MiB with the usual 8 MiB), made absolute. Anything larger is no start of this program;
// buffered whole, a flood of it would fill the memory and hold the window while it is decoded. The
// bound holds for all connections' unfinished messages together.
constexpr qint64 kMaxHandOverBytes = qint64{16} * 1024 * 1024;

// A message starts with the length of what follows, so that one cut short (its sender stopped or
// killed midway) is told from a whole one and delivers nothing.
constexpr qsizetype kLengthBytes = 8;

// Paths are separated by NUL, which no path holds; each goes as its name's bytes, so a name that
// isn't UTF-8 arrives as the same file.
QByteArray EncodePaths(const QStringList& paths) {
    QByteArrayList names;
    for (const QString& path : paths) names.append(EncodeFileName(path));
    const QByteArray joined = names.join('\0');
    QByteArray message(kLengthBytes, '\0');
    qToBigEndian(static_cast<quint64>(joined.size()), message.data());
    return message + joined;
}

// Whether the message is all its sender meant to send.
bool IsWhole(const QByteArray& message) {
    return message.size() >= kLengthBytes &&
           qFromBigEndian<quint64>(message.constData()) ==
               static_cast<quint64>(message.size() - kLengthBytes);
}

QStringList DecodePaths(QByteArrayView names) {
    QStringList paths;
    if (names.isEmpty()) return paths;
    for (const QByteArray& name : names.toByteArray().split('\0'))
        paths.append(DecodeFileName(name));
    return paths;
}

}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName() {
#ifdef Q_OS_WIN
    // Local servers on Windows are named pipes, which are per session.
    return kProgramName + u'-' + qEnvironmentVariable("USERNAME");
#else
    // The runtime folder is the user's own (mode 0700); without one the socket goes to the
    // temporary folder under a per-user name and is made accessible to the user alone.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString folder = runtime.isEmpty() ? QDir::tempPath() : runtime;
    return QDir(folder).filePath(kProgramName + QStringLiteral("-%1.socket").arg(getuid()));
#endif
}

SingleInstance::HandOver SingleInstance::handToRunningCopy(const QStringList& paths,
                                                           int timeoutMs) const {
    switch (CheckSocketPlace(serverName_)) {
        case SocketPlace::Free:
            return HandOver::NoCopyRuns;
        case SocketPlace::Foreign:
            return HandOver::ForeignSocket;
        case SocketPlace::Own:
            break;
    }
    const QByteArray message = EncodePaths(paths);
    // More than the copy takes: it would drop them.
    if (message.size() > kMaxHandOverBytes) return HandOver::NotTaken;
    switch (SendToLocalListener(serverName_, message, timeoutMs)) {
        case LocalSend::Sent:
            return HandOver::Handed;
        case LocalSend::ForeignPeer:
            return HandOver::ForeignSocket;
        case LocalSend::NotTaken:
            return HandOver::NotTaken;
        case LocalSend::NoListener:
            break;
    }
    return HandOver::NoCopyRuns;
}

bool SingleInstance::listen() {
    switch (CheckSocketPlace(serverName_)) {
        case SocketPlace::Foreign:
            return false;
        case SocketPlace::Own:
            // What a crashed copy left; a copy that is alive keeps it, if it is stopped or slow.
            if (!RemoveStaleListener(serverName_)) return false;
            break;
        case SocketPlace::Free:
            break;
    }
    listener_ = new LocalListener(kMaxHandOverBytes, this);
    if (!listener_->listen(serverName_)) return false;
    connect(listener_, &LocalListener::received, this, &SingleInstance::receive);
    connect(listener_, &LocalListener::dropped, this, &SingleInstance::handOverDropped);
    return true;
}

void SingleInstance::receive(const QByteArray& message) {
    // A sender cut short (stopped or killed midway, or given up waiting) opens its files itself.
    if (!IsWhole(message)) return;
    const QByteArrayView names = QByteArrayView(message).sliced(kLengthBytes);
    // Counted before any is decoded: a flood of tiny names would take far more memory decoded.
    if (names.count('\0') >= HandedPathsBatch::kMaxPaths || !pending_.append(DecodePaths(names))) {
        emit handOverDropped();
        return;
    }
    // A receiver that shows a message waits for the user in an event loop of its own, where later
    // hand-overs come in: they wait here and go as one batch when it returns. Delivered at once,
    // a flood of them would stack a message box on a message box until the stack ran out.
    if (delivering_) return;
    delivering_ = true;
    while (!pending_.isEmpty()) emit pathsReceived(pending_.take());
    delivering_ = false;
}
