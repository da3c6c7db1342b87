// SPDX-License-Identifier: MIT
#include "ui/frm_tools.h"

#include <QLineEdit>

#include "ui/controls/skin_image.h"
#include "ui/controls/skin_label.h"
#include "ui/window_builder.h"

namespace {

using K = ControlKind;

// Each control's name, kind, geometry (x, y, width, height) and text; the constructor looks
// controls up by these names, so a renamed entry must be renamed in its control<>() call too.
constexpr ControlSpec kToolsWindow[] = {
    {"txtOthPlPath", K::TextBox, {24, 208, 457, 22}},
    {"txtWAPath", K::TextBox, {24, 144, 457, 22}, "\"C:\\Program Files\\Winamp\\Winamp.exe\""},
    {"txtMPPath",
     K::TextBox,
     {24, 80, 457, 22},
     "\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\""},
    {"lblTools", K::TitleLabel, {72, 21, 73, 17}, QT_TRANSLATE_NOOP("Layout", "Настройки")},
    {"lblOK", K::CommandLabel, {400, 258, 81, 17}, "OK"},
    {"imgOK", K::TitleButton, {392, 256, 95, 23}},
    {"lblOthPl",
     K::CaptionLabel,
     {24, 184, 193, 17},
     QT_TRANSLATE_NOOP("Layout", "Путь к другому проигрывателю:")},
    {"lblWA", K::CaptionLabel, {24, 120, 105, 17}, QT_TRANSLATE_NOOP("Layout", "Путь к WinAmp:")},
    {"lblMP",
     K::CaptionLabel,
     {24, 56, 121, 17},
     QT_TRANSLATE_NOOP("Layout", "Путь к Media Player:")},
    {"imgBack", K::Background, {0, 0, 500, 300}, "", true, ":/skin/background.bmp"},
};

}  // namespace

frmTools::frmTools(SkinImage* imgButtonN, SkinImage* imgButtonO)
    : SkinnedDialog({501, 301}), mainButtonN_(imgButtonN), mainButtonO_(imgButtonO) {
    // Controls are built first: every control<>() lookup below needs them to exist.
    controls_ = BuildControls(this, kToolsWindow);
    txtMPPath = control<QLineEdit>("txtMPPath");
    txtWAPath = control<QLineEdit>("txtWAPath");
    txtOthPlPath = control<QLineEdit>("txtOthPlPath");
    imgOK = control<SkinImage>("imgOK");
    auto* lblOK = control<SkinLabel>("lblOK");
    // Tab reaches OK after the three commands; Space presses it. The focus shows as a mark of its
    // own: the lit picture follows the pointer alone.
    lblOK->setFocusPolicy(Qt::TabFocus);
    // Tab runs through the three path boxes, then on to OK.
    setTabOrder(txtMPPath, txtWAPath);
    setTabOrder(txtWAPath, txtOthPlPath);
    setTabOrder(txtOthPlPath, lblOK);
    txtMPPath->setFocus();
    setAccessibleName(tr("Настройки"));

    // No leave event is handled: the lit OK picture goes back only when the pointer moves over the
    // background.
    connect(lblOK, &SkinLabel::mouseMoved, this, &frmTools::lblOK_MouseMove);
    connect(lblOK, &SkinLabel::clicked, this, &frmTools::lblOK_Click);
    connect(control<SkinImage>("imgBack"), &SkinImage::mouseMoved, this,
            &frmTools::imgBack_MouseMove);
    Form_Load();
}

// The normal picture is read from the main window's button, so both windows show the same skin.
void frmTools::Form_Load() {
    imgOK->setPicture(mainButtonN_->picture());
}

// Lit while the pointer is over the OK label.
void frmTools::lblOK_MouseMove() {
    imgOK->setPicture(mainButtonO_->picture());
}

// Back to the normal picture once the pointer is on the background.
void frmTools::imgBack_MouseMove() {
    imgOK->setPicture(mainButtonN_->picture());
}

// Hidden rather than closed, so the dialog and its typed paths stay for the next showing.
void frmTools::lblOK_Click() {
    hide();
}
