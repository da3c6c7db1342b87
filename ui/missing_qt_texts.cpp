// SPDX-License-Identifier: MIT
#include "ui/missing_qt_texts.h"

#include <cstring>

QString MissingQtTexts::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const {
    // A null context or any other context gets an empty string, which lets Qt ask its other
    // translators.
    if (!context || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return qtTexts_.translate("QFileDialog", sourceText, disambiguation, n);
}
