// SPDX-License-Identifier: MIT
#include "platform/startup_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "platform/app_info.h"
#include "playlist/file_name_codec.h"

// QT_TRANSLATE_NOOP only marks the text for lupdate and leaves it English here. It is translated
// where it is used, under the same context.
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
    "  Ctrl+Shift+E          export with the music: the files copied into a folder, the playlist\n"
    "                        written beside them\n"
    "  Ctrl+1, 2, 3          Media Player, WinAmp, Др. проигрыв.\n"
    "  Insert                Добавить папку (in the folder list)\n"
    "  Shift+Insert          Добавить с подпапками (in the folder list)\n"
    "  F2                    Настройки\n"
    "  F1                    О программе\n");

// The context of Qt's own words of the usage line, which Qt's translation holds: named by a
// constant, so that lupdate leaves them out of the program's.
constexpr const char* kQtParserContext = "QCommandLineParser";

// The loop starts at 1, which skips the program's name.
QStringList ArgumentsAfterProgram(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
#ifdef Q_OS_WIN
        // On Windows each argument is converted from the local 8-bit code page.
        arguments.append(QString::fromLocal8Bit(argv[i]));
#else
        arguments.append(DecodeFileName(argv[i]));
#endif
    }
    return arguments;
}

StartupRequest ReadStartupArguments(const QStringList& arguments, const QString& workingFolder) {
    QCommandLineParser parser;
    // The translated key list follows the description, so --help prints both.
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "StartupArguments",
            "Composes media playlists (M3U, PLS, WPL, XSPF).\n\n"
            "A playlist file (.m3u, .m3u8, .pls, .wpl, .xspf) is opened, media files are "
            "added to the playlist,\na folder is shown in the file browser.\n\n"
            "With --save or --export no window opens: the playlist is composed of the inputs in\n"
            "order (playlists, media files, and every audio and video file of a folder), what\n"
            "is skipped is named on standard error, and the exit status is 1 unless everything\n"
            "was written (2 for a wrong command line). Examples:\n"
            "  lyrantel --save party.xspf old.m3u ~/Music/Album new.mp3\n"
            "  lyrantel --save all.m3u8 --portable --tree ~/Music\n"
            "  lyrantel --export /media/usb --type pls car.m3u\n\n") +
        QCoreApplication::translate("StartupArguments", kCommandKeysText));
    // The help and version options are kept so that isSet can test them after parsing.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The context here must be the one that QT_TRANSLATE_NOOP marked, or the translation is not
    // found.
    const auto text = [](const char* english) {
        return QCoreApplication::translate("StartupArguments", english);
    };
    // Giving a value name makes the option take a value, so "--save" without OUT fails in parse.
    const QCommandLineOption save(
        QStringLiteral("save"),
        text(QT_TRANSLATE_NOOP("StartupArguments",
                               "Write the playlist of the inputs to OUT, of the type its extension "
                               "names (.m3u, .m3u8, .pls, .wpl, .xspf).")),
        QStringLiteral("OUT"));
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        text(QT_TRANSLATE_NOOP("StartupArguments",
                               "Copy the files of the inputs' playlist into FOLDER, one sub-folder "
                               "per source folder, with names any stick takes, and write the "
                               "playlist there.")),
        QStringLiteral("FOLDER"));
    const QCommandLineOption tree(
        QStringLiteral("tree"),
        text(QT_TRANSLATE_NOOP("StartupArguments", "Take folders with all their sub-folders.")));
    const QCommandLineOption portable(
        QStringLiteral("portable"),
        text(QT_TRANSLATE_NOOP(
            "StartupArguments",
            "--save: entries relative to OUT's folder, as the save for moving.")));
    const QCommandLineOption tags(
        QStringLiteral("tags"),
        text(QT_TRANSLATE_NOOP("StartupArguments",
                               "--save: each entry's length and title from its tags, as the save "
                               "with tags.")));
    const QCommandLineOption flat(
        QStringLiteral("flat"),
        text(QT_TRANSLATE_NOOP("StartupArguments", "--export: every file in FOLDER itself.")));
    // Because of the default, parser.value(type) gives "m3u" when --type is absent, while
    // isSet(type) stays false.
    const QCommandLineOption type(
        QStringLiteral("type"),
        text(QT_TRANSLATE_NOOP("StartupArguments",
                               "--export: the playlist's type: m3u (the default), pls, wpl or "
                               "xspf.")),
        QStringLiteral("TYPE"), QStringLiteral("m3u"));
    for (const QCommandLineOption& option : {save, exportTo, tree, portable, tags, flat, type})
        parser.addOption(option);
    parser.addPositionalArgument(
        QStringLiteral("FILE|FOLDER"),
        QCoreApplication::translate("StartupArguments",
                                    "Playlists, media files or a folder to open (the inputs of "
                                    "--save and --export)."),
        QStringLiteral("[FILE|FOLDER]..."));

    StartupRequest request;
    // The program's name comes first, as in argv.
    if (!parser.parse(QStringList{kProgramName} + arguments)) {
        // Parsing fails on an unknown option or a missing value. The parser's own error text is
        // passed on with a closing newline.
        request.action = StartupRequest::Action::Fail;
        request.text = parser.errorText() + u'\n';
        return request;
    }
    // Help is checked before version, so help wins when both are given.
    if (parser.isSet(help)) {
        request.action = StartupRequest::Action::Print;
        // The usage line names the executable as it was started; the help names the command. Its
        // words are Qt's, in the chosen language.
        const QString help = parser.helpText();
        const QString options = QCoreApplication::translate(kQtParserContext, "[options]");
        // Example: a help text beginning "Usage: /usr/bin/lyrantel [options] ..." keeps everything
        // from the space before "[options]" onward, which gives "Usage: lyrantel [options] ...".
        // The search uses Qt's translation of "[options]", so it matches the help text in the
        // chosen language.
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
    // Relative arguments are resolved against workingFolder, not the process's current folder.
    // cleanPath removes "." and ".." steps: "../a.m3u" in "/home/u/x" becomes "/home/u/a.m3u".
    const QDir working(workingFolder);
    for (const QString& argument : parser.positionalArguments())
        request.paths.append(QDir::cleanPath(working.absoluteFilePath(argument)));
    // The lambda returns a copy of the request with Fail and the message prefixed by the program's
    // name, as in "lyrantel: ...".
    const auto fail = [&request](const QString& text) {
        request.action = StartupRequest::Action::Fail;
        request.text = kProgramName + QStringLiteral(": ") + text + u'\n';
        return request;
    };
    // These messages are built with QStringLiteral and are not passed through translate.
    if (parser.isSet(save) && parser.isSet(exportTo))
        return fail(QStringLiteral("--save and --export can't be given together."));
    const bool script = parser.isSet(save) || parser.isSet(exportTo);
    // Each option was built with one name, so names().constFirst() gives it. For example, "--tree"
    // without a script yields "--tree goes with --save or --export."
    for (const QCommandLineOption* option : {&tree, &portable, &tags, &flat, &type}) {
        if (parser.isSet(*option) && !script)
            return fail(QStringLiteral("--%1 goes with --save or --export.")
                            .arg(option->names().constFirst()));
    }
    // Without --save or --export, the positional paths go back with the default action Run, even
    // when there are none.
    if (!script) return request;
    // A script command needs at least one input.
    if (request.paths.isEmpty())
        return fail(QStringLiteral("nothing to compose: name the inputs."));
    request.action =
        parser.isSet(save) ? StartupRequest::Action::Save : StartupRequest::Action::Export;
    // The target is made absolute in the same way as the inputs.
    request.target = QDir::cleanPath(
        working.absoluteFilePath(parser.value(parser.isSet(save) ? save : exportTo)));
    request.tree = parser.isSet(tree);
    request.portable = parser.isSet(portable);
    request.tags = parser.isSet(tags);
    request.flat = parser.isSet(flat);
    // The type is lowercased, so "--type PLS" gives "pls". It is not checked against the four
    // types here.
    request.exportType = parser.value(type).toLower();
    return request;
}
