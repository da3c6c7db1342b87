// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// The longest file or folder name FAT, exFAT and NTFS take, in UTF-16 units.
inline constexpr qsizetype kMaxPortableNameLength = 255;

// The name, changed where a stick, a phone's card or a Windows disk would refuse it, so that an
// exported folder can be copied anywhere and its playlist still names its files:
// - the characters FAT, exFAT and NTFS refuse (`< > : " / \ | ? *` and control characters), and
//   "#" and "%", which players read as an address's fragment or escape in a relative entry,
//   become "_"; so do a name's bytes that aren't UTF-8 (see file_name_codec.h);
// - trailing dots and blanks, which Windows drops, are left out;
// - a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, in any case, with any extension)
//   gets a "_" after it: "con.mp3" -> "con_.mp3";
// - a name longer than kMaxPortableNameLength loses the end of its stem, keeping its extension.
// An empty result is "_".
QString PortableName(QStringView name);

// The same portable name with a number that tells it from others of the same name:
// "a.mp3", 2 -> "a (2).mp3", the stem shortened so that it still fits.
QString NumberedPortableName(QStringView portableName, int number);

// The form in which two names are the same name on FAT, exFAT and NTFS, which ignore case.
QString PortableNameKey(QStringView name);
