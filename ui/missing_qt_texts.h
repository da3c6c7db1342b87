// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

// Qt's own translation of the words of its file dialog that Qt 6 asks for under a new context
// (the type column's "Folder", "Drive" and the rest, now QAbstractFileIconProvider's) while its
// translations still hold them under the old one (QFileDialog's).
class MissingQtTexts : public QTranslator {
public:
    explicit MissingQtTexts(const QTranslator& qtTexts) : qtTexts_(qtTexts) {}
    bool isEmpty() const override { return qtTexts_.isEmpty(); }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

private:
    const QTranslator& qtTexts_;
};
