// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// A text the user reads, kept in a constant: translated each time it is read, as the language is
// chosen at start, after constants are made. Its source is marked for lupdate with
// QT_TRANSLATE_NOOP in the same context.
struct TranslatedText {
    const char* context;
    const char* source;

    QString toString() const { return QCoreApplication::translate(context, source); }
    // Where a QString is wanted, as the constants were QStrings before.
    operator QString() const { return toString(); }
    friend bool operator==(const QString& text, const TranslatedText& translated) {
        return text == translated.toString();
    }
};
