#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a text of the sources has no finished translation: lupdate brings a temporary copy of
# each translations/*.ts up to date with its sources, and any entry it then marks unfinished (a
# text added or changed since, or never translated) or whose translation is empty is reported.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # The Russian translation holds only --help's texts, which are written in English.
    sources=(app ui platform output playlist)
    [ "$(basename "$ts")" = lyrantel_ru.ts ] && sources=(platform/startup_arguments.cpp)
    "$lupdate" -silent -source-language ru_RU -locations none -no-obsolete -I . \
        "${sources[@]}" -ts "$copy"
    python3 - "$ts" "$copy" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

name, copy = sys.argv[1], sys.argv[2]
missing = []
for context in ET.parse(copy).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        texts = [f.text for f in translation.iter("numerusform")] or [translation.text]
        if translation.get("type") == "unfinished" or not all(texts):
            missing.append(f"{context.findtext('name')}: {message.findtext('source')!r}")
for text in missing:
    print(f"{name}: no finished translation of {text}", file=sys.stderr)
sys.exit(1 if missing else 0)
PY
done
exit $status
