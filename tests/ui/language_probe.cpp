// SPDX-License-Identifier: MIT
// The main window as the program starts it, in the language chosen from this process's
// environment, for the language test: prints the command labels' captions, the playlist menu's
// items and the message "Восстановить прошлый список" shows with no playlist kept, one a line as
// "kind<TAB>text" (a line break in a text as \n).
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/program_language.h"
#include "tests/support/modal_answer.h"
#include "tests/support/private_user_folders.h"
#include "ui/controls/skin_label.h"
#include "ui/frm_main.h"
#include "ui/missing_qt_texts.h"

namespace {

void Print(const char* kind, const QString& text) {
    QString line = text;
    line.replace(u'\n', QStringLiteral("\\n"));
    std::printf("%s\t%s\n", kind, line.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    UsePrivateHome(home.path());
    QDir::setCurrent(home.path());
    QApplication app(argc, argv);
    const ProgramLanguage language;
    MissingQtTexts missingQtTexts(language.qtTexts());
    QApplication::installTranslator(&missingQtTexts);

    frmMain window;
    window.show();
    for (const char* name : {"lblNew", "lblOpen", "lblSave", "lblMP", "lblWA", "lblOther",
                             "lblTools", "lblAbout", "lblExit"})
        Print("label", window.control<SkinLabel>(name)->text());
    for (const QAction* action : window.playlistMenu()->actions())
        if (!action->isSeparator()) Print("menu", action->text());
    QStringList messages;
    {
        const ModalAnswer user;
        window.lstPL_RestoreKept();
        messages = user.messages();
    }
    for (const QString& message : messages) Print("message", message);
    Print("language", language.language());
    return 0;
}
