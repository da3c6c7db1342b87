// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window opens: centred on the screen's available area, but never with its top bar or left
// edge off it. A window without a frame can't be moved back by the window manager, and at twice the
// scale the main window is taller than a 1024-pixel screen.
QPoint StartPosition(const QRect& available, const QSize& window);
