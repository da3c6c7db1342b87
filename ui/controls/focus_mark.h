// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Marks the control that has the keyboard focus, from its paint event: a ring of two tones along
// its edge, black outside and the skin's yellow inside. Against any colour one of the two stands
// out by more than 4:1, so the mark shows on the grey panel, on black boxes and on button pictures
// alike; and it is no picture of the skin, so a focused button never looks like a lit one.
void DrawFocusMark(QWidget* control);
