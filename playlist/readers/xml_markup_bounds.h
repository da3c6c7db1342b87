// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the markup of an XML playlist may hold. The XML reader keeps a record of every open element
// (about 170 bytes for a 3-byte "<e>") and checks each attribute's name against all earlier ones of
// its element (quadratic in their count), so a file of nothing but either would take tens of times
// its size in memory, or hours. No playlist comes near these bounds.
//
// WPL nests six elements deep, XSPF five; extensions add a few.
inline constexpr int kMaxXmlDepth = 256;
// A WPL media element has at most eight.
inline constexpr qsizetype kMaxXmlAttributes = 256;
// An attribute's name or value, or an element's name, in bytes (in units of a UTF-16 or UTF-32
// file, as the text limit): WPL's dearest src (24,587 bytes, see kMaxPlaylistFileBytes) fits.
inline constexpr qsizetype kMaxXmlAttributeBytes = qsizetype{64} * 1024;
// A text between two tags, a comment, a CDATA section, a processing instruction or a declaration,
// in bytes (in 16- or 32-bit units of UTF-16 or UTF-32): the XML reader holds each whole, twice as
// wide, while it grows. A playlist's longest text is a title or location of at most
// kMaxPlaylistLineBytes.
inline constexpr qsizetype kMaxXmlTextBytes = qsizetype{1024} * 1024;

struct XmlBoundBreach {
    qsizetype line = 0;  // from 1
    QString reason;      // "У элемента больше 256 атрибутов."
};

// The first start tag with more attributes than kMaxXmlAttributes or a name or value longer than
// kMaxXmlAttributeBytes, or text longer than kMaxXmlTextBytes, found by a pass over the bytes that
// only tells markup from text (comments, CDATA sections, processing instructions and declarations
// are passed over whole): linear in the size and holding nothing, so that it can run before the XML
// reader sees the bytes. A file that is not well-formed may be judged wrongly here, but the XML
// reader refuses it anyway (a WPL is then read by its lines, each of bounded length, if it has
// the shape of wpl_line_form.h).
std::optional<XmlBoundBreach> FindXmlBoundBreach(QByteArrayView bytes);

// The reason given when elements nest deeper than kMaxXmlDepth.
QString XmlTooDeepReason();
