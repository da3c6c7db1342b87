#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every test again with the temporary folder on a file system of its own, in a folder whose name
# starts with letters the tests type: no test may depend on where the temporary folder is or on
# the names above it. The mount lives in a mount namespace of this script's own and goes with it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $(id -u) != 0 ]] || ! unshare --mount true 2>/dev/null; then
  echo "test-elsewhere: skipped, a mount namespace needs root"
  exit 0
fi
folder=$(mktemp -d /tmp/mu-elsewhere.XXXXXX)
trap 'rmdir "$folder"' EXIT
unshare --mount --propagation private sh -c '
  mount -t tmpfs -o size=4g,mode=1777 tmpfs "$1" &&
  TMPDIR="$1" ctest --test-dir build --output-on-failure --timeout 120 -j2' sh "$folder"
