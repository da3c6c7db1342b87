// SPDX-License-Identifier: MIT
#include "platform/startup_arguments.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/program_language.h"

// Each row gives the arguments, the action expected, the absolute paths expected and the start of
// the printed text. Relative paths are resolved against "/home/u", so "b.m3u" becomes
// "/home/u/b.m3u" and "../x/./Music" becomes "/home/x/Music" with its dot steps removed, while an
// absolute path stays as given.
TEST(StartupArguments, ReadsPathsHelpVersionAndRefusesUnknownOptions) {
    using Action = StartupRequest::Action;
    // Rows are written in order: arguments, action, paths, then the start of the text. In the
    // "--save" row, "o.m3u" is the option's value and so not a path; in the "--export" row,
    // "/media/usb" is the value and "--flat" a bare switch, leaving one path in each.
    const struct {
        const char* name;
        QStringList arguments;
        Action action;
        QStringList paths;
        QString textStart;  // the printed text begins with this
    } rows[] = {
        {"nothing", {}, Action::Run, {}, {}},
        {"relative and absolute paths, in order",
         {"b.m3u", "/music/a b.mp3", "../x/./Music"},
         Action::Run,
         {"/home/u/b.m3u", "/music/a b.mp3", "/home/x/Music"},
         {}},
        {"a name that looks like an option after --",
         {"--", "-a.mp3"},
         Action::Run,
         {"/home/u/-a.mp3"},
         {}},
        {"version", {"--version"}, Action::Print, {}, "Lyrantel 1.0\n"},
        {"help", {"--help"}, Action::Print, {}, "Usage: lyrantel [options] [FILE|FOLDER]...\n"},
        {"unknown option", {"--bogus"}, Action::Fail, {}, "Unknown option 'bogus'."},
        {"a save for a script", {"--save", "o.m3u", "a.mp3"}, Action::Save, {"/home/u/a.mp3"}, {}},
        {"an export for a script",
         {"--export", "/media/usb", "--flat", "l.m3u"},
         Action::Export,
         {"/home/u/l.m3u"},
         {}},
    };
    // SCOPED_TRACE adds the row's name to every failure inside the loop, so a failing row can be
    // told from the others.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row is read against the same base folder, which is what gives the relative paths
        // their expected values.
        const StartupRequest request = ReadStartupArguments(row.arguments, "/home/u");
        EXPECT_EQ(request.action, row.action);
        EXPECT_EQ(request.paths, row.paths);
        // A failure prints the whole text that was produced, not just the expected start.
        EXPECT_TRUE(request.text.startsWith(row.textStart)) << request.text.toStdString();
    }
}

// The usage, and every key of the window with the command it runs, two blanks apart at least
// (the man page made from this text needs them to tell the columns apart).
TEST(StartupArguments, HelpListsTheKeys) {
    // The short "-h" is checked to give the same help that "--help" gives. The base folder "/"
    // plays no part because no paths are passed.
    const QString help = ReadStartupArguments({"-h"}, "/").text;
    EXPECT_TRUE(help.contains("[options] [FILE|FOLDER]..."));
    // Each pair holds a key's text and the start of its command's text, which must stand together
    // on one line of the help.
    const std::pair<const char*, const char*> keys[] = {
        {"Ctrl+N", "Новый"},
        {"Ctrl+O", "Открыть"},
        {"Ctrl+S", "Сохранить"},
        {"Ctrl+Q", "Выход"},
        {"Insert, Enter", ">"},
        {"Ctrl+Enter", ">>"},
        {"Shift, Ctrl, Ctrl+A", "select"},
        {"Delete", "<"},
        {"Ctrl+Delete", "<<"},
        {"Ctrl+Up, Ctrl+Down", "move"},
        {"Ctrl+F, F3", "find"},
        {"Ctrl+Shift+I", "sort"},
        {"Ctrl+Shift+N", "sort"},
        {"Ctrl+Shift+P", "sort"},
        {"Ctrl+Shift+R", "shuffle"},
        {"Ctrl+Shift+D", "remove"},
        {"Ctrl+Shift+M", "remove"},
        {"Ctrl+Z", "undo"},
        {"Ctrl+Shift+Z, Ctrl+Y", "redo"},
        {"Ctrl+Shift+S", "save"},
        {"Ctrl+Shift+T", "bring back"},
        {"Ctrl+Shift+E", "export with the music"},
        {"Ctrl+Alt+S", "save with"},
        {"Ctrl+1, 2, 3", "Media Player"},
        {"Insert", "Добавить папку"},
        {"Shift+Insert", "Добавить с подпапками"},
        {"F2", "Настройки"},
        {"F1", "О программе"},
    };
    for (const auto& [key, command] : keys) {
        // The pattern is a newline, two blanks, the key, then two or more blanks before the
        // command. Both parts are escaped so that "+" in "Ctrl+N" and ">" match literally. The
        // command is decoded as UTF-8 because some of them are Cyrillic.
        const QRegularExpression line(
            QStringLiteral("\\n  %1  +%2")
                .arg(QRegularExpression::escape(key),
                     QRegularExpression::escape(QString::fromUtf8(command))));
        // A failure message names the key whose line was not found.
        EXPECT_TRUE(help.contains(line)) << key;
    }
}

// --help speaks the chosen language, Qt's words of it too; the Russian help is Russian throughout.
TEST(StartupArguments, HelpSpeaksTheChosenLanguage) {
    // Each row pairs a language code with fragments that must all appear in its help. These
    // include the padded key lines, where the command starts at a fixed column.
    const struct {
        const char* language;
        QStringList parts;
    } rows[] = {
        {"en",
         {"Usage: lyrantel [options] [FILE|FOLDER]...\nComposes media playlists",
          "\n  Ctrl+N                New\n", "\n  F1                    About\n",
          "Playlists, media files or a folder to open", "--export: every file in FOLDER itself."}},
        {"ru",
         {"Использование: lyrantel [параметры] [FILE|FOLDER]...\nСоставляет списки",
          "\n  Ctrl+N                Новый\n", "\n  F1                    О программе\n",
          "Аргументы:", "медиафайлы или папка", "--export: все файлы прямо в папке FOLDER."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        // The help read below is expected in this language for as long as this object lives, which
        // is the rest of the iteration.
        const ProgramLanguage language(QString::fromLatin1(row.language));
        const QString help = ReadStartupArguments({"--help"}, "/").text;
        for (const QString& part : row.parts)
            EXPECT_TRUE(help.contains(part)) << part.toStdString();
        // This checks in the other direction: the English help must hold no Russian command word,
        // and the Russian help no English heading, so neither language leaks into the other.
        EXPECT_FALSE(help.contains(row.language == QStringLiteral("en") ? "Новый" : "Keys"));
    }
}
