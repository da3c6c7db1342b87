// SPDX-License-Identifier: MIT
#include "ui/start_position.h"

#include <algorithm>

QPoint StartPosition(const QRect& available, const QSize& window) {
    // Area 1280x1024 at 0,0 and window 800x1200: centres (639,511)-(399,599) give (240,-88), then
    // y clamps to 0.
    const QPoint centred = available.center() - QRect(QPoint(0, 0), window).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}
