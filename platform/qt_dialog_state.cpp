// SPDX-License-Identifier: MIT
#include "platform/qt_dialog_state.h"

#include <QFileInfo>
#include <QSettings>

#include "platform/app_info.h"
#include "platform/settings_store.h"

void KeepQtDialogStateInOwnFolder() {
#ifndef Q_OS_WIN
    // Qt's windows name no format, and take the folder of the user's settings in the native one;
    // the program's own settings file is found without it. Asked each time: the settings folder
    // may have moved since (each test has its own).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QFileInfo(SettingsLocation(kApplicationTitle)).absolutePath());
#endif
}
