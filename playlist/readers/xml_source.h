// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <QXmlStreamReader>
#include <optional>

#include "playlist/readers/playlist_readers.h"
#include "playlist/readers/xml_markup_bounds.h"

// How bytes that claim UTF-8 (or name no encoding) but aren't are read.
enum class MisencodedXml {
    // In the 8-bit code page found over them, as older writers of the type put it there.
    InCodePage,
    // As UTF-8, each byte that isn't replaced where it stands (U+FFFD).
    Utf8Replaced,
};

// The XML reader of an XML playlist's bytes. The reader decodes the bytes itself when a byte-order
// mark or a declaration names their encoding, and takes the rest as UTF-8; it is handed them a
// slice at a time, so that it never holds a second copy of a large file. The reader fetches nothing
// from outside the file.
//
// The markup is held to the bounds of xml_markup_bounds.h, and the stop is asked before each token
// and slice: a breach or a stop ends the reading with an error.
class XmlSource {
public:
    // The bytes must outlive the source.
    XmlSource(const QByteArray& bytes, MisencodedXml misencoded, const ReadStop& stop);

    // The next token; the reader resumes where a slice ended.
    QXmlStreamReader::TokenType next();
    QXmlStreamReader& reader() { return xml_; }

    // Why the reader stopped: "Файл не является списком воспроизведения WPL. Ошибка XML, строка
    // 3: ...", or kReadStoppedReason.
    QString errorReason(QStringView typeName) const;
    // Whether the reading ended because the stop was asked.
    bool stopped() const { return stopped_; }

private:
    // Whether there was more to hand over.
    bool feedMore();
    bool stopAsked();

    QXmlStreamReader xml_;
    const QByteArray& bytes_;
    const ReadStop& stop_;
    // Set for bytes read as UTF-8 with replacements: the slices go through it.
    std::optional<QStringDecoder> replacingDecoder_;
    std::optional<qsizetype> breachLine_;
    bool stopped_ = false;
    qsizetype fed_ = 0;
    int depth_ = 0;
};
