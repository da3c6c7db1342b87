// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// A drop-down list of the skin: yellow on black, its open list too, and marked while it has the
// keyboard focus.
class SkinComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // The open list takes the box's colours the first time it opens: building it at the start
    // would cost the first frame a window it doesn't show.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool popupColoured_ = false;
};
