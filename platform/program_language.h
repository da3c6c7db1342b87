// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the program has a translation to, embedded in it ("en", "ru"). Its texts are
// written in Russian; the Russian translation holds only --help's, which are written in English.
QStringList ProgramTranslations();

// The language the program speaks, chosen once at start from the system's UI languages: the first
// one decides. Russian where that is Russian, and also where the system names no language (C,
// POSIX), as the texts are written in it; the language itself where the program has a translation
// to it; English for any other.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translations);

// Speaks `language` while it lives: installs the program's translation to it and Qt's own texts
// (dialogs, the text boxes' menus, --help's words) in it.
class ProgramLanguage {
public:
    explicit ProgramLanguage(const QString& language = ChooseLanguage(
                                 QLocale::system().uiLanguages(), ProgramTranslations()));
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    const QString& language() const { return language_; }
    // Qt's own texts in the language, empty where Qt has no translation to it.
    const QTranslator& qtTexts() const { return qt_; }

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
};
