#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when any tracked C++ file differs from what clang-format (.clang-format) would make of it,
# or when a test uses Qt's check macros: they report to QtTest, so inside a GoogleTest test a failed
# one returns from the test body and the test passes (tests/support/eventually.h has ours).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
if git grep -nE '\b(QCOMPARE|QVERIFY|QTRY_[A-Z_]+|QFAIL)\s*\(' -- 'tests/*.cpp' 'tests/*.h'; then
    echo "format-check: Qt check macros in GoogleTest tests; use tests/support/eventually.h" >&2
    exit 1
fi
