// SPDX-License-Identifier: MIT
#include "ui/controls/skin_combo_box.h"

#include <QAbstractItemView>

#include "ui/controls/focus_mark.h"

void SkinComboBox::showPopup() {
    if (!popupColoured_) {
        QAbstractItemView* list = view();
        // The list lives in a window of its own, which takes no colour from the box.
        list->window()->setPalette(palette());
        list->setPalette(palette());
        popupColoured_ = true;
    }
    QComboBox::showPopup();
}

void SkinComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    DrawFocusMark(this);
}
