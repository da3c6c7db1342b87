// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The file list shows only the files whose names match one of these, whatever the case.
inline const QString kMediaFilePatterns = QStringLiteral("*.mp3;*.wav;*.mid;*.wma;*.avi;*.wmv");

// Wildcard patterns ("*" any run, "?" one character, "[a-z0-9]" one of a class), compared without
// regard to case. Parsed once, so matching a folder of many files costs no allocation per name;
// the patterns of a name's ending ("*.flac", nearly all of the MIME database's) are looked up by
// that ending, so a set of hundreds of them costs about what a few do.
class FilePatternSet {
public:
    // A ";"-separated list.
    explicit FilePatternSet(const QString& patterns);
    explicit FilePatternSet(const QStringList& patterns);
    bool matches(QStringView fileName) const;

private:
    // "*" and a plain text: the text, sorted by length, then by its letters case folded.
    std::vector<QString> endings_;
    // Each length that endings_ holds, with the first letters (folded) of its endings: a name whose
    // letter at that place is none of them ("." nearly always) needs no search.
    struct EndingLength {
        qsizetype length;
        QString firstLetters;
    };
    std::vector<EndingLength> endingLengths_;
    QStringList globs_;  // the others
};
