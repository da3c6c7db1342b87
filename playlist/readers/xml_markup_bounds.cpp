// SPDX-License-Identifier: MIT
#include "playlist/readers/xml_markup_bounds.h"

#include <algorithm>
#include <string_view>

namespace {

// The markup of a start tag after its "<", up to its ">": the count of its attributes (each has
// one "=" outside quotes) and its longest run of name or value bytes.
struct StartTag {
    qsizetype end = 0;  // just past the ">", or the end of the bytes
    qsizetype attributes = 0;
    qsizetype longestRun = 0;
};

StartTag ScanStartTag(std::string_view bytes, qsizetype from) {
    StartTag tag;
    char quote = 0;
    qsizetype run = 0;
    qsizetype at = from;
    for (; at < qsizetype(bytes.size()); ++at) {
        const char byte = bytes[size_t(at)];
        if (quote != 0) {
            if (byte == quote) {
                quote = 0;
                run = 0;
            } else {
                tag.longestRun = std::max(tag.longestRun, ++run);
            }
            continue;
        }
        if (byte == '>') return {at + 1, tag.attributes, tag.longestRun};
        if (byte == '"' || byte == '\'') {
            quote = byte;
            run = 0;
        } else if (byte == '=') {
            ++tag.attributes;
            run = 0;
        } else if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '/') {
            run = 0;
        } else {
            tag.longestRun = std::max(tag.longestRun, ++run);
        }
        // Checked as the tag is read, so that a tag of a gigabyte is judged at its first bytes.
        if (tag.attributes > kMaxXmlAttributes || tag.longestRun > kMaxXmlAttributeBytes) break;
    }
    tag.end = at;
    return tag;
}

// Just past the end mark of a construct that runs to it, or the end of the bytes.
qsizetype PastMark(std::string_view bytes, qsizetype from, std::string_view mark) {
    const size_t found = bytes.find(mark, size_t(from));
    return found == std::string_view::npos ? qsizetype(bytes.size())
                                           : qsizetype(found + mark.size());
}

// Just past a declaration ("<!DOCTYPE ... [ ... ]>"): its quoted literals, comments and
// processing instructions may hold a ">" or a bracket.
qsizetype PastDeclaration(std::string_view bytes, qsizetype from) {
    int brackets = 0;
    for (qsizetype at = from; at < qsizetype(bytes.size()); ++at) {
        const std::string_view rest = bytes.substr(size_t(at));
        const char byte = rest.front();
        if (rest.starts_with("<!--")) {
            at = PastMark(bytes, at + 4, "-->") - 1;
        } else if (rest.starts_with("<?")) {
            at = PastMark(bytes, at + 2, "?>") - 1;
        } else if (byte == '"' || byte == '\'') {
            at = PastMark(bytes, at + 1, std::string_view(&byte, 1)) - 1;
        } else if (byte == '[') {
            ++brackets;
        } else if (byte == ']') {
            --brackets;
        } else if (byte == '>' && brackets <= 0) {
            return at + 1;
        }
    }
    return qsizetype(bytes.size());
}

qsizetype LineAt(std::string_view bytes, qsizetype at) {
    return 1 + qsizetype(std::count(bytes.begin(), bytes.begin() + at, '\n'));
}

}  // namespace

std::optional<XmlBoundBreach> FindXmlBoundBreach(QByteArrayView bytes) {
    const std::string_view text(bytes.data(), size_t(bytes.size()));
    const auto tooLong = [&](qsizetype start) {
        return XmlBoundBreach{LineAt(text, start),
                              QStringLiteral("Текст длиннее %1 КБ.").arg(kMaxXmlTextBytes / 1024)};
    };
    qsizetype at = 0;
    while (true) {
        const size_t found = text.find('<', size_t(at));
        const qsizetype start =
            found == std::string_view::npos ? qsizetype(text.size()) : qsizetype(found);
        if (start - at > kMaxXmlTextBytes) return tooLong(at);
        if (start == qsizetype(text.size())) return std::nullopt;
        const std::string_view markup = text.substr(size_t(start));
        if (markup.starts_with("<!--")) {
            at = PastMark(text, start + 4, "-->");
        } else if (markup.starts_with("<![CDATA[")) {
            at = PastMark(text, start + 9, "]]>");
        } else if (markup.starts_with("<?")) {
            at = PastMark(text, start + 2, "?>");
        } else if (markup.starts_with("<!")) {
            at = PastDeclaration(text, start + 2);
        } else if (markup.starts_with("</")) {
            at = PastMark(text, start + 2, ">");
        } else {
            const StartTag tag = ScanStartTag(text, start + 1);
            if (tag.attributes > kMaxXmlAttributes)
                return XmlBoundBreach{
                    LineAt(text, start),
                    QStringLiteral("У элемента больше %1 атрибутов.").arg(kMaxXmlAttributes)};
            if (tag.longestRun > kMaxXmlAttributeBytes)
                return XmlBoundBreach{LineAt(text, start),
                                      QStringLiteral("Имя или значение атрибута длиннее %1 байт.")
                                          .arg(kMaxXmlAttributeBytes)};
            at = tag.end;
            continue;
        }
        if (at - start > kMaxXmlTextBytes) return tooLong(start);
    }
}

QString XmlTooDeepReason() {
    return QStringLiteral("Элементы вложены глубже %1 уровней.").arg(kMaxXmlDepth);
}
