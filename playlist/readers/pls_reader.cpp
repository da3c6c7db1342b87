// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <memory_resource>
#include <utility>
#include <vector>

#include "playlist/playlist_limits.h"
#include "playlist/readers/entry_location.h"
#include "playlist/readers/playlist_readers.h"
#include "playlist/readers/reader_common.h"
#include "playlist/regular_file.h"

namespace {

// A key's number, its digits without leading zeros. One of up to 18 digits, as every file in the
// wild has, is held as its value, so that it costs no allocation; a longer one keeps its digits,
// which no value holds. A longer number is the larger, so lengths order the two kinds.
class Number {
public:
    explicit Number(QStringView digits) {
        if (digits.size() > kMaxValueDigits) {
            longDigits_ = digits.toString();
            return;
        }
        for (const QChar digit : digits) value_ = value_ * 10 + (digit.unicode() - u'0');
    }
    friend bool operator<(const Number& a, const Number& b) {
        if (a.longDigits_.size() != b.longDigits_.size())
            return a.longDigits_.size() < b.longDigits_.size();
        if (a.longDigits_.isEmpty()) return a.value_ < b.value_;
        // Digits of one length compare as the numbers do.
        return a.longDigits_ < b.longDigits_;
    }
    friend bool operator==(const Number& a, const Number& b) {
        return a.value_ == b.value_ && a.longDigits_ == b.longDigits_;
    }

private:
    static constexpr qsizetype kMaxValueDigits = 18;
    quint64 value_ = 0;
    QString longDigits_;
};

bool IsAllDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number of a "FileN", "TitleN" or "LengthN" key with this name (any case), without leading
// zeros; empty when the key is another.
QStringView KeyNumber(QStringView key, QStringView name) {
    // No letter outside ASCII folds to one of these names' letters, so ASCII's case is all there
    // is to fold, and a Unicode comparison per key cost a tenth of the reading.
    if (key.size() < name.size()) return {};
    for (qsizetype i = 0; i < name.size(); ++i)
        if ((key[i].unicode() | 0x20) != name[i].unicode()) return {};
    QStringView number = key.sliced(name.size());
    if (!IsAllDigits(number)) return {};
    while (number.size() > 1 && number.front() == u'0') number = number.sliced(1);
    return number;
}

// "[playlist]" in any case, blanks allowed inside the brackets.
std::optional<bool> SectionIsPlaylist(QStringView line) {
    if (!line.startsWith(u'[') || !line.endsWith(u']')) return std::nullopt;
    return line.sliced(1, line.size() - 2).trimmed().compare(u"playlist", Qt::CaseInsensitive) == 0;
}

// What the keys of one number said, each kind's first key counting: the entry of its FileN, with
// its TitleN and LengthN as the entry's title and length. A FileN that named nothing is still
// met, so that a later repeat is ignored.
struct NumberedKeys {
    PlaylistEntry entry;
    bool hasFile = false;
    bool hasEntry = false;
    bool hasTitle = false;
    bool hasLength = false;
};

// The keys of each number met. Files in the wild give the numbers rising, so they are held in the
// order they come, in a vector, the next number appended and a repeated one found by a binary
// search; the first number that falls between two held ones moves them all into a map, which takes
// any order. A map from the start cost a node per entry, a third of the reading's own work.
class KeysByNumber {
public:
    const Number& lastNumber() const {
        return isRising_ ? rising_.back().first : anyOrder_.rbegin()->first;
    }
    NumberedKeys& last() { return isRising_ ? rising_.back().second : anyOrder_.rbegin()->second; }
    void eraseLast() {
        if (isRising_) {
            rising_.pop_back();
            return;
        }
        anyOrder_.erase(std::prev(anyOrder_.end()));
        lastFound_ = anyOrder_.end();
    }

    // The keys of the number, made empty where it has none yet.
    NumberedKeys& of(const Number& number) {
        if (isRising_) {
            if (!rising_.empty() && rising_.back().first == number) return rising_.back().second;
            if (rising_.empty() || rising_.back().first < number)
                return rising_.emplace_back(number, NumberedKeys()).second;
            const auto at = std::lower_bound(
                rising_.begin(), rising_.end(), number,
                [](const Keyed& keyed, const Number& sought) { return keyed.first < sought; });
            if (at->first == number) return at->second;
            moveIntoMap();
        }
        // Here too a number's keys come together: the one found last is found without a search.
        if (lastFound_ != anyOrder_.end() && lastFound_->first == number) return lastFound_->second;
        lastFound_ = anyOrder_.try_emplace(number).first;
        return lastFound_->second;
    }

    // Each number's keys, in the order of the numbers.
    template <typename Visit>
    void forEachInOrder(Visit visit) {
        if (isRising_)
            for (Keyed& keyed : rising_) visit(keyed.second);
        else
            for (auto& [number, keys] : anyOrder_) visit(keys);
    }

private:
    using Keyed = std::pair<Number, NumberedKeys>;

    void moveIntoMap() {
        for (Keyed& keyed : rising_)
            anyOrder_.emplace_hint(anyOrder_.end(), std::move(keyed.first),
                                   std::move(keyed.second));
        rising_ = {};
        isRising_ = false;
        lastFound_ = anyOrder_.end();
    }

    bool isRising_ = true;
    std::vector<Keyed> rising_;
    // The map's nodes come from a pool of their own: one allocation per node from the system cost
    // more than the rest of the reading.
    std::pmr::unsynchronized_pool_resource pool_;
    std::pmr::map<Number, NumberedKeys> anyOrder_{&pool_};
    // The keys found last in the map, forgotten whenever keys are erased.
    std::pmr::map<Number, NumberedKeys>::iterator lastFound_ = anyOrder_.end();
};

// The keys of the [playlist] section by number. Only as many entries as the playlist takes are
// kept, those of the lowest numbers, so that a file of millions of keys is read in the memory of a
// full playlist.
class PlaylistSection {
public:
    explicit PlaylistSection(PlaylistContents& contents) : contents_(contents) {}

    void addFile(QStringView number, QStringView text, QStringView bytesAsName,
                 const QString& playlistFolder, qsizetype line) {
        NumberedKeys* keys = keysOf(number);
        if (!keys) {
            // Once entries were left out, more of them change nothing.
            if (!contents_.entriesLeftOut)
                contents_.entriesLeftOut =
                    ReadEntry(contents_, text, playlistFolder, line, bytesAsName).has_value();
            return;
        }
        if (keys->hasFile) return;
        keys->hasFile = true;
        std::optional<PlaylistEntry> entry =
            ReadEntry(contents_, text, playlistFolder, line, bytesAsName);
        if (!entry) return;
        keys->hasEntry = true;
        // Entries of one folder share its text from the start, rather than each holding its own
        // copy until they are kept.
        if (entry->folder == lastFolder_)
            keys->entry.folder = lastFolder_;
        else
            keys->entry.folder = lastFolder_ = std::move(entry->folder);
        keys->entry.fileName = std::move(entry->fileName);
        if (++kept_ > kMaxPlaylistEntries) {
            // A full section ends in its last entry, which the new one pushes out.
            keys_.eraseLast();
            --kept_;
            contents_.entriesLeftOut = true;
        }
        if (kept_ == kMaxPlaylistEntries)
            while (!keys_.last().hasEntry) keys_.eraseLast();
    }

    void addTitle(QStringView number, QStringView value) {
        NumberedKeys* keys = keysOf(number);
        if (!keys || std::exchange(keys->hasTitle, true)) return;
        // The "?-?" of every entry that says nothing shares one text: the titles stay until the end
        // of the section, and a small allocation for each of them cost a tenth of the reading.
        static const QString kSaysNothing = QStringLiteral("?-?");
        keys->entry.title = value == kSaysNothing ? kSaysNothing : value.toString();
    }

    void addLength(QStringView number, QStringView value) {
        NumberedKeys* keys = keysOf(number);
        if (!keys || std::exchange(keys->hasLength, true)) return;
        keys->entry.seconds = ParseSeconds(value);
    }

    // The entries into the contents, in the order of their numbers.
    void keepEntries() {
        contents_.entries.reserve(contents_.entries.size() + kept_);
        keys_.forEachInOrder([this](NumberedKeys& keys) {
            if (!keys.hasEntry) return;
            CarriedInfo info;
            info.title = std::exchange(keys.entry.title, std::nullopt);
            info.seconds = keys.entry.seconds;
            keys.entry.seconds.reset();
            KeepEntry(contents_, std::move(keys.entry), std::move(info));
        });
    }

private:
    // The keys of the number, none when it comes after every entry of a full section.
    NumberedKeys* keysOf(QStringView digits) {
        const Number number(digits);
        if (kept_ == kMaxPlaylistEntries && keys_.lastNumber() < number) return nullptr;
        return &keys_.of(number);
    }

    PlaylistContents& contents_;
    KeysByNumber keys_;
    qsizetype kept_ = 0;
    QString lastFolder_;
};

// A FileN value as written where blanks at its ends belong to the name of a file there ("
// intro.mp3" beside the playlist); else trimmed, as INI readers take values.
QStringView FileValue(QStringView written, QStringView trimmed, const QString& playlistFolder) {
    if (written.size() == trimmed.size() || written.trimmed().isEmpty()) return trimmed;
    return PathExists(ResolveEntryLocation(written.toString(), playlistFolder)) ? written : trimmed;
}

}  // namespace

// The FileN keys of the [playlist] section in the order of N, each with its TitleN and LengthN,
// wherever these stand. NumberOfEntries is not trusted: files in the wild give it wrong, too high
// or not at all, and leave gaps in the numbers. Where a key repeats, its first value counts, as
// with Windows' own INI reading.
ReadResult ReadPls(const QByteArray& bytes, const QString& playlistFolder, const ReadStop& stop) {
    PlaylistContents contents;
    bool hasPlaylistSection = false;
    bool inPlaylistSection = false;
    PlaylistSection section(contents);
    const PlaylistLines lines = ForEachPlaylistLine(
        bytes, contents, stop, [&](QStringView line, qsizetype number, QStringView bytesAsName) {
            if (const std::optional<bool> isPlaylist = SectionIsPlaylist(line)) {
                inPlaylistSection = *isPlaylist;
                hasPlaylistSection = hasPlaylistSection || inPlaylistSection;
                return;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (!inPlaylistSection || equals < 0) return;
            const QStringView key = line.first(equals).trimmed();
            const QStringView value = line.sliced(equals + 1).trimmed();
            if (const QStringView filed = KeyNumber(key, u"file"); !filed.isEmpty()) {
                // The key is ASCII, so the bytes' first "=" is the text's.
                const QStringView valueBytes =
                    bytesAsName.isNull()
                        ? QStringView()
                        : bytesAsName.sliced(bytesAsName.indexOf(u'=') + 1).trimmed();
                section.addFile(filed, FileValue(line.sliced(equals + 1), value, playlistFolder),
                                valueBytes, playlistFolder, number);
            } else if (const QStringView titled = KeyNumber(key, u"title"); !titled.isEmpty())
                // A title is written as it is, blanks included; only the line's end goes.
                section.addTitle(titled, line.sliced(equals + 1));
            else if (const QStringView timed = KeyNumber(key, u"length"); !timed.isEmpty())
                section.addLength(timed, value);
        });
    if (lines == PlaylistLines::Stopped) return ReadFailure(kReadStoppedReason.toString());
    if (lines == PlaylistLines::Binary) return ReadFailure(NotAPlaylistOfType(u"PLS"));
    if (lines == PlaylistLines::None) return {PlaylistContents(), QString()};
    if (!hasPlaylistSection)
        return ReadFailure(NotAPlaylistOfType(u"PLS") +
                           QCoreApplication::translate("Readers", " Нет раздела [playlist]."));

    section.keepEntries();
    return {std::move(contents), QString()};
}
