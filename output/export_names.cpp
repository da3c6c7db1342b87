// SPDX-License-Identifier: MIT
#include "output/export_names.h"

#include <array>

namespace {

bool IsRefused(char16_t c) {
    static constexpr QStringView kRefused = u"<>:\"/\\|?*#%";
    return c < 0x20 || c == 0x7F || kRefused.contains(QChar(c));
}

void DropTrailingDotsAndBlanks(QString& name) {
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ')) name.chop(1);
}

// Where the extension starts (its dot), or the length where there is none. An "extension" longer
// than a few characters is part of a long name, and a leading dot starts no extension.
qsizetype ExtensionStart(QStringView name) {
    static constexpr qsizetype kLongestExtension = 16;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || name.size() - dot > kLongestExtension) return name.size();
    return dot;
}

// The stem cut to at most `length` units, never between the halves of a surrogate pair.
QString CutStem(QStringView stem, qsizetype length) {
    if (stem.size() <= length) return stem.toString();
    if (length > 0 && QChar::isHighSurrogate(stem[length - 1].unicode())) --length;
    QString cut = stem.first(length).toString();
    DropTrailingDotsAndBlanks(cut);
    return cut;
}

bool IsReservedDeviceName(QStringView base) {
    static constexpr std::array<QStringView, 4> kDevices = {u"CON", u"PRN", u"AUX", u"NUL"};
    for (QStringView device : kDevices)
        if (base.compare(device, Qt::CaseInsensitive) == 0) return true;
    if (base.size() != 4) return false;
    const QStringView prefix = base.first(3);
    const bool port = prefix.compare(u"COM", Qt::CaseInsensitive) == 0 ||
                      prefix.compare(u"LPT", Qt::CaseInsensitive) == 0;
    return port && base[3] >= u'1' && base[3] <= u'9';
}

// The name with its stem and extension cut to fit, the extension kept.
// (An extension is at most a few units long.)
QString FittedName(QStringView stem, QStringView extension) {
    QString name = CutStem(stem, kMaxPortableNameLength - extension.size());
    name.append(extension);
    return name;
}

}  // namespace

QString PortableName(QStringView name) {
    QString portable;
    portable.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A lone surrogate is a byte of a name that isn't UTF-8: no file system takes it as text.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() &&
            QChar::isLowSurrogate(name[i + 1].unicode())) {
            portable += name[i];
            portable += name[++i];
        } else if (QChar::isSurrogate(c) || IsRefused(c)) {
            portable += u'_';
        } else {
            portable += name[i];
        }
    }
    DropTrailingDotsAndBlanks(portable);
    // "CON.mp3" and "con .txt" name the device too: the part before the first dot, blanks trimmed.
    const qsizetype firstDot = portable.indexOf(u'.');
    QStringView base = QStringView(portable).first(firstDot < 0 ? portable.size() : firstDot);
    while (!base.isEmpty() && base.back() == u' ') base.chop(1);
    if (IsReservedDeviceName(base)) portable.insert(base.size(), u'_');
    if (portable.size() > kMaxPortableNameLength) {
        const qsizetype extension = ExtensionStart(portable);
        portable = FittedName(QStringView(portable).first(extension),
                              QStringView(portable).sliced(extension));
    }
    return portable.isEmpty() ? QStringLiteral("_") : portable;
}

QString NumberedPortableName(QStringView portableName, int number) {
    const qsizetype extension = ExtensionStart(portableName);
    QString suffix = QStringLiteral(" (%1)").arg(number);
    suffix.append(portableName.sliced(extension));
    return FittedName(portableName.first(extension), suffix);
}

QString PortableNameKey(QStringView name) {
    return name.toString().toCaseFolded();
}
