// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <functional>

#include "playlist/file_name_codec.h"
#include "playlist/playlist_limits.h"
#include "playlist/readers/playlist_readers.h"
#include "playlist/readers/text_decoding.h"
#include "playlist/readers/xml_markup_bounds.h"
#include "tests/support/isolation.h"
#include "tests/support/playlist_entries.h"

using namespace Qt::StringLiterals;

namespace {

using Reader = ReadResult (*)(const QByteArray&, const QString&, const ReadStop&);

// The folder relative entries are resolved against: 13 characters, 14 with the separator that
// follows it.
const QString kFolder = QStringLiteral("/home/u/Lists");

// One reader case: the bytes to read, the entries expected in order and the list's title, empty
// unless given.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList entries;  // written with "/", compared in native form
    QString title = QString();
};

// Paths are written with "/" in the cases and turned into the platform's separators to compare
// with what the readers give.
QStringList Native(const QStringList& paths) {
    QStringList native;
    for (const QString& path : paths) native.append(QDir::toNativeSeparators(path));
    return native;
}

// A case passes only if the reader gives contents with no error, the same entries in the same
// order and the expected title.
void ExpectReads(Reader read, const ReadCase& c) {
    SCOPED_TRACE(c.name);
    const ReadResult result = read(c.bytes, kFolder, {});
    ASSERT_TRUE(result.contents) << c.name << ": " << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty()) << c.name;
    EXPECT_EQ(PathsOf(result.contents->entries), Native(c.entries)) << c.name;
    EXPECT_EQ(result.contents->title, c.title) << c.name;
}

// Bytes of a literal that may hold NUL or be followed by a hex-looking character.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

}  // namespace

// Line ends, blanks, encodings and path forms are read the same way by the M3U and PLS readers,
// so they are covered once here.
TEST(M3uReader, ReadsRealFiles) {
    // Relative entries resolve against kFolder, with "\" taken as a separator ("..\..\f.mp3" gives
    // /home/f.mp3); Windows-form absolute paths stay as written; file URIs are percent-decoded,
    // "localhost" naming this machine and any other host becoming a "//server" path.
    const ReadCase cases[] = {
        {"as this program writes it",
         "#EXTM3U\r\n#EXTINF:0,?-?\r\n/m/a b #1;&.mp3\r\n#EXTINF:0,?-?\r\n/m/\xD0\x9A.mp3\r\n\r\n",
         {"/m/a b #1;&.mp3", u"/m/К.mp3"_s}},
        {"UTF-8 byte-order mark, LF", "\xEF\xBB\xBF/m/a.mp3\n/m/b.mp3\n", {"/m/a.mp3", "/m/b.mp3"}},
        {"CR line ends", "/m/a.mp3\r/m/b.mp3\r", {"/m/a.mp3", "/m/b.mp3"}},
        {"mixed line ends, none at the end",
         "/m/a.mp3\r\n/m/b.mp3\n/m/c.mp3\r/m/d.mp3",
         {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3"}},
        {"blank lines and blanks around",
         "\r\n \t/m/a b.mp3 \t\r\n\r\n   \r\n\t/m/c.mp3",
         {"/m/a b.mp3", "/m/c.mp3"}},
        {"#EXTINF titles with commas are comments",
         "#EXTM3U\r\n#EXTINF:215,Artist, The - Song, Part 2\r\n/m/a.mp3\r\n#EXT-X-OTHER:1\r\n",
         {"/m/a.mp3"}},
        {"Windows-1251 text",
         "C:\\\xCC\xF3\xE7\xFB\xEA\xE0\\\xCA\xE8\xED\xEE.mp3",
         {u"C:\\Музыка\\Кино.mp3"_s}},
        // An editor that marks every file as UTF-8: the mark is no text, even where the rest is
        // Windows-1251 (which reads the mark as "п»ї").
        {"UTF-8 byte-order mark before Windows-1251 text",
         "\xEF\xBB\xBF/m/\xCA\xE8\xED\xEE.mp3\r\n/m/b.mp3",
         {u"/m/Кино.mp3"_s, "/m/b.mp3"}},
        {"UTF-8 text", "C:\\\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE \xC3\xA9.mp3", {u"C:\\Кино é.mp3"_s}},
        {"Windows-form paths stay as written",
         "C:\\Music\\a.mp3\r\nD:/b.mp3\r\n\\\\server\\share\\c.mp3\r\nE:\\",
         {"C:\\Music\\a.mp3", "D:/b.mp3", "\\\\server\\share\\c.mp3", "E:\\"}},
        {"relative paths against the list's folder",
         "Music\\a.mp3\r\n../Other/b.mp3\r\n./c.mp3\r\nsub/d e.mp3\r\n..\\..\\f.mp3",
         {"/home/u/Lists/Music/a.mp3", "/home/u/Other/b.mp3", "/home/u/Lists/c.mp3",
          "/home/u/Lists/sub/d e.mp3", "/home/f.mp3"}},
        {"file URIs, percent-decoded",
         "file:///m/a%20b%23c%3B.mp3\r\nfile:///C:/M/%D0%9A.mp3\r\nfile://localhost/m/x.mp3\r\n"
         "file://server/share/y.mp3\r\nFILE:///m/z.mp3\r\nfile:///D|/w.mp3\r\nfile:///m/%CA.mp3",
         {"/m/a b#c;.mp3", u"C:/M/К.mp3"_s, "/m/x.mp3", "//server/share/y.mp3", "/m/z.mp3",
          // The decoded bytes are the name on disk, kept even where they aren't UTF-8.
          "D:/w.mp3", u"/m/%1.mp3"_s.arg(QChar(0xDC80 + 0xCA - 0x80))}},
        {"file URI naming nothing is dropped", "file://\r\n/m/a.mp3", {"/m/a.mp3"}},
        {"other addresses are kept as written",
         "http://radio.example/a%20b.mp3",
         {"http://radio.example/a%20b.mp3"}},
        {"empty file", "", {}},
        {"byte-order mark only", "\xEF\xBB\xBF", {}},
        {"comments only", "#EXTM3U\r\n\r\n", {}},
    };
    // Every case is read with the M3U reader alone.
    for (const ReadCase& c : cases) ExpectReads(ReadM3u, c);
}

// Entries follow the numbers of their File keys, not their places or NumberOfEntries: 2, then the
// 21-digit, then the 23-digit number; File1 and File01 are one number, so the first key read keeps
// it.
TEST(PlsReader, TakesFileKeysInOrderOfTheirNumbers) {
    const ReadCase cases[] = {
        {"as this program writes it",
         "[playlist]\r\nFile1=/m/a b.mp3\r\nTitle1=?-?\r\nLength1=0\r\nFile2=/m/\xD0\x9A.mp3\r\n"
         "Title2=?-?\r\nLength2=0\r\nNumberOfEntries=2\r\nVersion=2\r\n\r\n",
         {"/m/a b.mp3", u"/m/К.mp3"_s}},
        {"out of order, with gaps",
         "[playlist]\nFile10=/m/d\nFile3=/m/b\nFile1=/m/a\nFile7=/m/c\n",
         {"/m/a", "/m/b", "/m/c", "/m/d"}},
        {"NumberOfEntries too low",
         "[playlist]\nNumberOfEntries=1\nFile1=/m/a\nFile2=/m/b\n",
         {"/m/a", "/m/b"}},
        {"NumberOfEntries too high", "[playlist]\nFile1=/m/a\nNumberOfEntries=99\n", {"/m/a"}},
        {"NumberOfEntries not a number", "[playlist]\nFile1=/m/a\nNumberOfEntries=x\n", {"/m/a"}},
        {"keys and section in any case",
         "[PlayList]\nFILE2=/m/b\nfile1=/m/a\nNUMBEROFENTRIES=2",
         {"/m/a", "/m/b"}},
        {"blanks around keys and values",
         " [ playlist ] \r\n File1 = /m/a b.mp3 \r\n",
         {"/m/a b.mp3"}},
        {"value holding = and ;", "[playlist]\nFile1=/m/a=b;c.mp3", {"/m/a=b;c.mp3"}},
        {"empty value skipped", "[playlist]\nFile1=\nFile2=/m/b", {"/m/b"}},
        {"a repeated number keeps its first key",
         "[playlist]\nFile1=/m/a\nFile01=/m/x\nFile1=/m/y",
         {"/m/a"}},
        {"numbers longer than any integer",
         "[playlist]\nFile99999999999999999999999=/m/z\nFile2=/m/b\nFile100000000000000000000=/m/y",
         {"/m/b", "/m/y", "/m/z"}},
        {"only the playlist section counts",
         "[other]\nFile1=/m/x\n[playlist]\nFile1=/m/a\n[more]\nFile2=/m/y",
         {"/m/a"}},
        {"keys that only look like files are ignored",
         "[playlist]\nFile=/m/x\nFile1a=/m/y\nFiles1=/m/z\n;File2=/m/w\nFile1=/m/a",
         {"/m/a"}},
        {"relative and Windows-1251 entries",
         "[playlist]\r\nFile1=\xCA\xE8\xED\xEE.mp3\r\n",
         {u"/home/u/Lists/Кино.mp3"_s}},
        {"UTF-8 byte-order mark before Windows-1251 text",
         "\xEF\xBB\xBF[playlist]\r\nFile1=/m/\xCA\xE8\xED\xEE.mp3\r\n",
         {u"/m/Кино.mp3"_s}},
        {"empty file", "", {}},
        {"blank lines only", "\r\n \r\n", {}},
    };
    // Every case is read with the PLS reader alone.
    for (const ReadCase& c : cases) ExpectReads(ReadPls, c);
}

// What a playlist says about each entry: "Title" and seconds as written (nullopt: said nothing).
struct CarriedCase {
    const char* name;
    QByteArray bytes;
    // One value per entry read, in entry order.
    QList<std::optional<QString>> titles;
    QList<std::optional<int>> seconds;
};

// Collects each entry's title and length and compares the whole lists, so the number of entries
// must match too.
void ExpectCarried(const PlaylistEntries& entries, const QList<std::optional<QString>>& titles,
                   const QList<std::optional<int>>& seconds) {
    QList<std::optional<QString>> readTitles;
    QList<std::optional<int>> readSeconds;
    for (const PlaylistEntry& entry : entries) {
        readTitles.append(entry.title);
        readSeconds.append(entry.seconds);
    }
    EXPECT_EQ(readTitles, titles);
    EXPECT_EQ(readSeconds, seconds);
}

// A case fails at once when the reader gives no contents.
void ExpectCarries(Reader read, const CarriedCase& c) {
    SCOPED_TRACE(c.name);
    const ReadResult result = read(c.bytes, kFolder, {});
    ASSERT_TRUE(result.contents) << result.error.toStdString();
    ExpectCarried(result.contents->entries, c.titles, c.seconds);
}

// "#EXTINF:" belongs to the next entry, whatever comments stand between; the title is whole.
TEST(M3uReader, KeepsEachEntrysLengthAndTitle) {
    // Lengths are cut to whole seconds (12.7 gives 12) and -1 is kept; a comma inside a quoted
    // attribute does not start the title; only the fixed "0,?-?" says nothing, while "5,?-?" keeps
    // both title and length.
    const CarriedCase cases[] = {
        {"radio list",
         "#EXTM3U\n#EXTINF:-1,Radio Paradise, main mix\nhttp://stream.example/rp\n"
         "#EXTINF:0,Zero\nhttp://h/z\n",
         {u"Radio Paradise, main mix"_s, u"Zero"_s},
         {-1, 0}},
        {"library with other comments between",
         "#EXTINF:213,Artist - Title\n#EXTVLCOPT:x\n# note\n/m/a.mp3\n/m/b.mp3\n",
         {u"Artist - Title"_s, std::nullopt},
         {213, std::nullopt}},
        {"attributes with a quoted comma, a fraction, an empty title",
         "#EXTINF:-1 tvg-name=\"A, B\" group-title=\"x\",News\nhttp://h/n\n"
         "#EXTINF:12.7,\n/m/c.mp3\n",
         {u"News"_s, u""_s},
         {-1, 12}},
        {"no comma, a length that is no number",
         "#EXTINF:99\n/m/a.mp3\n#EXTINF:abc,Named\n/m/b.mp3\n",
         {std::nullopt, u"Named"_s},
         {99, std::nullopt}},
        {"the fixed ?-? says nothing; the last #EXTINF counts; one left at the end is dropped",
         "#EXTINF:0,?-?\n/m/a.mp3\n#EXTINF:1,First\n#EXTINF:2,Second\n/m/b.mp3\n"
         "#EXTINF:5,?-?\n/m/c.mp3\n#EXTINF:3,Nothing after\n",
         {std::nullopt, u"Second"_s, u"?-?"_s},
         {std::nullopt, 2, 5}},
    };
    for (const CarriedCase& c : cases) ExpectCarries(ReadM3u, c);
    // Read with the reader's default stop; the title of "#PLAYLIST:" loses the blanks around it.
    const ReadResult named = ReadM3u("#EXTM3U\n#PLAYLIST: Best mix \n/m/a.mp3\n", kFolder);
    ASSERT_TRUE(named.contents);
    EXPECT_EQ(named.contents->title, u"Best mix"_s);
}

// TitleN and LengthN go with FileN wherever they stand; a repeated key keeps its first value.
TEST(PlsReader, KeepsEachEntrysLengthAndTitle) {
    // TITLE02 is number 2 and, read first, wins over Title2; "?-?" with length 0 says nothing;
    // Length2=x gives no length; Length3 with no File3 is dropped, and " 7" reads as 7.
    const CarriedCase cases[] = {
        {"keys out of order, as some stations write them",
         "[playlist]\nnumberofentries=3\nLength2=-1\nTitle2=(#2) SomaFM: Groove Salad\n"
         "File1=http://ice1.example/gs\nTitle1=(#1) SomaFM, Groove Salad\nLength1=-1\n"
         "File2=http://ice2.example/gs\nFile3=http://ice3.example/gs\nVersion=2\n",
         {u"(#1) SomaFM, Groove Salad"_s, u"(#2) SomaFM: Groove Salad"_s, std::nullopt},
         {-1, -1, std::nullopt}},
        {"as this program writes it, leading zeros, a repeat",
         "[playlist]\nFile1=/m/a\nTitle1=?-?\nLength1=0\nFile2=/m/b\nTITLE02=Two\n"
         "Title2=Other\nLength2=x\nLength3=9\n",
         {std::nullopt, u"Two"_s},
         {std::nullopt, std::nullopt}},
        {"a title's leading blanks are its own, as it was written",
         "[playlist]\r\nFile1=/m/a\r\nTitle1=  Intro\r\nLength1= 7\r\n",
         {u"  Intro"_s},
         {7}},
    };
    for (const CarriedCase& c : cases) ExpectCarries(ReadPls, c);
}

// A FileN value keeps blanks at its ends where they belong to a file's name beside the playlist,
// as the save for moving writes one; elsewhere they are the INI form's and go.
TEST(PlsReader, KeepsTheBlanksOfANameThatHasThem) {
    // The folder of the work files, where " intro.mp3" is created, so a file with that leading
    // blank exists beside the playlist.
    const QString folder = QFileInfo(WorkPath(QStringLiteral("x"))).absolutePath();
    WriteBytes(WorkPath(QStringLiteral(" intro.mp3")), "x");
    // " intro.mp3" keeps its blank because that file exists; " outro.mp3 " names none and is
    // trimmed; "File3" holds only blanks and gives no entry.
    const ReadResult read =
        ReadPls("[playlist]\nFile1= intro.mp3\nFile2= outro.mp3 \nFile3=  \n", folder);
    ASSERT_TRUE(read.contents);
    EXPECT_EQ(FileNamesOf(read.contents->entries),
              QStringList({QStringLiteral(" intro.mp3"), QStringLiteral("outro.mp3")}));
}

// References and predefined entities are decoded in titles and sources, the title is trimmed,
// media without a source or with an empty one are skipped, and a WPL's internal entities are
// expanded.
TEST(WplReader, ReadsMediaAndTitle) {
    const ReadCase cases[] = {
        {"as this program writes it",
         "<?wpl version=\"1.0\"?>\r\n<smil>\r\n<head>\r\n<meta name=\"Generator\" "
         "content=\"Lyrantel\"/>\r\n<title>&#1052;&#1086;&#1081; &amp; list</title>\r\n</head>\r\n"
         "<body>\r\n<seq>\r\n<media src=\"/m/a &amp; b &lt;1&gt; &quot;q&quot; "
         "&apos;s&apos;.mp3\"/>"
         "\r\n<media src=\"/m/&#1050;&#x438;.mp3\"/>\r\n</seq>\r\n</body>\r\n</smil>\r\n\r\n",
         {"/m/a & b <1> \"q\" 's'.mp3", u"/m/Ки.mp3"_s},
         u"Мой & list"_s},
        {"byte-order mark, XML declaration, relative and Windows-form sources",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<smil><head><title> Evening "
         "</title></head><body><seq><media src=\"..\\Music\\a.wma\" tid=\"{1}\"/>"
         "<media src=\"C:\\Music\\b.mp3\"/></seq></body></smil>",
         {"/home/u/Music/a.wma", "C:\\Music\\b.mp3"},
         "Evening"},
        {"missing title, media without src, any nesting",
         "<smil><body><media/><media src=\"\"/><seq><seq><media src=\"/m/a\"/></seq></seq>"
         "</body></smil>",
         {"/m/a"}},
        {"first title only, in document order",
         "<smil><head><title>One</title><title>Two</title></head><body><media src=\"/m/b\"/>"
         "<media src=\"/m/a\"/></body></smil>",
         {"/m/b", "/m/a"},
         "One"},
        {"Windows-1251 bytes",
         "<smil><head><title>\xCA\xE8\xED\xEE</title></head></smil>",
         {},
         u"Кино"_s},
        {"internal entities",
         "<!DOCTYPE smil [<!ENTITY m \"/music\">]><smil><media src=\"&m;/a\"/></smil>",
         {"/music/a"}},
        {"empty file", "", {}},
        {"blanks only", "\xEF\xBB\xBF \r\n", {}},
    };
    // Every case is read with the WPL reader alone.
    for (const ReadCase& c : cases) ExpectReads(ReadWpl, c);
}

namespace {

// The expected reason of a file the XML reader stopped on, with the playlist type, the line and
// the XML reader's own message filled in.
QString XmlReason(const char* type, int line, const QString& reason) {
    return u"Файл не является списком воспроизведения %1. Ошибка XML, строка %2: %3"_s.arg(
        QString::fromLatin1(type), QString::number(line), reason);
}

// A WPL as older writers of this program's kind wrote it: its fixed lines, the title and each path
// between their markup with nothing escaped, every line ended (and one more line end after the
// last), in the given encoding without a declaration.
QByteArray UnescapedWpl(const QString& title, const QStringList& paths, const QString& lineEnd,
                        const char* encoding = "UTF-8") {
    QStringList lines = {u"<?wpl version=\"1.0\"?>"_s,
                         u"<smil>"_s,
                         u"<head>"_s,
                         u"<meta name=\"Generator\" content=\"Lyrantel 1.0\"/>"_s,
                         u"<author/>"_s,
                         u"<title>"_s + title + u"</title>"_s,
                         u"</head>"_s,
                         u"<body>"_s,
                         u"<seq>"_s};
    for (const QString& path : paths) lines.append(u"<media src=\""_s + path + u"\"/>"_s);
    lines.append({u"</seq>"_s, u"</body>"_s, u"</smil>"_s, QString()});
    // The text is encoded in the named encoding, so the windows-1251 cases give 8-bit bytes with
    // no declaration naming them.
    QStringEncoder encoder(encoding);
    return encoder.encode(lines.join(lineEnd) + lineEnd);
}

}  // namespace

// A title or path holding "&", "<", ">" or '"' unescaped makes no XML: such a file is read by its
// lines, every character as written; a reference is still decoded. A file of another shape is
// refused with the XML reader's reason.
TEST(WplReader, ReadsFilesWrittenWithNothingEscaped) {
    const QString crLf = u"\r\n"_s;
    const QString lf = u"\n"_s;
    // Paths holding every markup character, used both as written and as the expected entries, so
    // the line reading must keep each character as it stands.
    const QStringList markup = {u"/m/a & b <1> \"q\" 's'.mp3"_s, u"/m/Кино & Ко.mp3"_s,
                                u"/m/\"quoted\"/>.mp3"_s, u"/m/&;&#;&#x;&.mp3"_s};
    // Relative entries still resolve against kFolder; references that are unknown or name no valid
    // character stay as written, while the valid ones and the five predefined entities are
    // decoded.
    const ReadCase cases[] = {
        {"the example, CR LF",
         UnescapedWpl(u"Party & Co"_s, {u"C:\\Music\\a.mp3"_s, u"D:\\Rock & Roll\\b.wma"_s}, crLf),
         {"C:\\Music\\a.mp3", "D:\\Rock & Roll\\b.wma"},
         "Party & Co"},
        {"markup characters in UTF-8, LF",
         UnescapedWpl(u"Вечер <live> & \"друзья\" </title> 'all'"_s, markup, lf), markup,
         u"Вечер <live> & \"друзья\" </title> 'all'"_s},
        {"Windows-1251, CR LF",
         UnescapedWpl(u"Мой & список"_s,
                      {u"C:\\Музыка\\Кино & Ко.mp3"_s, u"..\\Музыка\\<Звезда>.mp3"_s}, crLf,
                      "windows-1251"),
         {u"C:\\Музыка\\Кино & Ко.mp3"_s, u"/home/u/Музыка/<Звезда>.mp3"_s},
         u"Мой & список"_s},
        {"Windows-1251, LF, no entries",
         UnescapedWpl(u"Ночь & <день>"_s, {}, lf, "windows-1251"),
         {},
         u"Ночь & <день>"_s},
        {"escaped in part: references decoded, raw characters kept",
         UnescapedWpl(u"&#1052;&#1086;&#1081; &amp; list & more"_s,
                      {u"/m/&#1050;&#x438; & &amp;&lt;&gt;&quot;&apos;.mp3"_s,
                       u"/m/&bogus; &#0; &#xZZ; &#1114112; &.mp3"_s},
                      crLf),
         {u"/m/Ки & &<>\"'.mp3"_s, u"/m/&bogus; &#0; &#xZZ; &#1114112; &.mp3"_s},
         u"Мой & list & more"_s},
    };
    for (const ReadCase& c : cases) ExpectReads(ReadWpl, c);

    // Broken otherwise, the file gives the XML reader's reason with the line it stopped at.
    const QString rawAmpersand = u"Expected '#' or '[a-zA-Z]', but got ' '."_s;
    const QByteArray example = UnescapedWpl(u"Party & Co"_s, {u"/m/a.mp3"_s}, crLf);
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } broken[] = {
        {"a fixed line left out", QByteArray(example).replace("<author/>\r\n", ""),
         XmlReason("WPL", 5, rawAmpersand)},
        {"an entry's line unclosed",
         UnescapedWpl(u"Party"_s, {u"/m/a.mp3"_s, u"/m/b & c.mp3"_s}, crLf)
             .replace("c.mp3\"/>", "c.mp3\">"),
         XmlReason("WPL", 11, rawAmpersand)},
        {"a line of its own added", QByteArray(example).replace("<seq>", "<seq>\r\n<param/>"),
         XmlReason("WPL", 6, rawAmpersand)},
        {"cut short", example.first(example.indexOf("</seq>")), XmlReason("WPL", 6, rawAmpersand)},
    };
    // Each broken file must give no contents and exactly the XML reader's reason.
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        const ReadResult result = ReadWpl(c.bytes, kFolder, {});
        EXPECT_FALSE(result.contents);
        EXPECT_EQ(result.error, c.reason);
    }
}

// The shapes today's players write, and every form of location: each track's first location is
// an entry, with its title and its length (milliseconds, cut to whole seconds).
TEST(XspfReader, ReadsLocationsTitlesAndLengths) {
    // One byte over the longest line, so the title must be left out while its track stays.
    const QByteArray overLongTitle(kMaxPlaylistLineBytes + 1, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList entries;  // written with "/", compared in native form
        QList<std::optional<QString>> titles;
        QList<std::optional<int>> seconds;
        QString title = QString();
    } cases[] = {
        {"VLC's shape: namespaces, extensions, escaped file URIs",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playlist xmlns=\"http://xspf.org/ns/0/\" "
         "xmlns:vlc=\"http://www.videolan.org/vlc/playlist/ns/0/\" version=\"1\">\n"
         "\t<title>\xD0\x9C\xD0\xBE\xD0\xB9</title>\n\t<trackList>\n\t\t<track>\n"
         "\t\t\t<location>file:///m/a%20b%20%231%25.flac</location>\n"
         "\t\t\t<title>Song, #1</title>\n\t\t\t<creator>Artist</creator>\n"
         "\t\t\t<duration>213400</duration>\n"
         "\t\t\t<extension application=\"http://www.videolan.org/vlc/playlist/0\">\n"
         "\t\t\t\t<vlc:id>0</vlc:id>\n\t\t\t</extension>\n\t\t</track>\n"
         "\t\t<track><location>file:///m/%D0%9A.ogg</location><extension application=\"x\">"
         "<vlc:id>1</vlc:id></extension></track>\n\t</trackList>\n"
         "\t<extension application=\"x\"><vlc:item tid=\"0\"/></extension>\n</playlist>\n",
         {"/m/a b #1%.flac", u"/m/К.ogg"_s},
         {u"Song, #1"_s, std::nullopt},
         {213, std::nullopt},
         u"Мой"_s},
        {"Audacious's shape: xml:base on the playlist, relative locations, meta",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playlist version=\"1\" "
         "xmlns=\"http://xspf.org/ns/0/\" xml:base=\"file:///srv/Music/\">\n"
         "  <title>Evening &amp; night</title>\n  <trackList>\n    <track>\n"
         "      <location>Rock%20%26%20Roll.opus</location>\n"
         "      <title>Rock &amp; Roll</title>\n      <duration>187999</duration>\n"
         "      <meta rel=\"year\">1999</meta>\n    </track>\n  </trackList>\n</playlist>\n",
         {"/srv/Music/Rock & Roll.opus"},
         {u"Rock & Roll"_s},
         {187},
         "Evening & night"},
        {"relative against the file's folder, plain paths, addresses and Windows paths",
         "<playlist><trackList><track><location>Music/with%20space.mp3</location></track>"
         "<track><location>../Other/b%C3%A9.mp3</location></track>"
         "<track><location>..\\Win\\c.mp3</location></track>"
         "<track><location>/m/plain path 100%.mp3</location></track>"
         "<track><location>http://radio.example/live?a=1&amp;b=%20</location></track>"
         "<track><location>C:\\Music\\e.mp3</location></track>"
         "<track><location>file:///m/%CA.mp3</location></track></trackList></playlist>",
         {"/home/u/Lists/Music/with space.mp3", u"/home/u/Other/bé.mp3"_s, "/home/u/Win/c.mp3",
          "/m/plain path 100%.mp3", "http://radio.example/live?a=1&b=%20", "C:\\Music\\e.mp3",
          // The decoded bytes are the name on disk, kept even where they aren't UTF-8.
          u"/m/%1.mp3"_s.arg(QChar(0xDC80 + 0xCA - 0x80))},
         QList<std::optional<QString>>(7),
         QList<std::optional<int>>(7)},
        {"xml:base on each level, each against the one around it",
         "<playlist xml:base=\"file:///srv/\"><trackList xml:base=\"Music/\">"
         "<track xml:base=\"Disc%201/\"><location>a.mp3</location></track>"
         "<track><location xml:base=\"http://h/x/\">y.mp3</location></track>"
         "<track><location>/abs.mp3</location></track></trackList></playlist>",
         {"/srv/Music/Disc 1/a.mp3", "http://h/x/y.mp3", "/abs.mp3"},
         QList<std::optional<QString>>(3),
         QList<std::optional<int>>(3)},
        {"only XSPF's own elements in their places, the first of each",
         "<playlist><location>/m/z</location><trackList>"
         "<track><location>/m/a</location><location>/m/x</location><title>One</title>"
         "<title>Two</title><duration>abc</duration></track>"
         "<track><title>no location</title></track><track><location> </location></track>"
         "<track><x:location xmlns:x=\"urn:x\">/m/y</x:location><location>/m/b</location>"
         "<extension application=\"x\"><title>Ext</title><duration>5000</duration></extension>"
         "<duration>-5000</duration></track>"
         "<track><location>/m/c</location><title><![CDATA[<Cdata> & co]]></title>"
         "<duration>999</duration></track>"
         "<track><location>/m/d</location><title></title>"
         "<duration>99999999999999999999</duration></track></trackList></playlist>",
         {"/m/a", "/m/b", "/m/c", "/m/d"},
         {u"One"_s, std::nullopt, u"<Cdata> & co"_s, std::nullopt},  // an empty title is none
         {std::nullopt, std::nullopt, 0, std::nullopt}},
        {"a title longer than any line is left out, its entry kept",
         "<playlist><title>" + overLongTitle + "</title><trackList><track><title>" + overLongTitle +
             "</title><location>/m/a</location></track></trackList></playlist>",
         {"/m/a"},
         {std::nullopt},
         {std::nullopt}},
        {"no tracks", "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"/>", {}, {}, {}},
        {"empty file", "", {}, {}, {}},
        {"blanks only", "\xEF\xBB\xBF \r\n", {}, {}, {}},
    };
    // Read with the reader's default stop; titles and lengths are compared entry by entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = ReadXspf(c.bytes, kFolder);
        ASSERT_TRUE(result.contents) << result.error.toStdString();
        EXPECT_EQ(PathsOf(result.contents->entries), Native(c.entries));
        ExpectCarried(result.contents->entries, c.titles, c.seconds);
        EXPECT_EQ(result.contents->title, c.title);
    }
    // A playlist in a folder whose name isn't UTF-8 finds its relative entries inside it.
    const QString folder = DecodeFileName("/m/\xCA\xE8\xED\xEE");
    const ReadResult inOddFolder = ReadXspf(
        "<playlist><trackList><track><location>a%20b.mp3</location></track></trackList>"
        "</playlist>",
        folder);
    ASSERT_TRUE(inOddFolder.contents) << inOddFolder.error.toStdString();
    EXPECT_EQ(PathsOf(inOddFolder.contents->entries), QStringList{folder + "/a b.mp3"});
}

// Files in every Unicode form a byte-order mark names, in each type: the same entries come back.
TEST(PlaylistReaders, ReadEveryUnicodeFormWithAMark) {
    // Characters from three scripts and a symbol, so every Unicode form carries more than ASCII.
    const QString entry = u"/m/Кино é ♫.mp3"_s;
    const struct {
        Reader read;
        QString text;
    } types[] = {
        {ReadM3u, u"#EXTM3U\r\n#EXTINF:0,?-?\r\n%1\r\n/m/b.mp3\r\n"_s.arg(entry)},
        {ReadPls,
         u"[playlist]\r\nFile1=%1\r\nFile2=/m/b.mp3\r\nNumberOfEntries=2\r\n"_s.arg(entry)},
        {ReadWpl,
         u"<?wpl version=\"1.0\"?>\r\n<smil><body><seq><media src=\"%1\"/>"
         "<media src=\"/m/b.mp3\"/></seq></body></smil>\r\n"_s.arg(entry)},
        {ReadXspf,
         u"<?xml version=\"1.0\"?>\r\n<playlist><trackList><track><location>%1</location>"
         "</track><track><location>/m/b.mp3</location></track></trackList></playlist>\r\n"_s.arg(
             entry)},
    };
    // Each form is written with its byte-order mark, and each of the four readers reads all five.
    const QStringConverter::Encoding forms[] = {
        QStringConverter::Utf8,    QStringConverter::Utf16LE, QStringConverter::Utf16BE,
        QStringConverter::Utf32LE, QStringConverter::Utf32BE,
    };
    for (const auto& type : types) {
        for (const QStringConverter::Encoding form : forms) {
            QStringEncoder encoder(form, QStringEncoder::Flag::WriteBom);
            const QByteArray bytes = encoder.encode(type.text);
            // The first 10 characters of the text tell the reader type in failure traces.
            SCOPED_TRACE(testing::Message() << QStringConverter::nameForEncoding(form) << ": "
                                            << type.text.first(10).toStdString());
            const ReadResult result = type.read(bytes, kFolder, {});
            ASSERT_TRUE(result.contents) << result.error.toStdString();
            EXPECT_EQ(PathsOf(result.contents->entries), Native({entry, "/m/b.mp3"}));
        }
    }
}

// Text in no Unicode form: each line that isn't UTF-8 is read in the code page found over such
// lines; the WPL reader follows the XML declaration.
TEST(PlaylistReaders, FindTheCodePageOfEightBitText) {
    // Lines that are UTF-8 stay UTF-8 even when other lines of the same file are not, as the two
    // mixed cases show.
    const ReadCase m3uCases[] = {
        {"one Latin-1 name", "/m/R\xF8yksopp - Eple.mp3\r\n", {u"/m/Røyksopp - Eple.mp3"_s}},
        {"Latin-1 names",
         "/m/Bj\xF6rk - J\xF3ga.mp3\r\n/m/Caf\xE9 del Mar.mp3\r\n/m/Coraz\xF3n.mp3\r\n",
         {u"/m/Björk - Jóga.mp3"_s, u"/m/Café del Mar.mp3"_s, u"/m/Corazón.mp3"_s}},
        {"Windows-1251 names",
         "/m/\xCF\xE5\xF1\xED\xFF \xEE \xF2\xF0\xE5\xE2\xEE\xE3\xE5.mp3\r\n/m/\xC7\xE8\xEC\xE0.mp3",
         {u"/m/Песня о тревоге.mp3"_s, u"/m/Зима.mp3"_s}},
        {"a Ukrainian name in Windows-1251",
         "/m/\xB2\xE2\xE0\xED \xB3 \xBF\xE6\xE0\xEA.mp3",
         {u"/m/Іван і їжак.mp3"_s}},
        {"one Windows-1251 line among UTF-8 ones",
         "/m/\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE.mp3\r\n/m/\xC7\xE8\xEC\xE0.mp3\r\n/m/"
         "\xC3\xA9t\xC3\xA9.mp3",
         {u"/m/Кино.mp3"_s, u"/m/Зима.mp3"_s, u"/m/été.mp3"_s}},
        {"one Latin-1 line among UTF-8 ones",
         "/m/\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE.mp3\n/m/R\xF8yksopp.mp3\n",
         {u"/m/Кино.mp3"_s, u"/m/Røyksopp.mp3"_s}},
    };
    for (const ReadCase& c : m3uCases) ExpectReads(ReadM3u, c);

    // A declared 8-bit encoding is followed, but a declaration of UTF-8 over bytes that are not
    // UTF-8 does not hold: those bytes are read as windows-1251.
    const ReadCase wplCases[] = {
        {"declared Windows-1251",
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><smil><media "
         "src=\"/m/\xC7\xE8\xEC\xE0\"/>"
         "</smil>",
         {u"/m/Зима"_s}},
        {"declared Latin-1, single quotes",
         "<?xml version='1.0' encoding='ISO-8859-1'?><smil><media src=\"/m/R\xF8yksopp\"/></smil>",
         {u"/m/Røyksopp"_s}},
        {"declared UTF-8 but written in Windows-1251",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><smil><media src=\"/m/\xC7\xE8\xEC\xE0\"/>"
         "</smil>",
         {u"/m/Зима"_s}},
    };
    for (const ReadCase& c : wplCases) ExpectReads(ReadWpl, c);
}

// The XML reader gets a large file in slices: no entry, character or title is lost at their seams,
// in UTF-8 and in UTF-16.
TEST(WplReader, ReadsALargeFileWhole) {
    // Entries are added until the text reaches 1200 Ki characters, more than the XML reader takes
    // in one slice.
    QStringList entries;
    QString text = u"<smil><head><title>Т&amp;</title></head><body><seq>"_s;
    for (int i = 0; text.size() < qsizetype{1200} * 1024; ++i) {
        entries.append(u"/m/%1 Песня № ♫ é.mp3"_s.arg(i));
        // Each source is written with a numeric reference in decimal and one in hex, so references
        // too must survive being split at a slice's seam.
        text += u"<media src=\"/m/%1 Песня &#8470; ♫ &#xe9;.mp3\"/>"_s.arg(i);
    }
    text += u"</seq></body></smil>"_s;
    for (const QStringConverter::Encoding form :
         {QStringConverter::Utf8, QStringConverter::Utf16LE}) {
        SCOPED_TRACE(QStringConverter::nameForEncoding(form));
        // Each form is written with its byte-order mark.
        const QByteArray bytes = QStringEncoder(form, QStringEncoder::Flag::WriteBom).encode(text);
        const ReadResult result = ReadWpl(bytes, kFolder);
        ASSERT_TRUE(result.contents) << result.error.toStdString();
        EXPECT_EQ(PathsOf(result.contents->entries), Native(entries));
        EXPECT_EQ(result.contents->title, u"Т&"_s);
    }
}

// Each reader refuses a file that is not of its type with the exact reason; the XML readers name
// the line the XML reader stopped at.
TEST(PlaylistReaders, GiveTheReasonWhenTheFileIsNotTheirs) {
    const struct {
        const char* name;
        Reader read;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"binary M3U", ReadM3u, Bytes(std::string_view("ID3\x03\x00\x00\x00\x00/m/a.mp3", 16)),
         u"Файл не является списком воспроизведения M3U."_s},
        {"binary PLS", ReadPls, Bytes(std::string_view("[playlist]\nFile1=\x00", 18)),
         u"Файл не является списком воспроизведения PLS."_s},
        {"PLS without its section", ReadPls, "File1=/m/a.mp3\r\n",
         u"Файл не является списком воспроизведения PLS. Нет раздела [playlist]."_s},
        {"PLS holding another section only", ReadPls, "[other]\nFile1=/m/a",
         u"Файл не является списком воспроизведения PLS. Нет раздела [playlist]."_s},
        {"XML that is not WPL", ReadWpl, "<html><media src=\"/m/a\"/></html>",
         u"Файл не является списком воспроизведения WPL. Корневой элемент не smil."_s},
        {"mismatched tag", ReadWpl,
         "<?wpl version=\"1.0\"?>\r\n<smil>\r\n<head><title>x</titel></head>\r\n</smil>\r\n",
         u"Файл не является списком воспроизведения WPL. Ошибка XML, строка 3: Opening and "
         u"ending tag mismatch."_s},
        {"cut short", ReadWpl, "<smil>\n<body>\n<media src=\"/m/a\"/>\n",
         u"Файл не является списком воспроизведения WPL. Ошибка XML, строка 4: Premature end of "
         u"document."_s},
        {"bad character reference", ReadWpl, "<smil>\n<media src=\"/m/&#0;\"/>\n</smil>",
         u"Файл не является списком воспроизведения WPL. Ошибка XML, строка 2: Invalid "
         u"character reference."_s},
        {"not XML at all", ReadWpl, "/m/a.mp3\r\n",
         u"Файл не является списком воспроизведения WPL. Ошибка XML, строка 1: Start tag "
         u"expected."_s},
        // No entity an XSPF declares is expanded, so a few lines can't grow into gigabytes, and
        // none is fetched from outside.
        {"XSPF declaring entities", ReadXspf,
         "<!DOCTYPE playlist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
         "<playlist><trackList><track><location>/m/&b;</location></track></trackList></playlist>",
         u"Файл не является списком воспроизведения XSPF. В нём есть объявление DOCTYPE."_s},
        {"XSPF naming an outside definition", ReadXspf,
         "<?xml version=\"1.0\"?>\n<!DOCTYPE playlist SYSTEM \"http://example.invalid/x.dtd\">\n"
         "<playlist/>",
         u"Файл не является списком воспроизведения XSPF. В нём есть объявление DOCTYPE."_s},
        {"XSPF using an entity it doesn't declare", ReadXspf,
         "<playlist>\n<title>&x;</title>\n</playlist>",
         u"Файл не является списком воспроизведения XSPF. Ошибка XML, строка 2: Entity 'x' not "
         u"declared."_s},
        {"XML that is not XSPF", ReadXspf, "<smil><media src=\"/m/a\"/></smil>",
         u"Файл не является списком воспроизведения XSPF. Корневой элемент не playlist."_s},
        {"a playlist of another namespace", ReadXspf, "<x:playlist xmlns:x=\"urn:x\"/>",
         u"Файл не является списком воспроизведения XSPF. Корневой элемент не playlist."_s},
        {"XSPF cut short", ReadXspf, "<playlist>\n<trackList>\n<track><location>/m/a</location>\n",
         u"Файл не является списком воспроизведения XSPF. Ошибка XML, строка 4: Premature end of "
         u"document."_s},
    };
    // Every case must give no contents and exactly that reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = c.read(c.bytes, kFolder, {});
        EXPECT_FALSE(result.contents) << c.name;
        EXPECT_EQ(result.error, c.reason) << c.name;
    }
}

// The extension picks the reader blind to case, and relative entries resolve against the playlist
// file's own folder, not kFolder.
TEST(PlaylistFileReader, PicksTheReaderByExtension) {
    const QString folder = TestWorkFolder();
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList entries;
        QString title = QString();
    } cases[] = {
        {"a.m3u", "#EXTM3U\r\nsub\\a.mp3\r\n", {folder + "/sub/a.mp3"}},
        {"b.M3U8", "/m/b.mp3", {"/m/b.mp3"}},
        {"c.Pls", "[playlist]\nFile1=c.mp3", {folder + "/c.mp3"}},
        {"d.WPL",
         "<smil><head><title>T</title></head><media src=\"d.mp3\"/></smil>",
         {folder + "/d.mp3"},
         "T"},
        {"e.Xspf",
         "<playlist><title>T</title><trackList><track><location>e%20f.mp3</location></track>"
         "</trackList></playlist>",
         {folder + "/e f.mp3"},
         "T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // WriteWorkFile returns the path of the file it wrote in the work folder.
        const ReadResult result = ReadPlaylistFile(WriteWorkFile(c.name, c.bytes));
        ASSERT_TRUE(result.contents) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(PathsOf(result.contents->entries), Native(c.entries)) << c.name;
        EXPECT_EQ(result.contents->title, c.title) << c.name;
    }
}

TEST(PlaylistFileReader, RefusesWhatItCannotRead) {
    // The file is written small and then resized one byte past kMaxPlaylistFileBytes.
    const QString tooLarge = WriteWorkFile("big.m3u", "/m/a.mp3\n");
    QFile(tooLarge).resize(kMaxPlaylistFileBytes + 1);  // sparse: costs no disk
    // A folder whose name ends in ".m3u", so the extension alone would send it to a reader.
    const QString folderNamedLikeAList = WorkPath("folder.m3u");
    QDir().mkpath(folderNamedLikeAList);
    // Opening a pipe would wait for a writer and freeze the window.
    const QString pipe = WorkPath("pipe.m3u");
    // A named pipe with owner read and write rights; the test stops if it cannot be made.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = WorkPath("link.pls");
    // A symbolic link with the PLS extension to that pipe must be refused as the pipe itself is.
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {WriteWorkFile("a.txt", "/m/a.mp3"),
         u"Неизвестный тип списка воспроизведения: ожидается файл .m3u, .m3u8, .pls, .wpl или "
         u".xspf."_s},
        {WriteWorkFile("noextension", "/m/a.mp3"),
         u"Неизвестный тип списка воспроизведения: ожидается файл .m3u, .m3u8, .pls, .wpl или "
         u".xspf."_s},
        {tooLarge, u"Файл больше 1024 МБ: это не список воспроизведения."_s},
        {WorkPath("missing.pls"), u"Файл не удалось прочитать: No such file or directory"_s},
        {folderNamedLikeAList, u"Это папка, а не обычный файл."_s},
        {pipe, u"Это именованный канал (FIFO), а не обычный файл."_s},
        {linkToPipe, u"Это именованный канал (FIFO), а не обычный файл."_s},
    };
    // Each path is refused before any reader gets its bytes, with exactly the reason given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ReadResult result = ReadPlaylistFile(c.path);
        EXPECT_FALSE(result.contents) << c.path.toStdString();
        EXPECT_EQ(result.error, c.reason) << c.path.toStdString();
    }
}

// A file larger than 64 MiB, the limit of old, is read to its last line; one larger than the
// limit is refused unread (RefusesWhatItCannotRead).
TEST(PlaylistFileReader, ReadsAFileOfMoreThan64MiBToItsLastLine) {
    // One byte over 64 MiB.
    const qsizetype size = qsizetype{64} * 1024 * 1024 + 1;
    QByteArray bytes(size, '\n');  // blank lines between the first entry and the last
    // Both replacements keep the size: 12 bytes become "/m/first.mp3" and the last 11 become
    // "/m/last.mp3", so the file ends in the last entry with no line end after it.
    bytes.replace(0, 12, "/m/first.mp3");
    bytes.replace(size - 11, 11, "/m/last.mp3");
    const QString large = WriteWorkFile("large.m3u", bytes);
    // The bytes are freed before reading, so the test does not hold the file twice.
    bytes.clear();
    const ReadResult read = ReadPlaylistFile(large);
    ASSERT_TRUE(read.contents) << read.error.toStdString();
    EXPECT_EQ(PathsOf(read.contents->entries), Native({"/m/first.mp3", "/m/last.mp3"}));
}

// The limit lies between the file of exactly its size, read to its last line, and the one of a
// byte more, refused however it grows while it is read. Shown on a small limit: a file of the
// real one would be a gigabyte to read.
TEST(PlaylistFileReader, ReadsAFileOfExactlyTheLimitAndNoMore) {
    // 24 bytes: 12, a line end, then 11.
    const QByteArray bytes = "/m/first.mp3\n/m/last.mp3";
    const QString file = WriteWorkFile("limit.m3u", bytes);
    // A limit of exactly the file's size reads it whole.
    const ReadResult atLimit = ReadPlaylistFile(file, bytes.size());
    ASSERT_TRUE(atLimit.contents) << atLimit.error.toStdString();
    EXPECT_EQ(PathsOf(atLimit.contents->entries), Native({"/m/first.mp3", "/m/last.mp3"}));
    // A limit one byte smaller refuses it, with the too-large reason.
    const ReadResult overLimit = ReadPlaylistFile(file, bytes.size() - 1);
    EXPECT_FALSE(overLimit.contents);
    EXPECT_TRUE(overLimit.error.startsWith(u"Файл больше ")) << overLimit.error.toStdString();
}

// The sample files of tests/data/playlists, which also seed the fuzz targets.
TEST(PlaylistFileReader, ReadsTheSampleFiles) {
    // The folder of the sample files, given as a path when the tests are built.
    const QDir samples(QStringLiteral(LYRANTEL_TEST_PLAYLISTS));
    // Relative entries of the samples resolve against their folder, and "../Music" is cleaned so
    // it compares as the readers give it.
    const QString musicFolder = QDir::cleanPath(samples.filePath("../Music"));
    const struct {
        const char* name;
        QStringList entries;
        QString title = QString();
    } cases[] = {
        {"ours.m3u", {"/home/u/Music/a b #1;&.mp3", u"/home/u/Music/Кино.mp3"_s}},
        {"cp1251_crlf.m3u", {samples.filePath(u"Музыка/Кино - Звезда.mp3"_s), "C:\\Music\\b.mp3"}},
        {"bom_lf.m3u8", {musicFolder + u"/Песня.mp3"_s, "/home/u/Music/a b.mp3"}},
        {"ours.pls", {"/home/u/Music/a b.mp3", u"/home/u/Music/Кино.mp3"_s}},
        {"gaps.pls", {"C:\\Music\\a.mp3", "C:\\Music\\c.mp3", samples.filePath("d.mp3")}},
        {"ours.wpl", {"/home/u/Music/a & b <1>.mp3", u"/home/u/Music/Кино.mp3"_s}, u"Мой & list"_s},
        {"relative_bom.wpl",
         {musicFolder + u"/Кино.wma"_s, "C:\\Music\\Rock & Roll.mp3"},
         u"Вечер"_s},
        {"vlc.xspf",
         {"/home/u/Music/Artist - Song #1.flac", u"/home/u/Music/Кино.ogg"_s,
          musicFolder + "/with space.mp3"},
         u"Плейлист"_s},
        {"audacious.xspf",
         {"/home/u/Music/Rock & Roll.opus", u"/media/usb/Ночь.m4a"_s},
         "Evening & night"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = ReadPlaylistFile(samples.filePath(c.name));
        ASSERT_TRUE(result.contents) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(PathsOf(result.contents->entries), Native(c.entries)) << c.name;
        EXPECT_EQ(result.contents->title, c.title) << c.name;
    }
    const ReadResult broken = ReadPlaylistFile(samples.filePath("broken.wpl"));
    EXPECT_FALSE(broken.contents);
    EXPECT_TRUE(broken.error.contains(u"строка 3"_s)) << broken.error.toStdString();
}

// An entry longer than any path or address can be is left out and its line noted, whatever the
// type; what counts is the path it names, not how long its text is.
TEST(PlaylistReaders, LeaveOutAnEntryLongerThanAnyPathAndNoteItsLine) {
    // "/m/" plus kMaxEntryBytes - 3 ASCII x's is exactly kMaxEntryBytes bytes, the longest entry
    // kept.
    const QString longest = "/m/" + QString(kMaxEntryBytes - 3, u'x');
    // The list's folder and a separator before it: 14 bytes.
    const QString relative = QString(kMaxEntryBytes - kFolder.size() - 1, u'x');
    const struct {
        const char* name;
        QString entry;
        QString path;  // empty: left out
    } entries[] = {
        {"the longest path", longest, longest},
        {"one byte more", longest + "x", {}},
        {"a line longer than any entry's text", longest + QString(qsizetype{16} * 1024, u'x'), {}},
        {"an address one byte too long", "http://h/" + QString(kMaxEntryBytes - 8, u'x'), {}},
        {"a file URI of the longest path, three times as long",
         "file:///m/" + QString(kMaxEntryBytes - 3, u'x').toUtf8().toPercentEncoding("", "x"),
         longest},
        {"a relative entry within the limit that its folder puts over it", relative + "x", {}},
        {"the same, one byte shorter", relative, kFolder + "/" + relative},
    };
    // Each type writes its head, the three entries as lines numbered 1 to 3, and its tail.
    const struct {
        Reader read;
        const char* head;
        std::function<QString(const QString& entry, int number)> line;
        const char* tail;
    } types[] = {
        {ReadM3u, "#EXTM3U\r\n", [](const QString& entry, int) { return entry + "\r\n"; }, ""},
        {ReadPls, "[playlist]\r\n",
         [](const QString& entry, int number) { return u"File%1="_s.arg(number) + entry + "\r\n"; },
         "NumberOfEntries=3\r\n"},
        {ReadWpl, "<smil>\r\n",
         [](const QString& entry, int) { return "<media src=\"" + entry + "\"/>\r\n"; },
         "</smil>\r\n"},
        {ReadXspf, "<playlist><trackList>\r\n",
         [](const QString& entry, int) {
             return "<track><location>" + entry + "</location></track>\r\n";
         },
         "</trackList></playlist>\r\n"},
    };
    for (const auto& type : types) {
        for (const auto& c : entries) {
            SCOPED_TRACE(testing::Message() << type.head << c.name);
            QString text = type.head;
            // The long entry stands between two short ones, which must both be kept either way.
            const QStringList lines = {"/m/a.mp3", c.entry, "/m/b.mp3"};
            for (int i = 0; i < lines.size(); ++i) text += type.line(lines[i], i + 1);
            text += type.tail;
            // Every entry in these cases is ASCII, so the UTF-8 bytes count the same as the
            // characters; the address case is 9 + kMaxEntryBytes - 8, one byte too long, and the
            // percent-encoded URI decodes to the longest path.
            const ReadResult result = type.read(text.toUtf8(), kFolder, {});
            ASSERT_TRUE(result.contents) << result.error.toStdString();
            QStringList expected = {"/m/a.mp3", c.path, "/m/b.mp3"};
            // An expected empty path marks the long entry as left out, so it is taken out of the
            // list expected.
            expected.removeAll(QString());
            EXPECT_EQ(PathsOf(result.contents->entries), Native(expected));
            EXPECT_EQ(result.contents->overLongLines,
                      c.path.isEmpty() ? QList<qsizetype>{3} : QList<qsizetype>{});
        }
    }
}

// A file of more entries than the playlist takes keeps the first of them and says that there were
// more, rather than holding them all; a PLS takes the lowest numbers wherever they stand.
TEST(PlaylistReaders, KeepOnlyTheEntriesThePlaylistTakes) {
    // Entries /m/0 to /m/(count - 1), one per line.
    const auto m3u = [](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i) text += "/m/" + QByteArray::number(i) + "\n";
        return text;
    };
    // Highest numbers first, and a key naming nothing among them, so that the entries kept change
    // as the file is read.
    const auto pls = [](int count) {
        // File0 has an empty value and gives no entry; FileN names /m/(N - 1), so the lowest
        // numbers kept are /m/0 onward.
        QByteArray text = "[playlist]\nFile0=\n";
        for (int i = count; i >= 1; --i)
            text += "File" + QByteArray::number(i) + "=/m/" + QByteArray::number(i - 1) + "\n";
        // A title for File1 comes after every File key, so it must still reach the entry kept for
        // number 1.
        return text + "Title1=First\n";
    };
    // Rising numbers, the lowest last: the full section of the others loses its last entry.
    const auto plsLowestLast = [](int count) {
        QByteArray text = "[playlist]\n";
        for (int i = 2; i <= count; ++i)
            text += "File" + QByteArray::number(i) + "=/m/" + QByteArray::number(i - 1) + "\n";
        return text + "File1=/m/0\n";
    };
    const auto wpl = [](int count) {
        QByteArray text = "<smil>";
        for (int i = 0; i < count; ++i) text += "<media src=\"/m/" + QByteArray::number(i) + "\"/>";
        return text + "</smil>";
    };
    const auto xspf = [](int count) {
        QByteArray text = "<playlist><trackList>";
        for (int i = 0; i < count; ++i)
            text += "<track><location>/m/" + QByteArray::number(i) + "</location></track>";
        return text + "</trackList></playlist>";
    };
    const struct {
        const char* name;
        Reader read;
        std::function<QByteArray(int)> file;
    } types[] = {{"M3U", ReadM3u, m3u},
                 {"PLS", ReadPls, pls},
                 {"PLS, the lowest number last", ReadPls, plsLowestLast},
                 {"WPL", ReadWpl, wpl},
                 {"XSPF", ReadXspf, xspf}};
    for (const auto& type : types) {
        // A file of exactly the limit loses nothing; one two over keeps the same first entries and
        // sets entriesLeftOut.
        for (const int count : {kMaxPlaylistEntries, kMaxPlaylistEntries + 2}) {
            SCOPED_TRACE(testing::Message() << type.name << " of " << count);
            const ReadResult result = type.read(type.file(count), kFolder, {});
            ASSERT_TRUE(result.contents) << result.error.toStdString();
            const PlaylistEntries& entries = result.contents->entries;
            // In every type the kept entries are the first kMaxPlaylistEntries: /m/0 first and
            // /m/(kMaxPlaylistEntries - 1) last.
            ASSERT_EQ(entries.size(), kMaxPlaylistEntries);
            EXPECT_EQ(EntryPath(entries.first()), QDir::toNativeSeparators("/m/0"));
            EXPECT_EQ(EntryPath(entries.last()),
                      QDir::toNativeSeparators("/m/%1").arg(kMaxPlaylistEntries - 1));
            EXPECT_EQ(result.contents->entriesLeftOut, count > kMaxPlaylistEntries);
        }
    }
    // The late Title1 reaches entry 1 even in the file that had more entries than it keeps.
    EXPECT_EQ(ReadPls(pls(kMaxPlaylistEntries + 2), kFolder).contents->entries.first().title,
              u"First"_s);
}

namespace {

// Repeats the piece the given number of times.
QByteArray Repeated(const QByteArray& piece, qsizetype times) {
    return piece.repeated(times);
}

// N attributes "a1=\"v\" a2=\"v\" ...".
QByteArray Attributes(qsizetype count) {
    QByteArray attributes;
    for (qsizetype i = 0; i < count; ++i) attributes += " a" + QByteArray::number(i) + "=\"v\"";
    return attributes;
}

}  // namespace

// The XML readers hold the markup to its bounds: an element nested too deep, with too many
// attributes or too long a name or value ends the reading with the reason, before the XML reader
// takes memory or quadratic time over it. Markup at the bounds, and "=" in comments, CDATA, text
// and declarations, is read as before.
TEST(XmlReaders, HoldTheMarkupToItsBounds) {
    // The four reasons are compared exactly, bounds included.
    const QString tooDeep = u"Элементы вложены глубже 256 уровней."_s;
    const QString tooManyAttributes = u"У элемента больше 256 атрибутов."_s;
    const QString tooLong = u"Имя или значение атрибута длиннее 65536 байт."_s;
    const QString tooLongText = u"Текст длиннее 1024 КБ."_s;
    // A value of exactly the attribute bound, read; one more byte is refused.
    const QByteArray longValue(kMaxXmlAttributeBytes, 'v');
    // At the bound, 255 nested elements inside smil make 256 levels, and 255 attributes beside src
    // make 256, both read; in the UTF-16 case one byte of each Cyrillic letter equals an ASCII
    // markup byte, which must not count as markup.
    const struct {
        const char* name;
        Reader read;
        QByteArray bytes;
        QString reason;  // empty when the file reads as one entry, "/m/a"
    } cases[] = {
        {"WPL nested unclosed", ReadWpl, "<smil>\n" + Repeated("<e>", 20000),
         XmlReason("WPL", 2, tooDeep)},
        {"XSPF nested unclosed", ReadXspf, "<playlist><trackList>\n" + Repeated("<e>", 20000),
         XmlReason("XSPF", 2, tooDeep)},
        {"WPL nested to the bound", ReadWpl,
         "<smil><media src=\"/m/a\"/>" + Repeated("<e>", 255) + Repeated("</e>", 255) + "</smil>",
         ""},
        {"WPL with 20,000 attributes", ReadWpl,
         "<smil>\n<media src=\"/m/a\"" + Attributes(20000) + "/></smil>",
         XmlReason("WPL", 2, tooManyAttributes)},
        {"XSPF with 20,000 attributes on an extension", ReadXspf,
         "<playlist><trackList>\n\n<x" + Attributes(20000) + "/></trackList></playlist>",
         XmlReason("XSPF", 3, tooManyAttributes)},
        {"WPL with attributes at the bound", ReadWpl,
         "<smil><media src=\"/m/a\"" + Attributes(255) + "/></smil>", ""},
        {"WPL with too long a value", ReadWpl,
         "<smil><media src=\"/m/a\" title=\"" + longValue + "v\"/></smil>",
         XmlReason("WPL", 1, tooLong)},
        {"XSPF with too long an element name", ReadXspf,
         "<playlist><" + longValue + "v/></playlist>", XmlReason("XSPF", 1, tooLong)},
        {"XSPF with a text over 1 MiB", ReadXspf,
         "<playlist>\n<title>" + QByteArray(kMaxXmlTextBytes + 1, 't') + "</title></playlist>",
         XmlReason("XSPF", 2, tooLongText)},
        {"WPL with a comment over 1 MiB", ReadWpl,
         "<smil><!--" + QByteArray(kMaxXmlTextBytes, 'c') + "--></smil>",
         XmlReason("WPL", 1, tooLongText)},
        {"UTF-16 whose Cyrillic bytes look like markup", ReadXspf,
         QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom)
             .encode(u"<playlist><title>м"_s + QString(300, u'н') +
                     u"о</title><trackList><track><location>/m/a</location></track></trackList>"
                     u"</playlist>"_s),
         ""},
        {"WPL with a value at the bound", ReadWpl,
         "<smil><media src=\"/m/a\" title=\"" + longValue + "\"/></smil>", ""},
        {"markup in comments, CDATA, text and a declaration", ReadWpl,
         "<?xml version=\"1.0\"?><!DOCTYPE smil [<!ENTITY x \"a>b\"> <!-- ]> -->]>"
         "<smil><!--" +
             Repeated(" a=", 300) + "--><title><![CDATA[" + Repeated("<a b=", 300) + "]]>" +
             Repeated("x=y&gt;", 300) + "</title><media src=\"/m/a\"/></smil>",
         ""},
    };
    // An empty reason means the file must read as the one entry /m/a; otherwise it must be refused
    // with exactly the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = c.read(c.bytes, kFolder, {});
        if (c.reason.isEmpty()) {
            ASSERT_TRUE(result.contents) << result.error.toStdString();
            EXPECT_EQ(PathsOf(result.contents->entries), Native({"/m/a"}));
        } else {
            EXPECT_FALSE(result.contents);
            EXPECT_EQ(result.error, c.reason);
        }
    }
}

// Files of 30 MB of an unclosed nesting, one element's attributes or one text, read in a child
// process whose address space is limited to what the reading may take (three times the file) over
// what the process holds before: each reading ends within it. The XML reader alone would take 57
// times the file for the nesting, hours for the attributes.
TEST(XmlReaders, KeepTheirMemoryBoundUnderAttack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#else
    // prlimit is looked up on the PATH; without it the test is skipped, not failed.
    const QString prlimit = QStandardPaths::findExecutable("prlimit");
    if (prlimit.isEmpty()) GTEST_SKIP() << "prlimit is not installed";
    // Each file is written to about 30 MiB.
    constexpr qsizetype kFileBytes = qsizetype{30} * 1024 * 1024;
    // What the probe holds before reading (its libraries, a thread's stack) and a margin.
    constexpr qsizetype kProcessBytes = qsizetype{160} * 1024 * 1024;
    const struct {
        const char* file;
        QByteArray head;
        QByteArray piece;
        QString reason;
    } cases[] = {
        {"nested.wpl", "<smil>", "<e>", u"Элементы вложены глубже 256 уровней."_s},
        {"nested.xspf", "<playlist><trackList>", "<e>", u"Элементы вложены глубже 256 уровней."_s},
        {"attributes.xspf", "<playlist><trackList><x", " a=\"\"",
         u"У элемента больше 256 атрибутов."_s},
        {"text.xspf", "<playlist><title>", "t", u"Текст длиннее 1024 КБ."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // After the head, as many whole pieces as fit in kFileBytes are appended, so the file
        // stays at or under 30 MiB.
        const QString path = WriteWorkFile(
            c.file, c.head + c.piece.repeated((kFileBytes - c.head.size()) / c.piece.size()));
        QProcess probe;
        // prlimit caps the probe's address space at 160 MiB + 3 x 30 MiB = 250 MiB;
        // READ_PLAYLIST_PROBE is the path of the probe program, given when the tests are built.
        probe.start(prlimit, {u"--as=%1"_s.arg(kProcessBytes + 3 * kFileBytes), "--",
                              READ_PLAYLIST_PROBE, path});
        // The probe gets at most 120 seconds to finish.
        ASSERT_TRUE(probe.waitForFinished(120000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        // A reader that outgrew the limit would crash the probe or make it fail; the standard
        // error output explains a failure.
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        // The probe prints the reader's error, which must be the bound's reason.
        EXPECT_TRUE(QString::fromUtf8(probe.readAllStandardOutput()).contains(c.reason));
        // Each 30 MiB file is removed after its case.
        QFile::remove(path);
    }
#endif
}

// Every reader asks its stop before each line or XML token, and ends at the first yes: a reading
// given up ends within one step, however large the file.
TEST(PlaylistReaders, StopAtTheFirstAsk) {
    // Enough entries that a reader asking less than once an entry is seen.
    constexpr int kEntries = 1000;
    QByteArray m3u, pls = "[playlist]\n", wpl = "<smil>", xspf = "<playlist><trackList>";
    for (int i = 0; i < kEntries; ++i) {
        const QByteArray path = "/m/" + QByteArray::number(i);
        m3u += path + "\n";
        pls += "File" + QByteArray::number(i + 1) + "=" + path + "\n";
        wpl += "<media src=\"" + path + "\"/>";
        xspf += "<track><location>" + path + "</location></track>";
    }
    wpl += "</smil>";
    xspf += "</trackList></playlist>";
    const struct {
        const char* name;
        Reader read;
        QByteArray bytes;
    } types[] = {{"M3U", ReadM3u, m3u},
                 {"PLS", ReadPls, pls},
                 {"WPL", ReadWpl, wpl},
                 {"XSPF", ReadXspf, xspf}};
    for (const auto& type : types) {
        SCOPED_TRACE(type.name);
        int asks = 0;
        // This stop counts its asks and never says yes, since asks is positive after each
        // increment.
        const ReadResult whole = type.read(type.bytes, kFolder, [&] { return ++asks < 0; });
        ASSERT_TRUE(whole.contents) << whole.error.toStdString();
        EXPECT_EQ(whole.contents->entries.size(), kEntries);
        // At least one ask per entry read.
        EXPECT_GE(asks, kEntries) << "asked less often than once an entry";

        asks = 0;
        // This stop says yes at its 10th ask.
        const ReadResult stopped = type.read(type.bytes, kFolder, [&] { return ++asks >= 10; });
        EXPECT_FALSE(stopped.contents);
        // A stopped reading gives no contents and kReadStoppedReason.
        EXPECT_EQ(stopped.error, kReadStoppedReason);
        // Exactly 10 asks: the reader must not ask again after the first yes.
        EXPECT_EQ(asks, 10) << "read on after the stop";
    }
}

// An XSPF's text is XML's: UTF-8 unless it names another encoding. A byte that isn't UTF-8 is
// replaced where it stands; the rest of the file stays UTF-8, rather than all of it being taken
// for a code page.
TEST(XspfReader, ReplacesBytesThatAreNotUtf8WhereTheyStand) {
    // The single byte \xE9 is not UTF-8; it alone becomes U+FFFD, while the UTF-8 text of the same
    // file and the same title stays as it is.
    const ReadResult result = ReadXspf(
        "<playlist><trackList><track><location>/m/\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE.mp3</location>"
        "<title>Caf\xE9 \xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE</title></track></trackList></playlist>",
        kFolder, {});
    ASSERT_TRUE(result.contents) << result.error.toStdString();
    ASSERT_EQ(result.contents->entries.size(), 1);
    EXPECT_EQ(EntryPath(result.contents->entries[0]), QDir::toNativeSeparators(u"/m/Кино.mp3"_s));
    EXPECT_EQ(result.contents->entries[0].title, u"Caf\uFFFD Кино"_s);

    // A declared windows-1251 makes the whole file read in that code page.
    const ReadResult declared = ReadXspf(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?><playlist><trackList><track>"
        "<location>/m/\xC7\xE8\xEC\xE0</location></track></trackList></playlist>",
        kFolder, {});
    ASSERT_TRUE(declared.contents) << declared.error.toStdString();
    EXPECT_EQ(PathsOf(declared.contents->entries), Native({u"/m/Зима"_s}));
}
