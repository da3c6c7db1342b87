// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>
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
// buffered whole, a flood of it would fill the memory and hold the window while it is decoded.
constexpr qint64 kMaxHandOverBytes = qint64{16} * 1024 * 1024;

// Paths are separated by NUL, which no path holds; each goes as its name's bytes, so a name that
// isn't UTF-8 arrives as the same file.
QByteArray EncodePaths(const QStringList& paths) {
    QByteArrayList names;
    for (const QString& path : paths) names.append(EncodeFileName(path));
    return names.join('\0');
}

QStringList DecodePaths(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    QStringList paths;
    for (const QByteArray& name : bytes.split('\0')) paths.append(DecodeFileName(name));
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
    switch (SendToLocalListener(serverName_, EncodePaths(paths), timeoutMs)) {
        case LocalSend::Sent:
            return HandOver::Handed;
        case LocalSend::ForeignPeer:
            return HandOver::ForeignSocket;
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
            // A copy that answers would have taken the paths; what is left is a crashed copy's
            // socket.
            RemoveStaleListener(serverName_);
            break;
        case SocketPlace::Free:
            break;
    }
    listener_ = new LocalListener(kMaxHandOverBytes, this);
    if (!listener_->listen(serverName_)) return false;
    connect(listener_, &LocalListener::received, this,
            [this](const QByteArray& message) { deliver(DecodePaths(message)); });
    return true;
}

void SingleInstance::deliver(const QStringList& paths) {
    pending_ += paths;
    // A receiver that shows a message waits for the user in an event loop of its own, where later
    // hand-overs come in: they wait here and go as one batch when it returns. Delivered at once,
    // a flood of them would stack a message box on a message box until the stack ran out.
    if (delivering_) return;
    delivering_ = true;
    while (!pending_.isEmpty()) emit pathsReceived(std::exchange(pending_, {}));
    delivering_ = false;
}
