// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "platform/app_info.h"

inline const QString kSettingsSection = QStringLiteral("Settings");

// The values that survive between runs: read once at load, written once at unload. The last is
// the file list's choice "Все медиафайлы" (kChoiceOn or not).
enum class Setting {
    MediaPlayerCommand,
    WinAmpCommand,
    OtherPlayerCommand,
    Folder,
    Drive,
    AllMediaFiles
};
inline constexpr size_t kSettingCount = 6;

struct SettingKey {
    Setting setting;
    QString key;
    QString defaultValue;
};

const std::array<SettingKey, kSettingCount>& SettingKeys();
const SettingKey& KeyOf(Setting setting);

QString ReadAppSetting(Setting setting);
// Returns why the value could not be stored.
std::optional<QString> WriteAppSetting(Setting setting, const QString& value);

// All of them, in the order of Setting.
using SettingValues = std::array<QString, kSettingCount>;
SettingValues ReadAppSettings();
// Stores only the values that differ from the ones read at the start of this run: another copy
// that ended meanwhile keeps what it changed, and a value the user left alone stays as it is in
// the file, even when it was typed there in a form this program doesn't write. Goes on past a
// failure and returns the first reason.
std::optional<QString> WriteChangedAppSettings(const SettingValues& read,
                                               const SettingValues& current);

// A choice that is on or off, as its value reads: "1" is on, anything else off.
inline const QString kChoiceOn = QStringLiteral("1");
bool IsChoiceOn(const QString& value);
// The value to store for the choice: the one read at load while the choice is as that one says, so
// that a value left alone is not written again, else "1" or "0".
QString ChoiceValue(bool on, const QString& readAtLoad);

// Said before the program ends when its settings could not be stored: where, and why.
QString SettingsNotStoredMessage(const QString& location, const QString& reason);
