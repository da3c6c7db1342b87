// SPDX-License-Identifier: MIT
#include "ui/controls/focus_mark.h"

#include <QPainter>
#include <QWidget>

void DrawFocusMark(QWidget* control) {
    if (!control->hasFocus()) return;
    QPainter painter(control);
    // Shrinking by one pixel keeps the one-pixel pen inside the widget: a 100-wide control gets
    // its outline at x 0 and 99.
    const QRect edge = control->rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(edge);
    painter.setPen(QColor(255, 255, 0));
    // The inner ring sits one pixel inside the black one, so the two tones touch.
    painter.drawRect(edge.adjusted(1, 1, -1, -1));
}
