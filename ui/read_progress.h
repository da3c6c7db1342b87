// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "playlist/readers/playlist_readers.h"

class QProgressDialog;
class QWidget;

// Shorter than this a task is over before a progress window could be seen.
inline constexpr int kProgressBlinkMs = 300;

// Runs a read on a worker thread, so that a large playlist never freezes the window: it keeps
// painting throughout. During the first blink it takes no input; a read that lasts longer shows a
// progress window, modal to `parent`, whose "Отмена" gives up on the read. Nullopt when the user
// gave up, or the program ends meanwhile: the read's stop then says so, and the worker ends soon
// after (its result dropped).
std::optional<ReadResult> ReadWithProgress(QWidget* parent, const QString& label,
                                           std::function<ReadResult(const ReadStop& stop)> read);

// Gives the progress window a label of plain text, as its text names files, which rich text would
// take for markup, then shows the text in it.
void SetPlainLabelText(QProgressDialog& progress, const QString& text);

// The same for any work: false when the user gave up. The work may then still be running, so
// whatever it writes to must be shared with it rather than owned by the caller.
bool RunWithProgress(QWidget* parent, const QString& label, std::function<void()> work);
