// SPDX-License-Identifier: MIT
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>

#include "platform/local_channel.h"
#include "platform/own_socket.h"

namespace {

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

std::optional<sockaddr_un> AddressOf(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating NUL must fit; a longer one would name another file.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

Descriptor StreamSocket(int flags) {
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

// Waits until `fd` is ready for `events`; false on a timeout or an error.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd ready{fd, events, 0};
    int result = 0;
    do result = ::poll(&ready, 1, timeoutMs);
    while (result < 0 && errno == EINTR);
    return result > 0 && (ready.revents & events) != 0;
}

enum class Connection { Made, NoListener, Busy };

Connection Connect(int fd, const sockaddr_un& address, int timeoutMs) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return Connection::Made;
    // A full backlog: the listener is there, if stopped or too busy to accept.
    if (errno == EAGAIN) return Connection::Busy;
    if (errno != EINPROGRESS) return Connection::NoListener;
    int error = 0;
    socklen_t size = sizeof error;
    if (!WaitFor(fd, POLLOUT, timeoutMs)) return Connection::Busy;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0
               ? Connection::Made
               : Connection::NoListener;
}

bool WriteAll(int fd, const QByteArray& bytes, int timeoutMs) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::send(fd, bytes.constData() + written,
                                    static_cast<size_t>(bytes.size() - written), MSG_NOSIGNAL);
        if (step > 0) {
            written += step;
            continue;
        }
        // A failure other than a full buffer, or a buffer that stays full, ends the message.
        const bool mayWait = step == 0 || errno == EAGAIN || errno == EINTR;
        if (!mayWait || !WaitFor(fd, POLLOUT, timeoutMs)) return false;
    }
    return true;
}

}  // namespace

LocalSend SendToLocalListener(const QString& name, const QByteArray& message, int timeoutMs) {
    const std::optional<sockaddr_un> address = AddressOf(name);
    const Descriptor socket = StreamSocket(SOCK_NONBLOCK);
    if (!address || !socket.valid()) return LocalSend::NoListener;
    switch (Connect(socket.get(), *address, timeoutMs)) {
        case Connection::NoListener:
            return LocalSend::NoListener;
        case Connection::Busy:
            return LocalSend::NotTaken;
        case Connection::Made:
            break;
    }
    if (!PeerIsThisUser(socket.get())) return LocalSend::ForeignPeer;
    // The end of the message is the end of the stream.
    if (!WriteAll(socket.get(), message, timeoutMs) || ::shutdown(socket.get(), SHUT_WR) != 0)
        return LocalSend::NotTaken;
    return LocalSend::Sent;
}

bool RemoveStaleListener(const QString& name) {
    // Only a socket that nothing listens at refuses a connection; the connection made to find out
    // ends before it carries anything.
    const std::optional<sockaddr_un> address = AddressOf(name);
    const Descriptor probe = StreamSocket(SOCK_NONBLOCK);
    if (!address || !probe.valid()) return false;
    if (::connect(probe.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) ==
            0 ||
        errno != ECONNREFUSED)
        return false;
    return ::unlink(QFile::encodeName(name).constData()) == 0;
}

struct LocalListener::Private {
    qint64 maxBufferedBytes;
    Descriptor server;
    std::unique_ptr<QSocketNotifier> accepting;
    // Each connection's bytes so far, by its descriptor.
    struct Client {
        Descriptor socket;
        std::unique_ptr<QSocketNotifier> reading;
        QByteArray message;
    };
    std::map<int, Client> clients;
    qint64 bufferedBytes = 0;

    // Forgets a connection, giving back the bytes it held.
    QByteArray close(int fd) {
        Client& client = clients.at(fd);
        bufferedBytes -= client.message.size();
        QByteArray message = std::move(client.message);
        client.reading->setEnabled(false);
        // The notifier that called is deleted once its signal has returned.
        client.reading.release()->deleteLater();
        clients.erase(fd);
        accepting->setEnabled(true);
        return message;
    }
};

namespace {

// Connections read at once; each holds a descriptor.
constexpr std::size_t kMaxConnections = 64;

}  // namespace

LocalListener::LocalListener(qint64 maxBufferedBytes, QObject* parent)
    : QObject(parent), d_(new Private{maxBufferedBytes, Descriptor(), nullptr, {}}) {}

LocalListener::~LocalListener() = default;

bool LocalListener::listen(const QString& name) {
    const std::optional<sockaddr_un> address = AddressOf(name);
    Descriptor server = StreamSocket(SOCK_NONBLOCK);
    if (!address || !server.valid()) return false;
    // The socket file is made for this user alone from its first moment: no one else may connect
    // between its creation and a chmod.
    const mode_t oldMask = ::umask(0077);
    const bool bound =
        ::bind(server.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(server.get(), SOMAXCONN) != 0) return false;
    d_->server = std::move(server);
    d_->accepting =
        std::make_unique<QSocketNotifier>(d_->server.get(), QSocketNotifier::Read, this);
    connect(d_->accepting.get(), &QSocketNotifier::activated, this, [this] {
        for (;;) {
            // More wait in the system's queue, taken as these end: their senders have handed
            // their messages over (or wait to), none is turned away.
            if (d_->clients.size() >= kMaxConnections) {
                d_->accepting->setEnabled(false);
                return;
            }
            Descriptor client(
                ::accept4(d_->server.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!client.valid()) return;
            // The socket's mode keeps others out where the file system honours it; the
            // connection itself tells who is at its other end wherever the file lies.
            if (!PeerIsThisUser(client.get())) continue;
            const int fd = client.get();
            auto reading = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read, this);
            connect(reading.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
            d_->clients.emplace(fd, Private::Client{std::move(client), std::move(reading), {}});
        }
    });
    return true;
}

void LocalListener::read(int fd) {
    Private::Client& from = d_->clients.at(fd);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        const bool flood = got > 0 && d_->bufferedBytes + got > d_->maxBufferedBytes;
        if (got > 0 && !flood) {
            from.message.append(buffer, got);
            d_->bufferedBytes += got;
            continue;
        }
        // The end of the stream is the end of the message; an error or a flood drops it.
        const QByteArray message = d_->close(fd);
        if (got == 0) emit received(message);
        if (flood) emit dropped();
        return;
    }
}
