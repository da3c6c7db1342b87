// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What an extended M3U says of an entry beyond its title and length, kept so that an M3U save
// gives it back as it came: the "#EXTINF:" line's attributes (` tvg-id="news.1"
// group-title="News"`, as written between the length and the comma) and the other directives before
// the entry
// ("#EXTGRP:News", "#EXTVLCOPT:http-user-agent=...") in their order, with the place of the
// "#EXTINF:" line among them.
struct M3uEntryExtras {
    QString extInfAttributes;
    QStringList lines;
    // How many of the lines stand before the "#EXTINF:" line.
    qsizetype extInfAt = 0;

    bool operator==(const M3uEntryExtras&) const = default;
};

// What an extended M3U says of itself: the "#EXTM3U" line's attributes (` url-tvg="..."`) and
// whether a "#PLAYLIST:" line named it, so that an M3U save names it again (the name box's text).
struct M3uHeading {
    QString attributes;
    bool namesPlaylist = false;

    bool operator==(const M3uHeading&) const = default;
};

// A directive line of an extended M3U that an entry keeps: "#" and a name of capitals, digits,
// "-" or "_", then ":" ("#EXTGRP:News"). Comments ("# made by hand") are not kept.
bool IsKeptM3uDirective(QStringView line);

// Attributes are kept only where their quotes pair up: an unclosed quote would take the title's
// comma into them, and each save would add the title to them again.
bool AreKeepableM3uAttributes(QStringView attributes);
