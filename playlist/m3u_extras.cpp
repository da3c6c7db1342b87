// SPDX-License-Identifier: MIT
#include "playlist/m3u_extras.h"

// Scans from index 1. "#EXTGRP:News" meets ':' at 7 and is kept. "#:x" has an empty name,
// "#EXTM3U" has no colon, and "#extinf:" is lowercase, so all three are rejected.
bool IsKeptM3uDirective(QStringView line) {
    if (line.size() < 3 || line[0] != u'#') return false;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c == u':') return i > 1;
        const bool isNameCharacter =
            (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        if (!isNameCharacter) return false;
    }
    return false;
}

bool AreKeepableM3uAttributes(QStringView attributes) {
    return attributes.count(u'"') % 2 == 0;
}
