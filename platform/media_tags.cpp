// SPDX-License-Identifier: MIT
#include "platform/media_tags.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include "playlist/entry_path.h"
#include "playlist/file_name_codec.h"
#include "playlist/regular_file.h"

#ifdef LYRANTEL_HAVE_TAGLIB
#include <taglib/tag_c.h>

#include <memory>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "playlist/on_demand_library.h"
#endif

namespace {

QString NameWithoutExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return ReadableFileName(dot > 0 ? fileName.left(dot) : fileName);
}

#ifdef LYRANTEL_HAVE_TAGLIB
// TagLib's functions, from its library loaded the first time tags are read.
struct TagReader {
    decltype(&taglib_file_new) open;
    decltype(&taglib_file_new_type) openAs;
    decltype(&taglib_file_free) close;
    decltype(&taglib_file_is_valid) isValid;
    decltype(&taglib_file_tag) tag;
    decltype(&taglib_file_audioproperties) audio;
    decltype(&taglib_audioproperties_length) length;
    decltype(&taglib_tag_artist) artist;
    decltype(&taglib_tag_title) title;
    decltype(&taglib_free) free;
};

const TagReader* LoadedTagReader() {
    static const std::optional<TagReader> loaded = []() -> std::optional<TagReader> {
        OnDemandLibrary library("tag_c", 0);
        TagReader reader{};
        decltype(&taglib_set_strings_unicode) setUnicode = nullptr;
        decltype(&taglib_set_string_management_enabled) setManagement = nullptr;
        library.resolve("taglib_set_strings_unicode", setUnicode);
        library.resolve("taglib_set_string_management_enabled", setManagement);
        library.resolve("taglib_file_new", reader.open);
        library.resolve("taglib_file_new_type", reader.openAs);
        library.resolve("taglib_file_free", reader.close);
        library.resolve("taglib_file_is_valid", reader.isValid);
        library.resolve("taglib_file_tag", reader.tag);
        library.resolve("taglib_file_audioproperties", reader.audio);
        library.resolve("taglib_audioproperties_length", reader.length);
        library.resolve("taglib_tag_artist", reader.artist);
        library.resolve("taglib_tag_title", reader.title);
        library.resolve("taglib_free", reader.free);
        if (!library.complete()) return std::nullopt;
        setUnicode(true);
        // Each string is freed by its reader: the library's own list of them is shared by every
        // thread.
        setManagement(false);
        return reader;
    }();
    return loaded ? &*loaded : nullptr;
}

// The first bytes of a regular file, enough for the MIME database's content rules; opened by the
// name's bytes on POSIX, so that a name that isn't UTF-8 is reached too.
QByteArray HeadOfFile(const QString& path) {
    constexpr qint64 kHeadBytes = qint64{16} * 1024;
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
#endif
    return file.read(kHeadBytes);
}

// The TagLib file class of the file's content, as the MIME database finds it: TagLib picks one by
// the name's ending alone, so a file named "a.mp3 " or "hash#1" would have no tags.
std::optional<TagLib_File_Type> TagLibTypeOfContent(const QString& path) {
    static const std::pair<const char*, TagLib_File_Type> kTypes[] = {
        {"audio/mpeg", TagLib_File_MPEG},
        {"audio/x-flac+ogg", TagLib_File_OggFlac},
        {"audio/x-vorbis+ogg", TagLib_File_OggVorbis},
        {"audio/x-speex+ogg", TagLib_File_Speex},
        {"audio/x-speex", TagLib_File_Speex},
        {"audio/flac", TagLib_File_FLAC},
        {"audio/x-musepack", TagLib_File_MPC},
        {"audio/x-wavpack", TagLib_File_WavPack},
        {"audio/x-tta", TagLib_File_TrueAudio},
        {"audio/mp4", TagLib_File_MP4},
        {"video/mp4", TagLib_File_MP4},
        {"application/vnd.ms-asf", TagLib_File_ASF},
    };
    const QMimeType type = QMimeDatabase().mimeTypeForData(HeadOfFile(path));
    for (const auto& [name, tagLibType] : kTypes)
        if (type.inherits(QString::fromLatin1(name))) return tagLibType;
    return std::nullopt;
}

// The file opened as the class its content shows, else as the class its name's ending names.
std::unique_ptr<TagLib_File, void (*)(TagLib_File*)> OpenTagged(const TagReader& reader,
                                                                const QString& path) {
    const QByteArray name = EncodeFileName(path);
    if (const std::optional<TagLib_File_Type> type = TagLibTypeOfContent(path)) {
        std::unique_ptr<TagLib_File, void (*)(TagLib_File*)> file(
            reader.openAs(name.constData(), *type), reader.close);
        if (file && reader.isValid(file.get())) return file;
    }
    return {reader.open(name.constData()), reader.close};
}

// A tag's text as UTF-8, freed at once.
QString TagText(const TagReader& reader, char* text) {
    QString value = QString::fromUtf8(text).trimmed();
    reader.free(text);
    return value;
}
#endif

}  // namespace

QString TitleFromTags(const QString& artist, const QString& title, const QString& fileName) {
    QString name = NameWithoutExtension(fileName);
    if (artist.isEmpty() && title.isEmpty()) return name;
    return (artist.isEmpty() ? QStringLiteral("?") : artist) + QStringLiteral(" - ") +
           (title.isEmpty() ? name : title);
}

MediaTags ReadMediaTags(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    // Only a regular file has tags: opening a pipe would wait for a writer, and reading a device
    // such as /dev/zero would never end, so that "Отмена" could not stop the save.
    if (!RegularFileSize(path)) return {0, NameWithoutExtension(fileName), false};
#ifdef LYRANTEL_HAVE_TAGLIB
    const TagReader* reader = LoadedTagReader();
    if (!reader) return {0, NameWithoutExtension(fileName), false};
    // TagLib opens the name's bytes on POSIX, which keeps names that aren't UTF-8.
    const std::unique_ptr<TagLib_File, void (*)(TagLib_File*)> file = OpenTagged(*reader, path);
    if (!file || !reader->isValid(file.get())) return {0, NameWithoutExtension(fileName), false};
    MediaTags tags;
    if (const TagLib_AudioProperties* audio = reader->audio(file.get()))
        tags.seconds = reader->length(audio);
    TagLib_Tag* tag = reader->tag(file.get());
    const QString artist = tag ? TagText(*reader, reader->artist(tag)) : QString();
    const QString title = tag ? TagText(*reader, reader->title(tag)) : QString();
    tags.title = TitleFromTags(artist, title, fileName);
    tags.tagged = !artist.isEmpty() || !title.isEmpty();
    return tags;
#else
    return {0, NameWithoutExtension(fileName), false};
#endif
}

bool CanReadMediaTags() {
#ifdef LYRANTEL_HAVE_TAGLIB
    return LoadedTagReader() != nullptr;
#else
    return false;
#endif
}

PlaylistEntry EntryWithTags(PlaylistEntry entry) {
    const QString path = EntryPath(entry);
    if (ShapeOfEntry(path) == EntryShape::Address) return entry;
    MediaTags tags = ReadMediaTags(path);
    if (tags.seconds > 0 || !entry.seconds) entry.seconds = tags.seconds;
    if (tags.tagged || !entry.title) entry.title = std::move(tags.title);
    return entry;
}
