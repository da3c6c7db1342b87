// SPDX-License-Identifier: MIT
#include "output/playlist_text.h"

#include <gtest/gtest.h>

#include <QDir>

#include "playlist/readers/playlist_readers.h"
#include "tests/support/playlist_entries.h"
#include "tests/support/playlist_type_names.h"

namespace {

// Builds the text of one playlist in a fresh buffer from the file names and folders via EntriesOf,
// so each case can compare the whole output. The title defaults to empty and the separator to a
// backslash, which suits the Windows-style example paths.
QString Compose(PlaylistType type, PlaylistTarget target, const QStringList& folders,
                const QStringList& fileNames, const QString& title = QString(),
                QChar separator = u'\\') {
    QString buffer;
    AppendPlaylistLines(buffer, type, target, EntriesOf(fileNames, folders), title, separator);
    return buffer;
}

// The example playlist: a folder with a file, then a file in a drive's root folder.
const QStringList kFolders = {QStringLiteral("C:\\Music"), QStringLiteral("D:\\")};
// Paired with kFolders by position. The second folder already ends in a backslash, and the
// expected "D:\b.wma" shows that no second separator is added.
const QStringList kNames = {QStringLiteral("a.mp3"), QStringLiteral("b.wma")};
// The ampersand proves that WPL escapes the title, as "&amp;" in kWplExample, while M3U and PLS
// leave it out.
const QString kTitle = QStringLiteral("Party & Co");

// Both WPL targets must produce exactly this text, so both cases share it. Every line, the last
// included, ends in CRLF.
const char kWplExample[] =
    "<?wpl version=\"1.0\"?>\r\n<smil>\r\n<head>\r\n"
    "<meta name=\"Generator\" content=\"Lyrantel 1.0\"/>\r\n<author/>\r\n"
    "<title>Party &amp; Co</title>\r\n</head>\r\n<body>\r\n<seq>\r\n"
    "<media src=\"C:\\Music\\a.mp3\"/>\r\n<media src=\"D:\\b.wma\"/>\r\n"
    "</seq>\r\n</body>\r\n</smil>\r\n";

// One row of a table: the expected text is compared with Compose's output after toStdString, which
// converts it to UTF-8.
struct TextCase {
    PlaylistType type;
    PlaylistTarget target;
    const char* text;
};

}  // namespace

// The M3U and PLS save forms fill in a missing title with "?-?" and a missing length with 0, while
// the player forms hold only the paths. PLS numbers its entries from 1 and ends with the count and
// version lines.
TEST(PlaylistText, ExampleInEveryTypeAndForm) {
    const TextCase cases[] = {
        {PlaylistType::M3U, PlaylistTarget::SaveFile,
         "#EXTM3U\r\n#EXTINF:0,?-?\r\nC:\\Music\\a.mp3\r\n#EXTINF:0,?-?\r\nD:\\b.wma\r\n"},
        {PlaylistType::M3U, PlaylistTarget::Player, "C:\\Music\\a.mp3\r\nD:\\b.wma\r\n"},
        {PlaylistType::PLS, PlaylistTarget::SaveFile,
         "[playlist]\r\nFile1=C:\\Music\\a.mp3\r\nTitle1=?-?\r\nLength1=0\r\n"
         "File2=D:\\b.wma\r\nTitle2=?-?\r\nLength2=0\r\nNumberOfEntries=2\r\nVersion=2\r\n"},
        {PlaylistType::PLS, PlaylistTarget::Player,
         "[playlist]\r\nFile1=C:\\Music\\a.mp3\r\nFile2=D:\\b.wma\r\nNumberOfEntries=2\r\n"
         "Version=2\r\n"},
        {PlaylistType::WPL, PlaylistTarget::SaveFile, kWplExample},
        {PlaylistType::WPL, PlaylistTarget::Player, kWplExample},
    };
    // SCOPED_TRACE names the type and target in any failure report, and the streamed ints give the
    // raw enum values as well.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.type) << ", " << NameOf(c.target));
        EXPECT_EQ(Compose(c.type, c.target, kFolders, kNames, kTitle).toStdString(), c.text)
            << int(c.type) << " " << int(c.target);
    }
}

// With no entries only the fixed lines remain. The M3U player form is completely empty, and PLS
// still writes NumberOfEntries=0 for both targets.
TEST(PlaylistText, EmptyPlaylistHasOnlyTheFixedLines) {
    const TextCase cases[] = {
        {PlaylistType::M3U, PlaylistTarget::SaveFile, "#EXTM3U\r\n"},
        {PlaylistType::M3U, PlaylistTarget::Player, ""},
        {PlaylistType::PLS, PlaylistTarget::SaveFile,
         "[playlist]\r\nNumberOfEntries=0\r\nVersion=2\r\n"},
        {PlaylistType::PLS, PlaylistTarget::Player,
         "[playlist]\r\nNumberOfEntries=0\r\nVersion=2\r\n"},
        {PlaylistType::WPL, PlaylistTarget::Player,
         "<?wpl version=\"1.0\"?>\r\n<smil>\r\n<head>\r\n"
         "<meta name=\"Generator\" content=\"Lyrantel 1.0\"/>\r\n<author/>\r\n"
         "<title></title>\r\n</head>\r\n<body>\r\n<seq>\r\n</seq>\r\n</body>\r\n</smil>\r\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.type) << ", " << NameOf(c.target));
        // The title is left at its default, so the WPL case expects an empty title element.
        EXPECT_EQ(Compose(c.type, c.target, {}, {}).toStdString(), c.text)
            << int(c.type) << " " << int(c.target);
    }
}

// AppendPlaylistLines adds to the end of what the buffer already holds. Here the folder "/m" has
// no trailing slash, so the '/' separator is put between it and "a.mp3".
TEST(PlaylistText, AppendsToWhatTheBufferHolds) {
    QString buffer = QStringLiteral("kept\r\n");
    AppendPlaylistLines(buffer, PlaylistType::M3U, PlaylistTarget::Player,
                        EntriesInFolder({QStringLiteral("a.mp3")}, QStringLiteral("/m")), QString(),
                        u'/');
    EXPECT_EQ(buffer, QStringLiteral("kept\r\n/m/a.mp3\r\n"));
}

// 250 entries cover one-, two- and three-digit entry numbers. The checks show File10 and File250
// written without padding, the count written after the last entry, and no zero-padded "File01".
TEST(PlaylistText, EntryNumbersAndCountAreNotPadded) {
    QStringList folders, names;
    for (int i = 1; i <= 250; ++i) {
        folders.append(QStringLiteral("/m"));
        names.append(QString::number(i) + QStringLiteral(".mp3"));
    }
    const QString text =
        Compose(PlaylistType::PLS, PlaylistTarget::SaveFile, folders, names, {}, u'/');
    EXPECT_TRUE(
        text.contains(QStringLiteral("\r\nFile10=/m/10.mp3\r\nTitle10=?-?\r\nLength10=0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nFile250=/m/250.mp3\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nNumberOfEntries=250\r\nVersion=2\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("File01")));
}

// For M3U and PLS, all four type and target combinations give the same text with or without a
// title. WPL writes each non-ASCII title character as a decimal character reference.
TEST(PlaylistText, TitleOnlyInWpl) {
    const QString title = QStringLiteral("Мой список");
    for (PlaylistType type : {PlaylistType::M3U, PlaylistType::PLS})
        for (PlaylistTarget target : {PlaylistTarget::SaveFile, PlaylistTarget::Player}) {
            SCOPED_TRACE(testing::Message() << NameOf(type) << ", " << NameOf(target));
            EXPECT_EQ(Compose(type, target, kFolders, kNames, title),
                      Compose(type, target, kFolders, kNames, QString()));
        }
    EXPECT_TRUE(
        Compose(PlaylistType::WPL, PlaylistTarget::SaveFile, kFolders, kNames, title)
            .contains(QStringLiteral("\r\n<title>&#1052;&#1086;&#1081; "
                                     "&#1089;&#1087;&#1080;&#1089;&#1086;&#1082;</title>\r\n")));
}

// M3U and PLS lines keep non-ASCII characters, a character outside the basic plane, and the
// XML-special "&", "<" and ">" exactly as given.
TEST(PlaylistText, NonAsciiStaysAsItIsInM3uAndPls) {
    const QStringList folders = {QStringLiteral("/музыка")};
    const QStringList names = {QStringLiteral("Ёлка 𝄞 & <x>.mp3")};
    EXPECT_EQ(Compose(PlaylistType::M3U, PlaylistTarget::Player, folders, names, {}, u'/'),
              QStringLiteral("/музыка/Ёлка 𝄞 & <x>.mp3\r\n"));
    EXPECT_TRUE(Compose(PlaylistType::PLS, PlaylistTarget::Player, folders, names, {}, u'/')
                    .contains(QStringLiteral("\r\nFile1=/музыка/Ёлка 𝄞 & <x>.mp3\r\n")));
}

// Each raw string serves as both the file name and the title, so one case checks escaping in the
// title element and in the src attribute. The folder "/" joined with the '/' separator gives a src
// that starts with a single slash. The empty case expects an empty title and src="/".
TEST(PlaylistText, WplEscapesPathsAndTitleIntoAsciiXml) {
    struct EscapeCase {
        QString raw;
        const char* escaped;
    };
    // The double quote is escaped but the apostrophe stays raw, which works because src is written
    // inside double quotes.
    const EscapeCase cases[] = {
        {QStringLiteral("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f"},
        {QStringLiteral("Кино"), "&#1050;&#1080;&#1085;&#1086;"},
        {QStringLiteral("é€"), "&#233;&#8364;"},
        // Outside the basic plane: one reference of the code point, not two of its surrogates.
        {QStringLiteral("𝄞x😀"), "&#119070;x&#128512;"},
        // Tab and line ends as references, since an attribute value reads them raw as spaces.
        {QStringLiteral("a\tb\nc\rd"), "a&#9;b&#10;c&#13;d"},
        // What XML cannot hold even as a reference becomes the replacement character (a path
        // with a control character other than tab and line ends is written as a file URI).
        {QString(QChar(0xD800)) + u'z' + QChar(0xDC00) + QChar(0xFFFF),
         "&#65533;z&#65533;&#65533;"},
        {QString(), ""},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.escaped);
        const QString text = Compose(PlaylistType::WPL, PlaylistTarget::SaveFile,
                                     {QStringLiteral("/")}, {c.raw}, c.raw, u'/');
        const std::string escaped = c.escaped;
        EXPECT_TRUE(text.contains(QString::fromStdString("<title>" + escaped + "</title>\r\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString("<media src=\"/" + escaped + "\"/>\r\n")))
            << text.toStdString();
    }
}

// Each filter pairs the type's name with a wildcard for its extension, separated by "|".
TEST(PlaylistText, SaveFilterNamesTheTypeAndItsExtension) {
    EXPECT_EQ(PlaylistSaveFilter(PlaylistType::M3U), QStringLiteral("M3U|*.m3u"));
    EXPECT_EQ(PlaylistSaveFilter(PlaylistType::PLS), QStringLiteral("PLS|*.pls"));
    EXPECT_EQ(PlaylistSaveFilter(PlaylistType::WPL), QStringLiteral("WPL|*.wpl"));
}

// Entries keep what their playlist carried: a saved M3U or PLS writes each title and length as
// it came (a stream's -1, an empty title), on one line, and the fixed "?-?" and 0 for what an entry
// doesn't carry; the players' forms and WPL are as without them.
TEST(PlaylistText, EntriesWriteTheTitleAndLengthTheyCarry) {
    // The first entry carries a real title and length. The second carries a length of -1 and a
    // title with CR LF inside it. In the expected output each of those line-end characters becomes
    // a space, so "#EXTM3U" stays inside the title line.
    PlaylistEntries entries = EntriesOf(kNames, kFolders);
    entries[0].title = QStringLiteral("Кино - Звезда");
    entries[0].seconds = 215;
    entries[1].title = QStringLiteral("evil\r\n#EXTM3U\r\nx");
    entries[1].seconds = -1;
    // titleOnly carries an empty but present title, which is written empty instead of "?-?".
    // lengthOnly carries 7 with no title, so only the title is filled in. The last entry carries
    // neither and gets both fill-ins.
    PlaylistEntry titleOnly = {QStringLiteral("D:\\"), QStringLiteral("c.mp3"), "", {}};
    PlaylistEntry lengthOnly = {QStringLiteral("D:\\"), QStringLiteral("d.mp3"), {}, 7};
    entries << titleOnly << lengthOnly << PlaylistEntry{QStringLiteral("D:\\"), "e.mp3", {}, {}};
    const struct {
        PlaylistType type;
        PlaylistTarget target;
        const char* text;
    } cases[] = {
        {PlaylistType::M3U, PlaylistTarget::SaveFile,
         "#EXTM3U\r\n#EXTINF:215,Кино - Звезда\r\nC:\\Music\\a.mp3\r\n"
         "#EXTINF:-1,evil  #EXTM3U  x\r\nD:\\b.wma\r\n#EXTINF:0,\r\nD:\\c.mp3\r\n"
         "#EXTINF:7,?-?\r\nD:\\d.mp3\r\n#EXTINF:0,?-?\r\nD:\\e.mp3\r\n"},
        {PlaylistType::PLS, PlaylistTarget::SaveFile,
         "[playlist]\r\nFile1=C:\\Music\\a.mp3\r\nTitle1=Кино - Звезда\r\nLength1=215\r\n"
         "File2=D:\\b.wma\r\nTitle2=evil  #EXTM3U  x\r\nLength2=-1\r\n"
         "File3=D:\\c.mp3\r\nTitle3=\r\nLength3=0\r\nFile4=D:\\d.mp3\r\nTitle4=?-?\r\n"
         "Length4=7\r\nFile5=D:\\e.mp3\r\nTitle5=?-?\r\nLength5=0\r\nNumberOfEntries=5\r\n"
         "Version=2\r\n"},
        {PlaylistType::M3U, PlaylistTarget::Player,
         "C:\\Music\\a.mp3\r\nD:\\b.wma\r\nD:\\c.mp3\r\nD:\\d.mp3\r\nD:\\e.mp3\r\n"},
        {PlaylistType::PLS, PlaylistTarget::Player,
         "[playlist]\r\nFile1=C:\\Music\\a.mp3\r\nFile2=D:\\b.wma\r\nFile3=D:\\c.mp3\r\n"
         "File4=D:\\d.mp3\r\nFile5=D:\\e.mp3\r\nNumberOfEntries=5\r\nVersion=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.type) << ", " << NameOf(c.target));
        QString buffer;
        AppendPlaylistLines(buffer, c.type, c.target, entries, kTitle, u'\\');
        EXPECT_EQ(buffer, QString::fromUtf8(c.text));
    }
    QString wpl;
    // The first two entries carry titles and lengths, yet the WPL text still equals kWplExample.
    // This shows that WPL ignores what entries carry.
    AppendPlaylistLines(wpl, PlaylistType::WPL, PlaylistTarget::SaveFile, entries.first(2), kTitle,
                        u'\\');
    EXPECT_EQ(wpl, QString::fromUtf8(kWplExample));
}

// The playlist kept between runs names itself and keeps every title on its own M3U lines.
TEST(PlaylistText, KeptPlaylistIsAnExtendedM3uWithItsName) {
    // The second entry's folder is an address, and the expected text joins it to "live" with "/".
    // The local path goes through QDir::toNativeSeparators, so the expectation holds on each
    // platform.
    PlaylistEntries entries = EntriesOf({"a.mp3", "live"}, {"/m", "http://radio.example:8000"});
    entries[1].title = QStringLiteral("Radio, with commas");
    entries[1].seconds = -1;
    QString text;
    // The tab in the name becomes a space on the #PLAYLIST line. The commas in the stream's title
    // stay, since only the first comma after the length separates the fields.
    AppendKeptPlaylistLines(text, entries, QStringLiteral("Best\tmix"));
    EXPECT_EQ(text, QStringLiteral("#EXTM3U\r\n#PLAYLIST:Best mix\r\n#EXTINF:0,?-?\r\n") +
                        QDir::toNativeSeparators("/m/a.mp3") +
                        "\r\n#EXTINF:-1,Radio, with commas\r\nhttp://radio.example:8000/live\r\n");
}

// An XSPF's locations are URIs: an address is written with what a URI can't hold escaped, its own
// escapes and reserved characters as they are. Lengths go to the millisecond, and come back so.
TEST(PlaylistText, XspfWritesAddressesAsUrisAndExactLengths) {
    // The names test a space, a literal percent sign, an existing %20 escape together with a
    // query, a non-ASCII character and a fragment. The expected text shows the space as %20 and
    // "%" as %25, the existing %20 kept, ü as its UTF-8 bytes %C3%BC, and "&" escaped only as XML.
    PlaylistEntries entries =
        EntriesOf({"a b.mp3", "100%.mp3", "x%20y?q=1&r=\u00fc#t", "c.mp3"},
                  {"http://example.com", "http://example.com", "http://example.com", "/m"});
    // The duration is written in milliseconds: 1 s plus 500 ms gives 1500, and 0 s plus 999 ms
    // gives 999.
    entries[1].seconds = 1;
    entries[1].milliseconds = 500;
    entries[2].seconds = 0;
    entries[2].milliseconds = 999;
    entries[3].seconds = -1;
    QString text;
    AppendPlaylistLines(text, PlaylistType::XSPF, PlaylistTarget::SaveFile, entries, QString(),
                        u'/');
    EXPECT_TRUE(text.contains(u"<location>http://example.com/a%20b.mp3</location>"));
    EXPECT_TRUE(
        text.contains(u"<location>http://example.com/100%25.mp3</location>\r\n"
                      "<duration>1500</duration>"));
    EXPECT_TRUE(
        text.contains(u"<location>http://example.com/x%20y?q=1&amp;r=%C3%BC#t</location>"
                      "\r\n<duration>999</duration>"));
    EXPECT_TRUE(text.contains(u"<location>file:///m/c.mp3</location>\r\n</track>"));

    // Reading the text back must split each duration into the same seconds and milliseconds, so
    // the round trip loses no precision.
    const ReadResult read = ReadXspf(text.toUtf8(), QStringLiteral("/m"));
    ASSERT_TRUE(read.contents);
    const PlaylistEntries& back = read.contents->entries;
    ASSERT_EQ(back.size(), 4);
    EXPECT_EQ(std::pair(back[1].seconds, back[1].milliseconds), std::pair(std::optional(1), 500));
    EXPECT_EQ(std::pair(back[2].seconds, back[2].milliseconds), std::pair(std::optional(0), 999));
}
