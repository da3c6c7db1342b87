// SPDX-License-Identifier: MIT
// The program speaks the language chosen once at start from the system's: Russian, in which its
// texts are written, where Russian comes first or no language is named; English for any other.
#include <gtest/gtest.h>

#include <QProcess>

#include "platform/program_language.h"
#include "tests/support/main_window.h"
#include "ui/controls/skin_label.h"
#include "ui/frm_about.h"
#include "ui/frm_tools.h"

// Each row is checked on its own: the system's languages in the order the system gives them, the
// translations ChooseLanguage may pick from, and the code it must return. For example, {"de-AT"}
// with {"en", "de"} gives "de": the country part does not stop the match.
TEST(Language, TheFirstOfTheSystemsLanguagesChooses) {
    const struct {
        QStringList uiLanguages;
        QStringList translations;
        const char* chosen;
    } rows[] = {
        {{"ru-RU", "ru-Cyrl-RU", "ru"}, {"en"}, "ru"},
        {{"en-US", "en-Latn-US", "en"}, {"en"}, "en"},
        {{"en-GB", "en-Latn-GB"}, {"en"}, "en"},
        {{"de-DE", "de-Latn-DE", "de"}, {"en"}, "en"},
        // The first decides, even where Russian comes later.
        {{"de-DE", "ru-RU"}, {"en"}, "en"},
        {{"uk-UA", "ru-RU"}, {"en"}, "en"},
        // A translation added later is chosen by its language, whatever the country.
        {{"de-AT"}, {"en", "de"}, "de"},
        // No language named: the texts as they are written.
        {{"C"}, {"en"}, "ru"},
        {{}, {"en"}, "ru"},
    };
    // SCOPED_TRACE joins the row's languages with '|', so a failing row reads as, for example,
    // "de-DE|ru-RU".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.uiLanguages.join(u'|').toStdString());
        EXPECT_EQ(ChooseLanguage(row.uiLanguages, row.translations), row.chosen);
    }
    // The expected list holds "ru" as well as "en", although the rows pass only {"en"} as
    // translations to ChooseLanguage; the comparison also fixes their order.
    EXPECT_EQ(ProgramTranslations(), (QStringList{"en", "ru"}));
}

// The real window started with the system's language set as a desktop sets it, in a child process
// of its own (the tests' own processes speak the C locale).
TEST(Language, TheWindowSpeaksTheSystemsLanguage) {
    // The lines the probe must print, in the order it prints them: the nine command labels, the
    // playlist menu's items without separators, the message of restoring with no kept playlist,
    // and last the chosen language, each as "kind<TAB>text".
    const QStringList russian = {"label\tНовый",
                                 "label\tОткрыть",
                                 "label\tСохранить",
                                 "label\tMedia Player",
                                 "label\tWinAmp",
                                 "label\tДр. проигрыв.",
                                 "label\tНастройки",
                                 "label\tО программе",
                                 "label\tВыход",
                                 "menu\tОтменить",
                                 "menu\tПовторить",
                                 "menu\tУдалить",
                                 "menu\tВверх",
                                 "menu\tВниз",
                                 "menu\tНайти...",
                                 "menu\tНайти далее",
                                 "menu\tСортировать по имени",
                                 "menu\tСортировать по названию",
                                 "menu\tСортировать по пути",
                                 "menu\tПеремешать",
                                 "menu\tУбрать повторы",
                                 "menu\tУбрать отсутствующие",
                                 "menu\tСохранить для переноса...",
                                 "menu\tСохранить с тегами...",
                                 "menu\tСохранить как XSPF...",
                                 "menu\tЭкспорт с музыкой...",
                                 "menu\tЭкспорт с музыкой в одну папку...",
                                 "menu\tВосстановить прошлый список",
                                 "message\tПрошлый список воспроизведения не сохранён.",
                                 "language\tru"};
    // Same order as the Russian list; "Media Player" and "WinAmp" read the same in both languages.
    const QStringList english = {"label\tNew",
                                 "label\tOpen",
                                 "label\tSave",
                                 "label\tMedia Player",
                                 "label\tWinAmp",
                                 "label\tOther player",
                                 "label\tSettings",
                                 "label\tAbout",
                                 "label\tExit",
                                 "menu\tUndo",
                                 "menu\tRedo",
                                 "menu\tRemove",
                                 "menu\tMove up",
                                 "menu\tMove down",
                                 "menu\tFind...",
                                 "menu\tFind next",
                                 "menu\tSort by name",
                                 "menu\tSort by title",
                                 "menu\tSort by path",
                                 "menu\tShuffle",
                                 "menu\tRemove repeats",
                                 "menu\tRemove missing",
                                 "menu\tSave for moving...",
                                 "menu\tSave with tags...",
                                 "menu\tSave as XSPF...",
                                 "menu\tExport with the music...",
                                 "menu\tExport with the music into one folder...",
                                 "menu\tRestore last playlist",
                                 "message\tNo playlist of the last run was kept.",
                                 "language\ten"};
    // shown refers to one of the two lists above, which stay alive for the whole loop.
    const struct {
        const char* locale;
        const QStringList& shown;
    } rows[] = {
        {"ru_RU", russian}, {"en_US", english}, {"en_GB", english},
        {"de_DE", english}, {"C", russian},
    };
    // Each locale gets a process of its own, since the language is chosen once, when the program
    // starts.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        const QString locale = QString::fromLatin1(row.locale);
        // The child starts from this process's environment; LC_ALL and LC_MESSAGES are removed so
        // that neither of them outranks the LANGUAGE and LANG set here.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANGUAGE"), locale);
        // "C" is passed as it is; any other locale gets an encoding, so "de_DE" becomes
        // "de_DE.UTF-8".
        environment.insert(QStringLiteral("LANG"),
                           locale == "C" ? locale : locale + QStringLiteral(".UTF-8"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        // LANGUAGE_PROBE names the probe program that is started.
        probe.start(QStringLiteral(LANGUAGE_PROBE), {});
        // A probe that takes longer than 30 seconds fails the row and ends the test.
        ASSERT_TRUE(probe.waitForFinished(30000));
        // On a non-zero exit code, the probe's error output is added to the failure message.
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        // Splitting with SkipEmptyParts drops the empty part after the final newline. Line breaks
        // inside texts reach the test as the two characters \n, so each element is one printed
        // line.
        const QStringList shown =
            QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(shown, row.shown);
    }
}

// Each caption of the three windows fits the rectangle its control has in the layout table, in
// every language, in the skin's font.
TEST(Language, EveryCaptionFitsItsControl) {
    // The windows are built while this language object is in scope, once for each language.
    for (const QString& name : {QStringLiteral("ru"), QStringLiteral("en")}) {
        SCOPED_TRACE(name.toStdString());
        const ProgramLanguage language(name);
        auto window = OpenMainWindow();
        const frmAbout about;
        // The casts give the initializer list a single element type for three windows of different
        // types.
        for (const QWidget* shown :
             {static_cast<const QWidget*>(window.get()),
              static_cast<const QWidget*>(&window->tools()), static_cast<const QWidget*>(&about)}) {
            // findChildren searches the whole tree of each window. Labels with no caption are
            // skipped. The caption's width is measured in the label's own font, and a caption
            // exactly as wide as its control passes.
            for (const SkinLabel* label : shown->findChildren<SkinLabel*>()) {
                if (label->text().isEmpty()) continue;
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << label->objectName().toStdString() << " \"" << label->text().toStdString()
                    << "\"";
            }
        }
    }
}
