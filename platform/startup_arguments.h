// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for: `lyrantel [FILE|FOLDER]...`, `--help`, `--version`,
// and the two commands for scripts, which open no window: `--save OUT INPUT...` and
// `--export FOLDER INPUT...`.
struct StartupRequest {
    enum class Action {
        Run,     // open a window with `paths`
        Print,   // print `text` to standard output and end without a window
        Fail,    // print `text` to standard error and end with an error
        Save,    // compose a playlist of `paths` and write it to `target`
        Export,  // compose one, copy its files into the folder `target` and write it there
    };
    Action action = Action::Run;
    QString text;
    // The arguments as absolute paths, in the order given; what each one is decides the window.
    QStringList paths;
    // Save and Export: the file or folder written, absolute, and how.
    QString target;
    bool tree = false;  // folders with their sub-folders ("Добавить с подпапками")
    bool portable = false;  // Save: entries relative to the saved file (the save for moving)
    bool tags = false;      // Save: each entry's length and title read from its tags
    bool flat = false;      // Export: every file in the folder itself
    QString exportType;     // Export: the playlist's extension ("m3u" unless --type names another)
};

// The arguments after the program's name in argv. On POSIX each is a file name's bytes, kept
// through the file-name codec, so that a name that isn't UTF-8 names the same file the browser
// lists.
QStringList ArgumentsAfterProgram(int argc, char** argv);

// Reads the arguments after the program's name; relative paths are taken from the working folder.
StartupRequest ReadStartupArguments(const QStringList& arguments, const QString& workingFolder);

// The keys of the window's commands, as `--help` and the README list them.
extern const char* const kCommandKeysText;
