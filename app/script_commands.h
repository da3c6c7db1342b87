// SPDX-License-Identifier: MIT
#pragma once

#include "platform/startup_arguments.h"

// Runs `--save` or `--export` without a window: composes the playlist of the request's inputs in
// order, writes it (and copies its files), names on standard error what it skipped or could not
// write, and returns the exit status: 0 when everything was written, 1 when something was left
// out or failed (or nothing was written), 2 when the request itself can't be carried out (an
// unknown playlist type). Needs a QCoreApplication, no display.
int RunScriptCommand(const StartupRequest& request);
