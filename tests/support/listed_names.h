// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>

#include "playlist/file_patterns.h"

// A row of a table of file names: whether the patterns take the name.
struct ListedName {
    const char* name;
    bool listed;
};

inline void ExpectListed(const FilePatternSet& patterns, std::initializer_list<ListedName> names) {
    for (const ListedName& row : names) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(patterns.matches(QString::fromUtf8(row.name)), row.listed);
    }
}
