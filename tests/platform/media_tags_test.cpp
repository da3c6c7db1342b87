// SPDX-License-Identifier: MIT
#include "platform/media_tags.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <QFile>
#include <QProcess>

#include "playlist/file_name_codec.h"
#include "tests/support/isolation.h"

namespace {

// Two seconds of silence made by sox, in the format its extension names.
QString MakeSilence(const QString& name) {
    // "-n" is sox's null input and "trim 0 2" cuts its endless silence to two seconds, 8000
    // samples a second on one channel; a failed run is reported but the path is still returned.
    QString path = WorkPath(name);
    QProcess sox;
    sox.start(QStringLiteral("sox"), {"-n", "-r", "8000", "-c", "1", path, "trim", "0", "2"});
    EXPECT_TRUE(sox.waitForFinished(20000) && sox.exitCode() == 0)
        << sox.readAllStandardError().toStdString();
    return path;
}

void WriteTags(const QString& path, const char* artist, const char* title) {
    // The ASSERTs here end only this helper, not the calling test; a null FileRef means TagLib
    // found no format it reads in the file.
    TagLib::FileRef file(EncodeFileName(path).constData());
    ASSERT_FALSE(file.isNull());
    // The UTF8 type is needed because TagLib takes a plain char string as Latin1, which would
    // garble the Cyrillic tags below.
    file.tag()->setArtist(TagLib::String(artist, TagLib::String::UTF8));
    file.tag()->setTitle(TagLib::String(title, TagLib::String::UTF8));
    ASSERT_TRUE(file.save());
}

}  // namespace

TEST(MediaTags, ReadsLengthAndTitleOrFallsBackToTheName) {
    const QString tagged = MakeSilence("tagged.flac");
    WriteTags(tagged, "Кино", "Звезда по имени Солнце");
    const QString titleOnly = MakeSilence("title only.ogg");
    // An empty artist with a title is expected to read as "? - Only a title".
    WriteTags(titleOnly, "", "Only a title");
    const QString untagged = MakeSilence("02 - untagged.wav");
    // Found by their content, whatever their names end with.
    const QString mp3 = MakeSilence("tagged.mp3");
    WriteTags(mp3, "Artist", "Song");
    // Both are byte copies of the tagged MP3, so the reader must know them by content: one name
    // ends in a blank, the other has no extension.
    const QString endsInBlank = WorkPath("ends in blank.mp3 ");
    const QString noExtension = WorkPath("hash#1");
    ASSERT_TRUE(QFile::copy(mp3, endsInBlank) && QFile::copy(mp3, noExtension));
    const QString flacAsMp3 = WorkPath("flac.mp3");
    // FLAC content under an .mp3 name must still yield the FLAC tags.
    ASSERT_TRUE(QFile::copy(tagged, flacAsMp3));
    const QString notAudio = WriteWorkFile("notes.mp3", "this is no audio\n");
    // A pipe would hold the reader in open(), a link to an endless device in reading.
    const QString pipe = WorkPath("pipe.mp3");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString endless = WorkPath("zero.flac");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const struct {
        QString path;
        int seconds;
        QString title;
        bool tagged;
    } cases[] = {
        {tagged, 2, QStringLiteral("Кино - Звезда по имени Солнце"), true},
        {titleOnly, 2, "? - Only a title", true},
        {untagged, 2, "02 - untagged", false},
        {mp3, 2, "Artist - Song", true},
        {endsInBlank, 2, "Artist - Song", true},
        {noExtension, 2, "Artist - Song", true},
        {flacAsMp3, 2, QStringLiteral("Кино - Звезда по имени Солнце"), true},
        {notAudio, 0, "notes", false},
        {WorkPath("missing.mp3"), 0, "missing", false},
        {pipe, 0, "pipe", false},
        {endless, 0, "zero", false},
    };
    // Where nothing is read, seconds is 0, tagged is false and the title is the file name less its
    // extension, as "notes.mp3" gives "notes".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const MediaTags tags = ReadMediaTags(c.path);
        EXPECT_EQ(tags.seconds, c.seconds);
        EXPECT_EQ(tags.title, c.title);
        EXPECT_EQ(tags.tagged, c.tagged);
    }
}

TEST(MediaTags, TitleFromTheTagsThatAreThere) {
    EXPECT_EQ(TitleFromTags("A", "T", "f.mp3"), "A - T");
    // A missing title falls back to the name, and the ".hidden" and "a.b.mp3" cases show that only
    // a final extension after a non-empty stem is dropped.
    EXPECT_EQ(TitleFromTags("A", "", "f.mp3"), "A - f");
    EXPECT_EQ(TitleFromTags("", "", ".hidden"), ".hidden");
    EXPECT_EQ(TitleFromTags("", "", "a.b.mp3"), "a.b");
}
