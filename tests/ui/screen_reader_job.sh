#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs screen_reader_job.py on a virtual display with its own session bus, as a desktop has them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$here/screen_reader_job.py" "$1"
