// SPDX-License-Identifier: MIT
#include "platform/settings_keys.h"

#include <QCoreApplication>

#include "platform/settings_store.h"

namespace {

#ifdef Q_OS_WIN
const QString kDefaultFolder = QStringLiteral("C:\\");
const QString kDefaultDrive = QStringLiteral("C:");
#else
// Without drive letters the file system has one root to start from.
const QString kDefaultFolder = QStringLiteral("/");
const QString kDefaultDrive = QStringLiteral("/");
#endif

}  // namespace

// Holds each setting's stored key and the value read when the file lacks it. The table is built
// once, on the first call, and lists the settings in the order of Setting, because KeyOf indexes
// it by the enumerator's value.
const std::array<SettingKey, kSettingCount>& SettingKeys() {
    static const std::array<SettingKey, kSettingCount> keys{{
        {Setting::MediaPlayerCommand, QStringLiteral("P1_10"), QString()},
        {Setting::WinAmpCommand, QStringLiteral("P2_10"), QString()},
        {Setting::OtherPlayerCommand, QStringLiteral("P3_10"), QString()},
        {Setting::Folder, QStringLiteral("Path_10"), kDefaultFolder},
        {Setting::Drive, QStringLiteral("Drive_10"), kDefaultDrive},
        {Setting::AllMediaFiles, QStringLiteral("AllMedia_10"), QStringLiteral("0")},
    }};
    return keys;
}

const SettingKey& KeyOf(Setting setting) {
    // The index is the enumerator's value, so this holds only while the table puts every Setting
    // at its own position and kSettingCount matches the enum.
    return SettingKeys()[static_cast<size_t>(setting)];
}

QString ReadAppSetting(Setting setting) {
    const SettingKey& key = KeyOf(setting);
    // A key the store doesn't have yields the table's default, such as "0" for AllMediaFiles.
    return ReadSetting(kApplicationTitle, kSettingsSection, key.key, key.defaultValue);
}

std::optional<QString> WriteAppSetting(Setting setting, const QString& value) {
    return WriteSetting(kApplicationTitle, kSettingsSection, KeyOf(setting).key, value);
}

SettingValues ReadAppSettings() {
    SettingValues values;
    // Each slot is filled at its setting's index, not at the loop's position.
    for (const SettingKey& key : SettingKeys())
        values[static_cast<size_t>(key.setting)] = ReadAppSetting(key.setting);
    return values;
}

std::optional<QString> WriteChangedAppSettings(const SettingValues& read,
                                               const SettingValues& current) {
    std::optional<QString> firstFailure;
    for (const SettingKey& key : SettingKeys()) {
        const auto index = static_cast<size_t>(key.setting);
        // An unchanged value is skipped. For example, Folder read as "/home" and still "/home" is
        // not written at all.
        if (current[index] == read[index]) continue;
        std::optional<QString> failure = WriteAppSetting(key.setting, current[index]);
        // A write that succeeds yields nullopt and leaves firstFailure empty, so a later failure
        // can still be kept. Failures after the first are still attempted, but their reasons are
        // dropped.
        if (!firstFailure) firstFailure = std::move(failure);
    }
    return firstFailure;
}

bool IsChoiceOn(const QString& value) {
    return value == kChoiceOn;
}

QString ChoiceValue(bool on, const QString& readAtLoad) {
    // Example: readAtLoad "yes" is off. With on false, "yes" is returned unchanged; with on true,
    // "1" is returned.
    if (IsChoiceOn(readAtLoad) == on) return readAtLoad;
    return on ? kChoiceOn : QStringLiteral("0");
}

QString SettingsNotStoredMessage(const QString& location, const QString& reason) {
    // Both arguments are filled in one pass, so a % sign inside the location is not itself
    // replaced.
    return QCoreApplication::translate("Settings",
                                       "Не удалось сохранить настройки в файл\n%1\n\n%2")
        .arg(location, reason);
}
