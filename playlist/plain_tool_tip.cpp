// SPDX-License-Identifier: MIT
#include "playlist/plain_tool_tip.h"

QString PlainToolTip(const QString& text) {
    // Returns at once, so empty text never becomes an empty styled paragraph.
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
