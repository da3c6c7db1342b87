// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QTest>

// Waiting checks that fail the GoogleTest test. Qt's own (QTRY_COMPARE and the like) report to
// QtTest: inside a GoogleTest test a failed one only returns from the test body, which then
// passes.
//
// Each processes events until the condition holds or `timeoutMs` has passed, then checks it once
// more, so a failure prints the values as they were at the end.
#define EXPECT_EVENTUALLY_TRUE(condition, timeoutMs)                                    \
    do {                                                                                \
        (void)QTest::qWaitFor([&] { return static_cast<bool>(condition); }, timeoutMs); \
        EXPECT_TRUE(condition) << "waited " << (timeoutMs) << " ms";                    \
    } while (false)

#define EXPECT_EVENTUALLY_EQ(actual, expected, timeoutMs)                         \
    do {                                                                          \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, timeoutMs); \
        EXPECT_EQ(actual, expected) << "waited " << (timeoutMs) << " ms";         \
    } while (false)
