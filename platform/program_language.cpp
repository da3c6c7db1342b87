// SPDX-License-Identifier: MIT
#include "platform/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// Where the build embeds the translations (qt_add_translations' resource prefix).
const QString kTranslationsFolder = QStringLiteral(":/i18n");
const QString kSourceLanguage = QStringLiteral("ru");
const QString kFallbackLanguage = QStringLiteral("en");

}  // namespace

QStringList ProgramTranslations() {
    QStringList languages;
    const QStringList files =
        QDir(kTranslationsFolder).entryList({QStringLiteral("lyrantel_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages.append(QFileInfo(file).completeBaseName().section(u'_', 1));
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translations) {
    if (uiLanguages.isEmpty()) return kSourceLanguage;
    const QLocale first(uiLanguages.first());
    if (first.language() == QLocale::C || first.language() == QLocale::Russian)
        return kSourceLanguage;
    // "en-GB" -> "en": a translation is by language, whatever the country.
    const QString language = QLocale::languageToCode(first.language());
    return translations.contains(language) ? language : kFallbackLanguage;
}

ProgramLanguage::ProgramLanguage(const QString& language) : language_(language) {
    // The Russian translation holds only --help's texts, which are written in English.
    if (program_.load(QStringLiteral("lyrantel_") + language_, kTranslationsFolder))
        QCoreApplication::installTranslator(&program_);
    if (qt_.load(QStringLiteral("qtbase_") + language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

ProgramLanguage::~ProgramLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}
