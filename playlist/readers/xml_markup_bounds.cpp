// SPDX-License-Identifier: MIT
#include "playlist/readers/xml_markup_bounds.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

namespace {

// The file's code units as characters of markup: bytes, or the 16- or 32-bit units of UTF-16 and
// UTF-32 that a byte-order mark or the first "<" names, so that a byte of a wider character is
// never taken for markup (U+043C "м" is 3C 04 in UTF-16LE).
class Units {
public:
    explicit Units(QByteArrayView bytes) : bytes_(bytes) {
        const auto startsWith = [&](std::string_view start) {
            return bytes.size() >= qsizetype(start.size()) &&
                   std::string_view(bytes.data(), start.size()) == start;
        };
        using namespace std::string_view_literals;
        if (startsWith("\xFF\xFE\0\0"sv) || startsWith("<\0\0\0"sv)) {
            width_ = 4;
        } else if (startsWith("\0\0\xFE\xFF"sv) || startsWith("\0\0\0<"sv)) {
            width_ = 4;
            bigEndian_ = true;
        } else if (startsWith("\xFF\xFE"sv) || startsWith("<\0"sv)) {
            width_ = 2;
        } else if (startsWith("\xFE\xFF"sv) || startsWith("\0<"sv)) {
            width_ = 2;
            bigEndian_ = true;
        }
    }

    qsizetype size() const { return bytes_.size() / width_; }

    char32_t operator[](qsizetype at) const {
        const auto* unit = reinterpret_cast<const uchar*>(bytes_.data()) + at * width_;
        char32_t value = 0;
        for (int i = 0; i < width_; ++i)
            value |= char32_t(unit[bigEndian_ ? i : width_ - 1 - i]) << (8 * (width_ - 1 - i));
        return value;
    }

    bool startsWith(qsizetype at, std::string_view mark) const {
        if (at + qsizetype(mark.size()) > size()) return false;
        for (size_t i = 0; i < mark.size(); ++i)
            if ((*this)[at + qsizetype(i)] != char32_t(uchar(mark[i]))) return false;
        return true;
    }

    // Where the mark starts at or after `from`, or size().
    qsizetype find(qsizetype from, std::string_view mark) const {
        for (qsizetype at = from; at < size(); ++at)
            if (startsWith(at, mark)) return at;
        return size();
    }

    // Just past the mark at or after `from`, or size().
    qsizetype past(qsizetype from, std::string_view mark) const {
        const qsizetype at = find(from, mark);
        return at == size() ? at : at + qsizetype(mark.size());
    }

    qsizetype lineAt(qsizetype at) const {
        qsizetype line = 1;
        for (qsizetype i = 0; i < at; ++i) line += (*this)[i] == U'\n' ? 1 : 0;
        return line;
    }

private:
    QByteArrayView bytes_;
    int width_ = 1;
    bool bigEndian_ = false;
};

// The markup of a start tag after its "<", up to its ">": the count of its attributes (each has
// one "=" outside quotes) and its longest run of name or value units.
struct StartTag {
    qsizetype end = 0;  // just past the ">", or the end of the units
    qsizetype attributes = 0;
    qsizetype longestRun = 0;
};

StartTag ScanStartTag(const Units& units, qsizetype from) {
    StartTag tag;
    char32_t quote = 0;
    qsizetype run = 0;
    qsizetype at = from;
    for (; at < units.size(); ++at) {
        const char32_t unit = units[at];
        if (quote != 0) {
            if (unit == quote) {
                quote = 0;
                run = 0;
            } else {
                tag.longestRun = std::max(tag.longestRun, ++run);
            }
        } else if (unit == U'>') {
            return {at + 1, tag.attributes, tag.longestRun};
        } else if (unit == U'"' || unit == U'\'') {
            quote = unit;
            run = 0;
        } else if (unit == U'=') {
            ++tag.attributes;
            run = 0;
        } else if (unit == U' ' || unit == U'\t' || unit == U'\r' || unit == U'\n' ||
                   unit == U'/') {
            run = 0;
        } else {
            tag.longestRun = std::max(tag.longestRun, ++run);
        }
        // Checked as the tag is read, so that a tag of a gigabyte is judged at its first units.
        if (tag.attributes > kMaxXmlAttributes || tag.longestRun > kMaxXmlAttributeBytes) break;
    }
    tag.end = at;
    return tag;
}

// Just past a declaration ("<!DOCTYPE ... [ ... ]>"): its quoted literals, comments and
// processing instructions may hold a ">" or a bracket.
qsizetype PastDeclaration(const Units& units, qsizetype from) {
    int brackets = 0;
    for (qsizetype at = from; at < units.size(); ++at) {
        const char32_t unit = units[at];
        if (units.startsWith(at, "<!--")) {
            at = units.past(at + 4, "-->") - 1;
        } else if (units.startsWith(at, "<?")) {
            at = units.past(at + 2, "?>") - 1;
        } else if (unit == U'"') {
            at = units.past(at + 1, "\"") - 1;
        } else if (unit == U'\'') {
            at = units.past(at + 1, "'") - 1;
        } else if (unit == U'[') {
            ++brackets;
        } else if (unit == U']') {
            --brackets;
        } else if (unit == U'>' && brackets <= 0) {
            return at + 1;
        }
    }
    return units.size();
}

}  // namespace

std::optional<XmlBoundBreach> FindXmlBoundBreach(QByteArrayView bytes) {
    const Units units(bytes);
    const auto tooLong = [&](qsizetype start) {
        return XmlBoundBreach{units.lineAt(start),
                              QCoreApplication::translate("Readers", "Текст длиннее %1 КБ.")
                                  .arg(kMaxXmlTextBytes / 1024)};
    };
    qsizetype at = 0;
    while (true) {
        const qsizetype start = units.find(at, "<");
        if (start - at > kMaxXmlTextBytes) return tooLong(at);
        if (start == units.size()) return std::nullopt;
        if (units.startsWith(start, "<!--")) {
            at = units.past(start + 4, "-->");
        } else if (units.startsWith(start, "<![CDATA[")) {
            at = units.past(start + 9, "]]>");
        } else if (units.startsWith(start, "<?")) {
            at = units.past(start + 2, "?>");
        } else if (units.startsWith(start, "<!")) {
            at = PastDeclaration(units, start + 2);
        } else if (units.startsWith(start, "</")) {
            at = units.past(start + 2, ">");
        } else {
            const StartTag tag = ScanStartTag(units, start + 1);
            if (tag.attributes > kMaxXmlAttributes)
                return XmlBoundBreach{
                    units.lineAt(start),
                    QCoreApplication::translate("Readers", "У элемента больше %1 атрибутов.")
                        .arg(kMaxXmlAttributes)};
            if (tag.longestRun > kMaxXmlAttributeBytes)
                return XmlBoundBreach{units.lineAt(start),
                                      QCoreApplication::translate(
                                          "Readers", "Имя или значение атрибута длиннее %1 байт.")
                                          .arg(kMaxXmlAttributeBytes)};
            at = tag.end;
            continue;
        }
        if (at - start > kMaxXmlTextBytes) return tooLong(start);
    }
}

QString XmlTooDeepReason() {
    return QCoreApplication::translate("Readers", "Элементы вложены глубже %1 уровней.")
        .arg(kMaxXmlDepth);
}
