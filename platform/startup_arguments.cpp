// SPDX-License-Identifier: MIT
#include "platform/startup_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "platform/app_info.h"
#include "playlist/file_name_codec.h"

const char* const kCommandKeysText = QT_TRANSLATE_NOOP(
    "StartupArguments",
    "Keys (the playlist's and the folder list's commands are also in their context menus):\n"
    "  Ctrl+N                Новый\n"
    "  Ctrl+O                Открыть\n"
    "  Ctrl+S                Сохранить\n"
    "  Ctrl+Q                Выход\n"
    "  Insert, Enter         > (in the file list)\n"
    "  Ctrl+Enter            >>\n"
    "  Shift, Ctrl, Ctrl+A   select several entries of the playlist\n"
    "  Delete                < (in the playlist)\n"
    "  Ctrl+Delete           <<\n"
    "  Ctrl+Up, Ctrl+Down    move the selected entries\n"
    "  Ctrl+F, F3            find entries in the playlist, the next one\n"
    "  Ctrl+Shift+N          sort the playlist by name\n"
    "  Ctrl+Shift+I          sort the playlist by title (by name where there is none)\n"
    "  Ctrl+Shift+P          sort the playlist by path\n"
    "  Ctrl+Shift+R          shuffle the playlist\n"
    "  Ctrl+Shift+D          remove repeated entries\n"
    "  Ctrl+Shift+M          remove entries whose file is missing\n"
    "  Ctrl+Z                undo the last change of the playlist\n"
    "  Ctrl+Shift+Z, Ctrl+Y  redo it\n"
    "  Ctrl+Shift+S          save for moving: entries relative to the playlist's folder\n"
    "  Ctrl+Alt+S            save with each entry's length and title read from its tags\n"
    "  Ctrl+Shift+T          bring back the playlist of the last run\n"
    "  Ctrl+1, 2, 3          Media Player, WinAmp, Др. проигрыв.\n"
    "  Insert                Добавить папку (in the folder list)\n"
    "  Shift+Insert          Добавить с подпапками (in the folder list)\n"
    "  F2                    Настройки\n"
    "  F1                    О программе\n");

// The context of Qt's own words of the usage line, which Qt's translation holds: named by a
// constant, so that lupdate leaves them out of the program's.
constexpr const char* kQtParserContext = "QCommandLineParser";

QStringList ArgumentsAfterProgram(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
#ifdef Q_OS_WIN
        arguments.append(QString::fromLocal8Bit(argv[i]));
#else
        arguments.append(DecodeFileName(argv[i]));
#endif
    }
    return arguments;
}

StartupRequest ReadStartupArguments(const QStringList& arguments, const QString& workingFolder) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "StartupArguments",
            "Composes media playlists (M3U, PLS, WPL, XSPF).\n\n"
            "A playlist file (.m3u, .m3u8, .pls, .wpl, .xspf) is opened, media files are "
            "added to the playlist,\na folder is shown in the file browser.\n\n") +
        QCoreApplication::translate("StartupArguments", kCommandKeysText));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE|FOLDER"),
        QCoreApplication::translate("StartupArguments",
                                    "Playlists, media files or a folder to open."),
        QStringLiteral("[FILE|FOLDER]..."));

    StartupRequest request;
    // The program's name comes first, as in argv.
    if (!parser.parse(QStringList{kProgramName} + arguments)) {
        request.action = StartupRequest::Action::Fail;
        request.text = parser.errorText() + u'\n';
        return request;
    }
    if (parser.isSet(help)) {
        request.action = StartupRequest::Action::Print;
        // The usage line names the executable as it was started; the help names the command. Its
        // words are Qt's, in the chosen language.
        const QString help = parser.helpText();
        const QString options = QCoreApplication::translate(kQtParserContext, "[options]");
        request.text =
            QCoreApplication::translate(kQtParserContext, "Usage: %1").arg(kProgramName) +
            help.mid(help.indexOf(u' ' + options));
        return request;
    }
    if (parser.isSet(version)) {
        request.action = StartupRequest::Action::Print;
        request.text = kApplicationTitle + u' ' + kApplicationVersion + u'\n';
        return request;
    }
    const QDir working(workingFolder);
    for (const QString& argument : parser.positionalArguments())
        request.paths.append(QDir::cleanPath(working.absoluteFilePath(argument)));
    return request;
}
