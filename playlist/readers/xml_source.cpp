// SPDX-License-Identifier: MIT
#include "playlist/readers/xml_source.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "playlist/readers/reader_common.h"
#include "playlist/readers/text_decoding.h"

namespace {

// The encoding an XML declaration at the start names ("<?xml ... encoding='windows-1251'?>").
QByteArray DeclaredEncoding(QByteArrayView bytes) {
    static const QRegularExpression declaration(QStringLiteral(
        R"(^(?:\xEF\xBB\xBF)?<\?xml[^>]*?\sencoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    // Latin-1 turns each byte into one character, so the mark's three bytes meet the pattern's
    // \xEF\xBB\xBF. Only the first 256 bytes are searched, and UTF-16 or UTF-32 text, with zero
    // bytes between its characters, never matches: such a file counts as naming no encoding.
    const QRegularExpressionMatch match =
        declaration.match(QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 256))));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

}  // namespace

XmlSource::XmlSource(const QByteArray& bytes, MisencodedXml misencoded, const ReadStop& stop)
    : bytes_(bytes), stop_(stop) {
    // The bounds are checked over all the bytes before the reader is handed any. On a breach
    // nothing is fed, so the first next() ends the reading. The breach's own line is kept because
    // the reader, holding no text, could not report it.
    if (std::optional<XmlBoundBreach> breach = FindXmlBoundBreach(bytes)) {
        breachLine_ = breach->line;
        xml_.raiseError(breach->reason);
        return;
    }
    const QByteArray declared = DeclaredEncoding(bytes);
    const bool claimsUtf8 =
        declared.isEmpty() || declared.compare("utf-8", Qt::CaseInsensitive) == 0;
    // With a mark, a declared encoding other than UTF-8, or valid UTF-8, the raw bytes go to the
    // reader, which decodes them itself. Only bytes that claim UTF-8 but are not valid UTF-8 take
    // the other two branches.
    if (StartsWithUnicodeMark(bytes) || !claimsUtf8 || bytes.isValidUtf8()) {
        feedMore();
    } else if (misencoded == MisencodedXml::Utf8Replaced) {
        // The text handed over is UTF-16, so the declaration naming UTF-8 must not be taken at its
        // word by the reader: it is read from text and ignores it.
        replacingDecoder_.emplace(QStringConverter::Utf8);
        feedMore();
    } else {
        // The code page is judged over the whole file, so all of it is decoded and handed over at
        // once. Setting fed_ to the full size makes feedMore() report nothing left.
        xml_.addData(DecodeText(bytes));
        fed_ = bytes.size();
    }
}

QXmlStreamReader::TokenType XmlSource::next() {
    while (true) {
        if (stopAsked()) return QXmlStreamReader::Invalid;
        const QXmlStreamReader::TokenType token = xml_.readNext();
        // depth_ counts the elements open now. The 257th nested start tag raises the error before
        // its caller sees the token.
        if (token == QXmlStreamReader::StartElement && ++depth_ > kMaxXmlDepth) {
            xml_.raiseError(XmlTooDeepReason());
            return QXmlStreamReader::Invalid;
        }
        if (token == QXmlStreamReader::EndElement) --depth_;
        // A premature end only means that the data handed over so far ran out: a further slice is
        // fed and reading resumes. Once every byte is fed, or the stop is asked, that error stands
        // and is returned.
        if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError || !feedMore())
            return token;
    }
}

QString XmlSource::errorReason(QStringView typeName) const {
    // A stop takes precedence over any XML error raised with it.
    if (stopped_) return kReadStoppedReason.toString();
    return NotAPlaylistOfType(typeName) +
           QCoreApplication::translate("Readers", " Ошибка XML, строка %1: %2")
               .arg(breachLine_.value_or(xml_.lineNumber()))
               .arg(xml_.errorString());
}

bool XmlSource::feedMore() {
    static constexpr qsizetype kSliceBytes = qsizetype{1024} * 1024;
    if (fed_ >= bytes_.size() || stopAsked()) return false;
    const qsizetype size = std::min(kSliceBytes, bytes_.size() - fed_);
    const QByteArrayView slice = QByteArrayView(bytes_).sliced(fed_, size);
    // The decoder keeps a UTF-8 sequence cut at a slice's edge until its next slice completes it.
    if (replacingDecoder_)
        xml_.addData(replacingDecoder_->decode(slice));
    else
        xml_.addData(bytes_.sliced(fed_, size));
    fed_ += size;
    return true;
}

bool XmlSource::stopAsked() {
    // After the first stop this keeps returning true without asking again. With no stop function,
    // or while it answers false, this returns false.
    if (stopped_ || !stop_ || !stop_()) return stopped_;
    stopped_ = true;
    xml_.raiseError(kReadStoppedReason.toString());
    return true;
}
