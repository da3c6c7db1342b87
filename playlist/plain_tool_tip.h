// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A tooltip of text that comes from a file, a name or a tag. Qt shows a tooltip as rich text when
// Qt::mightBeRichText takes it for markup, and rich text loads every picture an <img> names: a
// title "<img src=\"/dev/zero\">" would read without end, one naming a FIFO would hold the window.
// Escaped inside a paragraph that keeps its spaces and line breaks, any text is shown as written.
// Empty text gives no tooltip.
QString PlainToolTip(const QString& text);
