// SPDX-License-Identifier: MIT
#pragma once

// Qt's own file dialog keeps its state (folders visited, view, side bar) in the settings of a
// program named "QtProject", in the user's configuration folder: ~/.config/QtProject.conf, a file
// no program of ours owns. Called before a dialog is shown, this sends that state into the
// program's own settings folder. (On Windows it stays under Qt's key of the registry.)
void KeepQtDialogStateInOwnFolder();
