// SPDX-License-Identifier: MIT
// Qt's own Save and Open dialog names a folder's type in the program's language.
#include "ui/missing_qt_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>

#include "platform/program_language.h"

TEST(MissingQtTexts, TheDialogsTypeColumnSpeaksTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* folder;
        const char* drive;
    };
    for (const Case& c : {Case{"ru", "Папка", "Диск"}, Case{"en", "Folder", "Drive"}}) {
        SCOPED_TRACE(c.language);
        const ProgramLanguage language(QString::fromLatin1(c.language));
        MissingQtTexts texts(language.qtTexts());
        QCoreApplication::installTranslator(&texts);
        const QFileIconProvider provider;
        EXPECT_EQ(provider.type(QFileInfo(QDir::currentPath())), QString::fromUtf8(c.folder));
        EXPECT_EQ(provider.type(QFileInfo(QDir::rootPath())), QString::fromUtf8(c.drive));
        // Other contexts are left to Qt's translation as it is.
        EXPECT_EQ(texts.translate("QMessageBox", "Folder", nullptr, -1), QString());
        QCoreApplication::removeTranslator(&texts);
    }
}
