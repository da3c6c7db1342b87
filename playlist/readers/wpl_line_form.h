// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "playlist/readers/playlist_readers.h"

// A WPL as older writers of this program's kind wrote it: fixed lines, one a line (CR LF or LF),
// with nothing escaped, in the system's code page and without an XML declaration:
//
//   <?wpl version="1.0"?>  <smil>  <head>  <meta name="Generator" content="..."/>  <author/>
//   <title>Party & Co</title>  </head>  <body>  <seq>
//   <media src="D:\Rock & Roll\a.mp3"/>  (one line an entry)
//   </seq>  </body>  </smil>
//
// A title or path holding "&", "<", ">" or '"' makes such a file no XML, so the XML reader
// refuses it; read by its lines, every character between a line's fixed start and end is itself.
// An entity or character reference ("&amp;", "&#1050;") is still decoded, as files written
// escaped need. The lines are decoded as the line-based types' are.
//
// The contents when the bytes have that shape, a failure when the stop was asked; nullopt when a
// line has another shape, so that the caller reports why the XML reader refused the file.
std::optional<ReadResult> ReadWplLines(const QByteArray& bytes, const QString& playlistFolder,
                                       const ReadStop& stop);
