// SPDX-License-Identifier: MIT
// The meeting point of the program's copies: whose it is, who may hand files over through it, what
// a running copy takes, and that a copy which is alive keeps it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/single_instance.h"
#include "tests/support/eventually.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"
#include "ui/handed_paths_queue.h"

#ifndef Q_OS_WIN
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The user whom the tests that run as root hand the other side to.
constexpr uid_t kOtherUser = 65534;

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

sockaddr_un AddressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, Name(path).constData(), sizeof address.sun_path - 1);
    return address;
}

// A socket file with nothing listening behind it, as a crashed copy leaves one.
void LeaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// What a later start sends: the length of the paths, then the paths.
QByteArray HandOverMessage(const QByteArray& path) {
    QByteArray message(8, '\0');
    qToBigEndian(static_cast<quint64>(path.size()), message.data());
    return message + path;
}

// Runs the probe that plays a later start handing over `count` paths of `length` bytes; what came
// of it.
QByteArray HandFromProbe(int count, int length) {
    QProcess probe;
    probe.start(HAND_OVER_PROBE, {"hand", QString::number(count), QString::number(length)});
    // The copy reads in this thread: the probe is waited for in an event loop.
    QEventLoop ending;
    QObject::connect(&probe, &QProcess::finished, &ending, &QEventLoop::quit);
    if (probe.state() != QProcess::NotRunning) ending.exec();
    return probe.readAllStandardOutput().trimmed();
}

}  // namespace

// A meeting point this user can't trust is neither handed files nor taken over: another user may
// be listening there or may have put it there.
TEST(HandOver, AMeetingPointThisUserCantTrustIsNeitherUsedNorTaken) {
    const bool root = ::geteuid() == 0;
    SingleInstance target(MakeFolder("b") + "/target.socket");
    ASSERT_TRUE(target.listen());
    const struct {
        const char* name;
        bool needsRoot;
        std::function<QString()> make;  // the meeting point's path
    } rows[] = {
        {"another user's socket, nothing listening", true,
         [] {
             QString socket = MakeFolder("a") + "/lyrantel.socket";
             LeaveDeadSocket(socket);
             EXPECT_EQ(::lchown(Name(socket), kOtherUser, kOtherUser), 0);
             return socket;
         }},
        {"a link at the socket's name to this user's listening socket", false,
         [&target] {
             QString socket = WorkPath("b/lyrantel.socket");
             EXPECT_EQ(::symlink(Name(target.serverName()), Name(socket)), 0);
             return socket;
         }},
        {"this user's socket in a folder of another user", true,
         [] {
             const QString folder = MakeFolder("c");
             QString socket = folder + "/lyrantel.socket";
             LeaveDeadSocket(socket);
             EXPECT_EQ(::chown(Name(folder), kOtherUser, kOtherUser), 0);
             EXPECT_EQ(::chmod(Name(folder), 0755), 0);
             return socket;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && !root) {
            std::printf("skipped \"%s\": another user's file needs root\n", row.name);
            continue;
        }
        SingleInstance later(row.make());
        struct stat before {};
        ASSERT_EQ(::lstat(Name(later.serverName()), &before), 0);
        EXPECT_EQ(later.handToRunningCopy({"/m/a.mp3"}), SingleInstance::HandOver::ForeignSocket);
        EXPECT_FALSE(later.listen());
        struct stat after {};
        ASSERT_EQ(::lstat(Name(later.serverName()), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
    }
}

// The socket is made for this user alone; where a file system doesn't keep its mode, the listener
// still asks who connected and takes nothing from another user.
TEST(HandOver, OnlyThisUserHandsFilesOver) {
    SingleInstance running(WorkPath("lyrantel.socket"));
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::pathsReceived);
    struct stat socket {};
    ASSERT_EQ(::stat(Name(running.serverName()), &socket), 0);
    EXPECT_EQ(socket.st_mode & 0077, 0u) << std::oct << socket.st_mode;
    if (::geteuid() != 0) GTEST_SKIP() << "another user's connection needs root";

    ASSERT_EQ(::chmod(Name(running.serverName()), 0777), 0);
    // The other user reaches the test's folder as everyone reaches /tmp.
    ASSERT_EQ(::chmod(Name(QFileInfo(TestWorkFolder()).path()), 0711), 0);
    ASSERT_EQ(::chmod(Name(TestWorkFolder()), 0711), 0);
    const QByteArray message = HandOverMessage("/m/foreign.mp3");
    const sockaddr_un address = AddressOf(running.serverName());
    const pid_t child = ::fork();
    if (child == 0) {
        // Only what is safe after a fork in a program with threads: system calls.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool sent =
            ::setresgid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
            ::setresuid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::send(fd, message.constData(), static_cast<size_t>(message.size()), MSG_NOSIGNAL) ==
                message.size();
        ::_exit(sent ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "the other user could not connect at all";

    const SingleInstance later(running.serverName());
    ASSERT_EQ(later.handToRunningCopy({"/m/own.mp3"}), SingleInstance::HandOver::Handed);
    ASSERT_TRUE(received.wait(10000));
    QTest::qWait(200);  // room for the other user's message, had it been taken
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toStringList(), QStringList{"/m/own.mp3"});
}

// A copy killed outright leaves its socket behind: the next start takes it over, and the start
// after that hands its files to that copy.
TEST(HandOver, ACopyKilledOutrightLeavesItsMeetingPointToTheNext) {
    const QString name = SingleInstance::defaultServerName();
    const auto answers = [&name] {
        return SingleInstance(name).handToRunningCopy({}) == SingleInstance::HandOver::Handed;
    };
    QProcess killed;
    killed.start(LYRANTEL_EXECUTABLE);
    ASSERT_TRUE(QTest::qWaitFor(answers, 15000)) << "the first copy never listened";
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(name));

    QProcess next;
    next.start(LYRANTEL_EXECUTABLE);
    EXPECT_EVENTUALLY_TRUE(answers(), 15000);
    QProcess later;
    later.start(LYRANTEL_EXECUTABLE, {"/m/a.mp3"});
    EXPECT_TRUE(later.waitForFinished(15000)) << "the later start opened a window of its own";
    EXPECT_EQ(later.exitCode(), 0);
    for (QProcess* copy : {&later, &next}) {
        copy->kill();
        copy->waitForFinished(10000);
    }
}

// A copy that is alive keeps its meeting point, whether it is stopped, busy or sent more than it
// takes; what it didn't take whole it doesn't take at all, and the later start opens its files
// itself.
TEST(HandOver, ACopyThatIsAliveKeepsItsMeetingPointAndTakesMessagesWholeOrNotAtAll) {
    SingleInstance running;
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::pathsReceived);
    EXPECT_FALSE(SingleInstance().listen()) << "a second copy took a live copy's socket";

    // This thread reads nothing while it waits: the running copy is as good as stopped.
    QStringList paths;
    for (int i = 0; i < 3001; ++i)
        paths.append(QStringLiteral("/m/%1").arg(i).leftJustified(200, u'x'));
    QProcess later;
    later.setReadChannel(QProcess::StandardError);
    later.start(LYRANTEL_EXECUTABLE, paths);
    QByteArray errors;
    while (!errors.contains("did not take") && later.waitForReadyRead(15000))
        errors += later.readAllStandardError();
    EXPECT_TRUE(errors.contains("did not take")) << errors.toStdString();
    EXPECT_EQ(later.state(), QProcess::Running) << "the later start opened nothing";
    later.kill();
    later.waitForFinished(10000);

    EXPECT_EQ(HandFromProbe(18, 1024 * 1024), "not taken") << "more than a copy takes";
    EXPECT_EQ(HandFromProbe(1, 10), "handed");
    EXPECT_EVENTUALLY_EQ(received.size(), 1, 10000);
    QTest::qWait(200);  // room for what was cut short, had it been delivered
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toStringList(), QStringList{QString("/0-").leftJustified(10, u'x')});
}

// While the user reads a message, what later starts hand over waits within a bound; what goes past
// it is dropped, and the window is told so once, with what did wait.
TEST(HandOver, WhatWaitsForTheUserIsBoundedAndTheDropIsToldOnce) {
    SingleInstance running;
    ASSERT_TRUE(running.listen());
    std::vector<std::pair<qsizetype, bool>> delivered;  // paths and whether some were dropped
    HandedPathsQueue queue([&delivered](const QStringList& paths, bool someDropped) {
        delivered.emplace_back(paths.size(), someDropped);
    });
    QObject::connect(&running, &SingleInstance::pathsReceived, &queue, &HandedPathsQueue::receive);
    QObject::connect(&running, &SingleInstance::handOverDropped, &queue,
                     &HandedPathsQueue::noteDropped);
    QSignalSpy received(&running, &SingleInstance::pathsReceived);
    QSignalSpy dropped(&running, &SingleInstance::handOverDropped);

    ModalAnswer user([&](QWidget*) {
        // Within the bound; past it together with the first; past it alone; within it again.
        for (const int count : {60000, 60000, 100001, 1})
            EXPECT_EQ(HandFromProbe(count, 2), "handed");
        EXPECT_EVENTUALLY_EQ(received.size() + dropped.size(), 4, 10000);
    });
    QDialog modal;
    modal.exec();
    EXPECT_EVENTUALLY_EQ(delivered.size(), 1u, 5000);
    EXPECT_EQ(HandFromProbe(1, 2), "handed");
    EXPECT_EVENTUALLY_EQ(delivered.size(), 2u, 5000);
    EXPECT_EQ(delivered, (std::vector<std::pair<qsizetype, bool>>{{60001, true}, {1, false}}));
}

// Unfinished hand-overs together hold no more than one may: a connection whose bytes would go past
// that is closed as they come, and the copy goes on taking the next whole one.
TEST(HandOver, UnfinishedHandOversTogetherAreBounded) {
    SingleInstance running;
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::pathsReceived);
    QSignalSpy dropped(&running, &SingleInstance::handOverDropped);
    const sockaddr_un address = AddressOf(running.serverName());
    const QByteArray piece(qsizetype{1024} * 1024, 'a');
    std::vector<int> connections;
    for (int i = 0; i < 24; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connections.push_back(fd);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The length of a message far longer than a piece: none of them ends.
        const QByteArray bytes = HandOverMessage(QByteArray(2 * piece.size(), 'a')).left(8) + piece;
        qsizetype sent = 0;
        // The copy reads in this thread, between the sends.
        while (sent < bytes.size()) {
            const ssize_t step = ::send(fd, bytes.constData() + sent,
                                        static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (step > 0) sent += step;
            if (step < 0 && errno != EAGAIN) break;
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    const auto closedByTheCopy = std::count_if(connections.begin(), connections.end(), [](int fd) {
        return ::send(fd, "a", 1, MSG_NOSIGNAL) < 0 && errno == EPIPE;
    });
    EXPECT_GE(closedByTheCopy, 8) << "24 MiB and more held at once";
    EXPECT_GE(dropped.size(), 1);
    for (const int fd : connections) ::close(fd);

    EXPECT_EQ(HandFromProbe(1, 10), "handed");
    EXPECT_EVENTUALLY_EQ(received.size(), 1, 10000);
}
#endif
