// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What Qt shows of a tooltip, decided as QToolTip decides it: rich text when Qt::mightBeRichText
// takes it for markup (with the pictures it would load), else the text itself.
struct ShownText {
    QString text;
    int pictures = 0;
};
ShownText ShownToolTip(const QString& toolTip);
