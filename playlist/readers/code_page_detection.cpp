// SPDX-License-Identifier: MIT
#include "playlist/readers/code_page_detection.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#ifdef LYRANTEL_HAVE_UCHARDET
#include <uchardet/uchardet.h>

#include "playlist/on_demand_library.h"
#endif

namespace {

// The page taken when the detector's answer is not among the known pages of the side the bytes
// fall on.
const QByteArray kCyrillicDefault = QByteArrayLiteral("windows-1251");
const QByteArray kWesternDefault = QByteArrayLiteral("windows-1252");

// Upper case, as the detector names them.
constexpr std::array<const char*, 6> kCyrillicCodePages = {
    "WINDOWS-1251", "KOI8-R", "KOI8-U", "IBM866", "ISO-8859-5", "MAC-CYRILLIC",
};
constexpr std::array<const char*, 5> kWesternCodePages = {
    "WINDOWS-1252", "ISO-8859-1", "ISO-8859-15", "WINDOWS-1250", "ISO-8859-2",
};

// Compares the whole name exactly against each listed one, so the answer counts only when its case
// matches the lists'.
template <std::size_t N>
bool IsAmong(const QByteArray& name, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* known) { return name == known; });
}

bool IsHigh(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

// Whether most bytes above ASCII stand alone, as accented letters in Western names do; Cyrillic
// words are runs of such bytes, but for one-letter words.
bool LooksWestern(QByteArrayView bytes) {
    qsizetype alone = 0;
    qsizetype inRuns = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (!IsHigh(bytes[i])) continue;
        const bool before = i > 0 && IsHigh(bytes[i - 1]);
        const bool after = i + 1 < bytes.size() && IsHigh(bytes[i + 1]);
        // A high byte with a high neighbour on either side counts toward runs: "a\xE9b" gives one
        // alone, "\xC0\xC1" two in runs.
        ++(before || after ? inRuns : alone);
    }
    // A tie, including text with no byte above ASCII at all, is taken as not Western.
    return alone > inRuns;
}

#ifdef LYRANTEL_HAVE_UCHARDET
// The detector's functions, from its library loaded the first time an 8-bit playlist is read.
struct Detector {
    decltype(&uchardet_new) create;
    decltype(&uchardet_delete) destroy;
    decltype(&uchardet_handle_data) handleData;
    decltype(&uchardet_data_end) dataEnd;
    decltype(&uchardet_get_charset) charset;
};

const Detector* LoadedDetector() {
    // The static's initializer runs on the first call only, so a failed load is remembered as
    // nullopt and never tried again.
    static const std::optional<Detector> loaded = []() -> std::optional<Detector> {
        OnDemandLibrary library("uchardet", 0);
        Detector detector{};
        library.resolve("uchardet_new", detector.create);
        library.resolve("uchardet_delete", detector.destroy);
        library.resolve("uchardet_handle_data", detector.handleData);
        library.resolve("uchardet_data_end", detector.dataEnd);
        library.resolve("uchardet_get_charset", detector.charset);
        // All five functions must resolve; a single missing one leaves no detector at all.
        if (!library.complete()) return std::nullopt;
        return detector;
    }();
    return loaded ? &*loaded : nullptr;
}
#endif

// Empty when no detector is built in or loaded, or when it refuses the data.
QByteArray DetectorAnswer(QByteArrayView bytes) {
#ifdef LYRANTEL_HAVE_UCHARDET
    const Detector* library = LoadedDetector();
    if (!library) return {};
    // The handle is freed by the library's own delete on every return below.
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(
        library->create(), library->destroy);
    if (library->handleData(detector.get(), bytes.data(), static_cast<size_t>(bytes.size())) != 0)
        return {};
    library->dataEnd(detector.get());
    // Copied into a QByteArray while the handle still lives.
    return QByteArray(library->charset(detector.get()));
#else
    Q_UNUSED(bytes);
    return {};
#endif
}

}  // namespace

QByteArray EightBitCodePageOf(QByteArrayView bytes) {
    QByteArray answer = DetectorAnswer(bytes);
    // An answer Qt has no decoder for is never returned.
    const bool known = QStringDecoder(answer.constData()).isValid();
    // A known Cyrillic answer wins even over bytes that look Western.
    if (known && IsAmong(answer, kCyrillicCodePages)) return answer;
    // Bytes that don't look Western get windows-1251 even where the detector named a Western page.
    if (!LooksWestern(bytes)) return kCyrillicDefault;
    return known && IsAmong(answer, kWesternCodePages) ? answer : kWesternDefault;
}
