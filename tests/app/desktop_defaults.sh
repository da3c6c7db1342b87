#!/bin/sh
# SPDX-License-Identifier: MIT
# On a system without preferences, the desktop opens media with a player, never with Lyrantel:
# installed beside nothing else, Lyrantel is the application of the playlist types it names and
# of no audio or video type ("Open with" still offers it among all applications). A desktop entry
# holds no order of preference, so naming a media type would make it the default wherever it
# sorts first.
set -eu
desktop_file=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/applications" "$data/config" "$data/bin"
cp "$desktop_file" "$data/applications/"
# The desktop takes an entry only where its program is found.
printf '#!/bin/sh\n' >"$data/bin/lyrantel"
chmod +x "$data/bin/lyrantel"
update-desktop-database "$data/applications"
export PATH="$data/bin:$PATH" XDG_DATA_DIRS="$data" XDG_DATA_HOME="$data/none" XDG_CONFIG_HOME="$data/config" \
  XDG_CONFIG_DIRS="$data/config"
name=$(basename "$desktop_file")
status=0
for type in audio/x-mpegurl audio/x-scpls application/vnd.ms-wpl application/xspf+xml; do
  gio mime "$type" | grep -q "$name" || { echo "not offered for $type"; status=1; }
done
for type in audio/mpeg audio/flac audio/ogg audio/x-wav video/mp4 video/webm video/x-matroska \
  video/x-msvideo; do
  if gio mime "$type" | grep -q "$name"; then echo "taken for $type"; status=1; fi
done
exit $status
