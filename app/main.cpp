// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "app/script_commands.h"
#include "platform/app_info.h"
#include "platform/end_requests.h"
#include "platform/program_language.h"
#include "platform/single_instance.h"
#include "platform/startup_arguments.h"
#include "ui/frm_main.h"
#include "ui/handed_paths_queue.h"
#include "ui/message_box.h"
#include "ui/missing_qt_texts.h"
#include "ui/start_position.h"

namespace {

QString ForeignSocketWarning(const QString& serverName) {
    return kProgramName + QStringLiteral(
                              ": %1 is not this user's, or its folder is open to others; files are "
                              "opened in this window and not handed to a running copy\n")
                              .arg(serverName);
}

QString NotTakenWarning() {
    return kProgramName + QStringLiteral(
                              ": the running copy did not take the files in time (it is stopped or "
                              "busy); they are opened in this window\n");
}

}  // namespace

// The main window is the program: creating it runs its load step, closing it ends the run.
int main(int argc, char** argv) {
    // --help and --version answer before any window system is needed, in the chosen language.
    StartupRequest request =
        ReadStartupArguments(ArgumentsAfterProgram(argc, argv), QDir::currentPath());
    // --save and --export need no display and hand nothing to a running copy.
    if (request.action == StartupRequest::Action::Save ||
        request.action == StartupRequest::Action::Export) {
        const QCoreApplication app(argc, argv);
        return RunScriptCommand(request);
    }
    if (request.action != StartupRequest::Action::Run) {
        const QCoreApplication answer(argc, argv);
        const ProgramLanguage language;
        request = ReadStartupArguments(ArgumentsAfterProgram(argc, argv), QDir::currentPath());
        const bool failed = request.action == StartupRequest::Action::Fail;
        std::fputs(request.text.toLocal8Bit().constData(), failed ? stderr : stdout);
        return failed ? 2 : 0;
    }

    QApplication app(argc, argv);
    EndRequests endRequests;
    SingleInstance instance;
    bool listen = false;
    switch (instance.handToRunningCopy(request.paths)) {
        case SingleInstance::HandOver::Handed:
            // Files opened with a copy running go to that copy; a start without files opens a
            // window.
            if (!request.paths.isEmpty()) return 0;
            break;
        case SingleInstance::HandOver::NoCopyRuns:
            listen = true;
            break;
        case SingleInstance::HandOver::ForeignSocket:
            // The files open here rather than nowhere; the user learns why later starts don't come
            // to this window.
            std::fputs(ForeignSocketWarning(instance.serverName()).toLocal8Bit().constData(),
                       stderr);
            break;
        case SingleInstance::HandOver::NotTaken:
            std::fputs(NotTakenWarning().toLocal8Bit().constData(), stderr);
            break;
    }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program's texts and Qt's own (the Save dialog, the message boxes' buttons) speak the
    // language chosen from the system's.
    const ProgramLanguage language;
    MissingQtTexts missingQtTexts(language.qtTexts());
    QApplication::installTranslator(&missingQtTexts);

    frmMain window;
    if (const QScreen* screen = window.screen())
        window.move(StartPosition(screen->availableGeometry(), window.size()));
    HandedPathsQueue handedPaths([&window](const QStringList& paths, bool someDropped) {
        window.openArguments(paths);
        window.raise();
        window.activateWindow();
        if (someDropped) ShowMessage(&window, DroppedHandOversText());
    });
    QObject::connect(&instance, &SingleInstance::pathsReceived, &handedPaths,
                     &HandedPathsQueue::receive);
    QObject::connect(&instance, &SingleInstance::handOverDropped, &handedPaths,
                     &HandedPathsQueue::noteDropped);
    // Ended by the system (a session that ends), the program ends as closing its window ends it:
    // the settings are stored and the playlist kept. Heard from the event loop's first moment, also
    // inside the start's message boxes and progress windows, whose loops the end leaves (a reading
    // then given up): the files are opened from the event loop for that.
    QObject::connect(&endRequests, &EndRequests::requested, &window, &QWidget::close);
    endRequests.watch();
    window.show();
    // Later starts are taken once the window is up: the first frame doesn't wait for the socket.
    if (listen) QTimer::singleShot(0, &instance, [&instance] { instance.listen(); });
    QTimer::singleShot(0, &window, [&window, &request] { window.openArguments(request.paths); });
    return QApplication::exec();
}
