#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints each entry that totem-pl-parser (the playlist reader of GNOME's players) finds in the
# playlist, as the URI or path it hands to its player, each followed by a NUL byte: a name may hold a
# line feed. Exits with 77 when the library is missing, so the test can skip; "--check" only
# looks for it.
import sys

try:
    import gi

    gi.require_version("TotemPlParser", "1.0")
    from gi.repository import Gio, TotemPlParser
except (ImportError, ValueError) as missing:
    print(f"{missing} (apt-get install gir1.2-totemplparser-1.0 python3-gi)")
    sys.exit(77)

if sys.argv[1] == "--check":
    sys.exit(0)

entries = []
parser = TotemPlParser.Parser()
parser.connect("entry-parsed", lambda _parser, uri, _metadata: entries.append(uri))
result = parser.parse(Gio.File.new_for_path(sys.argv[1]).get_uri(), False)
if result != TotemPlParser.ParserResult.SUCCESS:
    print(f"not parsed: {result.value_nick}", file=sys.stderr)
    sys.exit(1)
for uri in entries:
    sys.stdout.buffer.write(uri.encode("utf-8", "surrogateescape") + b"\0")
