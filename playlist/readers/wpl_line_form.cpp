// SPDX-License-Identifier: MIT
#include "playlist/readers/wpl_line_form.h"

#include <algorithm>
#include <iterator>

#include "playlist/readers/reader_common.h"
#include "playlist/readers/text_decoding.h"

namespace {

// The markup that opens and closes a line around its text.
struct Enclosure {
    QStringView start;
    QStringView end;
};

constexpr Enclosure kGenerator{u"<meta name=\"Generator\" content=\"", u"\"/>"};
constexpr Enclosure kTitle{u"<title>", u"</title>"};
constexpr Enclosure kMedia{u"<media src=\"", u"\"/>"};

// The text the enclosure holds when the line is exactly it around some text; a null view when
// the line is anything else. A '"' or "</title>" inside is text, as it was written.
QStringView Enclosed(QStringView line, const Enclosure& enclosure) {
    if (line.isNull() || line.size() < enclosure.start.size() + enclosure.end.size() ||
        !line.startsWith(enclosure.start) || !line.endsWith(enclosure.end))
        return {};
    return line.sliced(enclosure.start.size(),
                       line.size() - enclosure.start.size() - enclosure.end.size());
}

enum class LineKind { Fixed, Generator, Title, Entries };

struct FormLine {
    LineKind kind;
    QStringView text = {};
};

// The form's lines in their order; the entries' lines, any number of them, stand in one row.
constexpr FormLine kFormLines[] = {
    {LineKind::Fixed, u"<?wpl version=\"1.0\"?>"},
    {LineKind::Fixed, u"<smil>"},
    {LineKind::Fixed, u"<head>"},
    {LineKind::Generator},
    {LineKind::Fixed, u"<author/>"},
    {LineKind::Title},
    {LineKind::Fixed, u"</head>"},
    {LineKind::Fixed, u"<body>"},
    {LineKind::Fixed, u"<seq>"},
    {LineKind::Entries},
    {LineKind::Fixed, u"</seq>"},
    {LineKind::Fixed, u"</body>"},
    {LineKind::Fixed, u"</smil>"},
};
constexpr qsizetype kFormLineCount = qsizetype(std::size(kFormLines));

bool IsXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The character that the reference ("&amp;", "&#1050;", "&#x41A;") at the start of the text
// stands for, or none when no well-formed reference starts there.
struct Reference {
    char32_t character = 0;
    qsizetype length = 0;
};

struct NamedReference {
    QStringView name;
    char32_t character;
};
constexpr NamedReference kNamedReferences[] = {
    {u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''},
};

std::optional<Reference> ReferenceAt(QStringView text) {
    // "&#x10FFFF;" is the longest.
    constexpr qsizetype kLongest = 10;
    const qsizetype semicolon = text.first(std::min(text.size(), kLongest)).indexOf(u';');
    if (semicolon < 2) return std::nullopt;
    const QStringView name = text.sliced(1, semicolon - 1);
    for (const auto& [named, character] : kNamedReferences)
        if (name == named) return Reference{character, semicolon + 1};
    if (name[0] != u'#') return std::nullopt;
    const bool hex = name.size() > 1 && name[1] == u'x';
    const QStringView digits = name.sliced(hex ? 2 : 1);
    const auto isDigit = [hex](QChar c) {
        return (c >= u'0' && c <= u'9') ||
               (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
    };
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit);
    bool ok = false;
    const uint value = allDigits ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
    if (!ok || !IsXmlCharacter(value)) return std::nullopt;
    return Reference{value, semicolon + 1};
}

// The text with each well-formed reference decoded and every other character as it stands.
QString DecodeReferences(QStringView text) {
    if (!text.contains(u'&')) return text.toString();
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const std::optional<Reference> reference =
            text[at] == u'&' ? ReferenceAt(text.sliced(at)) : std::nullopt;
        if (reference) {
            const char32_t character = reference->character;
            decoded += QStringView(QChar::fromUcs4(character));
            at += reference->length;
        } else {
            decoded += text[at++];
        }
    }
    return decoded;
}

}  // namespace

std::optional<ReadResult> ReadWplLines(const QByteArray& bytes, const QString& playlistFolder,
                                       const ReadStop& stop) {
    PlaylistContents contents;
    qsizetype at = 0;  // the row of kFormLines the next line must be
    bool shapeHolds = true;
    bool stopped = false;
    // Whether the line is the one its row asks for; the entries' row takes any number of lines,
    // and the next row's line ends it.
    const auto takeLine = [&](QStringView line, qsizetype number, QStringView bytesAsName) {
        if (LooksBinary(line)) return false;
        if (at < kFormLineCount && kFormLines[at].kind == LineKind::Entries) {
            // Over long, the line can only be an entry's.
            if (line.isNull()) {
                NoteOverLongLine(contents, number);
                return true;
            }
            if (const QStringView source = Enclosed(line, kMedia); !source.isNull()) {
                const QStringView sourceBytes = Enclosed(bytesAsName, kMedia);
                AppendEntry(contents, DecodeReferences(source), playlistFolder, number, {},
                            sourceBytes.isNull() ? QString() : DecodeReferences(sourceBytes));
                return true;
            }
            ++at;
        }
        if (at == kFormLineCount) return false;
        const FormLine& row = kFormLines[at++];
        switch (row.kind) {
            case LineKind::Fixed:
                return line == row.text;
            case LineKind::Generator:
                return !Enclosed(line, kGenerator).isNull();
            case LineKind::Title: {
                const QStringView title = Enclosed(line, kTitle);
                contents.title = DecodeReferences(title).trimmed();
                return !title.isNull();
            }
            case LineKind::Entries:
                break;  // no two rows of entries follow each other
        }
        return false;
    };
    ForEachDecodedLine(bytes, [&](QStringView line, qsizetype number, QStringView bytesAsName) {
        if (stop && stop()) {
            stopped = true;
            return false;
        }
        shapeHolds = takeLine(line, number, bytesAsName);
        return shapeHolds;
    });
    if (stopped) return ReadFailure(kReadStoppedReason.toString());
    if (!shapeHolds || at != kFormLineCount) return std::nullopt;
    return ReadResult{std::move(contents), QString()};
}
