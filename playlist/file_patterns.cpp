// SPDX-License-Identifier: MIT
#include "playlist/file_patterns.h"

#include <algorithm>

#include "playlist/case_folding.h"

namespace {

// The glob tries a pattern's letter at every place of a name: ASCII, nearly every name's, is folded
// without a table lookup.
bool SameLetter(QChar a, QChar b) {
    return a == b || FoldedUnit(a.unicode()) == FoldedUnit(b.unicode());
}

// Whether the class that opens at pattern[at] ("[abc]", "[0-9]", "[!x]") holds the letter; `end`
// becomes the place after it. A "[" that no "]" closes is a plain letter.
bool ClassHolds(QStringView pattern, qsizetype at, QChar letter, qsizetype* end) {
    qsizetype i = at + 1;
    const bool negated = i < pattern.size() && (pattern[i] == u'!' || pattern[i] == u'^');
    if (negated) ++i;
    const qsizetype close = pattern.indexOf(u']', i + 1);
    if (close < 0) {
        *end = at + 1;
        return SameLetter(pattern[at], letter);
    }
    const char16_t folded = FoldedUnit(letter.unicode());
    bool held = false;
    for (; i < close; ++i) {
        const char16_t low = FoldedUnit(pattern[i].unicode());
        const bool isRange = i + 2 < close && pattern[i + 1] == u'-';
        const char16_t high = isRange ? FoldedUnit(pattern[i + 2].unicode()) : low;
        held = held || (folded >= low && folded <= high);
        if (isRange) i += 2;
    }
    *end = close + 1;
    return held != negated;
}

// Iterative glob match with backtracking to the last "*": linear for the patterns in use.
bool GlobMatch(QStringView pattern, QStringView name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        qsizetype next = p + 1;
        const bool letterMatches =
            p < pattern.size() && pattern[p] != u'*' &&
            (pattern[p] == u'?' || (pattern[p] == u'[' ? ClassHolds(pattern, p, name[n], &next)
                                                       : SameLetter(pattern[p], name[n])));
        if (letterMatches) {
            p = next;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

bool IsPlainText(QStringView text) {
    return !text.contains(u'*') && !text.contains(u'?') && !text.contains(u'[');
}

// Orders endings by length, then by their folded text; a name's ending is folded as it is compared.
struct EndingOrder {
    bool operator()(QStringView a, QStringView b) const {
        if (a.size() != b.size()) return a.size() < b.size();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const char16_t x = FoldedUnit(a[i].unicode());
            const char16_t y = FoldedUnit(b[i].unicode());
            if (x != y) return x < y;
        }
        return false;
    }
};

}  // namespace

FilePatternSet::FilePatternSet(const QString& patterns)
    : FilePatternSet(patterns.split(u';', Qt::SkipEmptyParts)) {}

FilePatternSet::FilePatternSet(const QStringList& patterns) {
    for (const QString& written : patterns) {
        const QString pattern = written.trimmed();
        if (pattern.isEmpty()) continue;
        if (pattern.startsWith(u'*') && IsPlainText(QStringView(pattern).sliced(1))) {
            endings_.push_back(pattern.sliced(1));
        } else {
            globs_.append(pattern);
        }
    }
    std::sort(endings_.begin(), endings_.end(), EndingOrder());
    for (const QString& ending : endings_) {
        if (endingLengths_.empty() || endingLengths_.back().length != ending.size())
            endingLengths_.push_back({ending.size(), QString()});
        if (ending.isEmpty()) continue;  // "*": every name
        const QChar first(FoldedUnit(ending.front().unicode()));
        if (!endingLengths_.back().firstLetters.contains(first))
            endingLengths_.back().firstLetters.append(first);
    }
}

bool FilePatternSet::matches(QStringView fileName) const {
    for (const EndingLength& group : endingLengths_) {
        if (group.length > fileName.size()) break;
        if (group.length == 0) return true;
        const QStringView ending = fileName.last(group.length);
        if (!group.firstLetters.contains(QChar(FoldedUnit(ending.front().unicode())))) continue;
        if (std::binary_search(endings_.begin(), endings_.end(), ending, EndingOrder()))
            return true;
    }
    return std::any_of(globs_.begin(), globs_.end(),
                       [fileName](const QString& pattern) { return GlobMatch(pattern, fileName); });
}
