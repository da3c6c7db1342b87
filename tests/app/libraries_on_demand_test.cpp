// SPDX-License-Identifier: MIT
// The first window needs no network module, no tag reader and no code-page detector: they are
// loaded when first used. Linux only: it looks at the libraries mapped into this process. This
// executable links none of them itself.
#include <gtest/gtest.h>
#include <link.h>

#include <QFile>
#include <QTest>
#include <cstring>

#include "platform/media_tags.h"
#include "playlist/readers/code_page_detection.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"

namespace {

bool IsLoaded(const char* library) {
    struct Search {
        const char* name;
        bool found;
    } search{library, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* wanted = static_cast<Search*>(data);
            wanted->found = wanted->found || std::strstr(info->dlpi_name, wanted->name) != nullptr;
            return 0;
        },
        &search);
    return search.found;
}

}  // namespace

TEST(LibrariesOnDemand, TheFirstWindowLoadsNoneAndEachComesWhenFirstUsed) {
    auto window = OpenMainWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(50);  // the work queued after the first frame: the icon
    for (const char* library : {"libQt6Network.so", "libtag_c.so", "libtag.so", "libuchardet.so"})
        EXPECT_FALSE(IsLoaded(library)) << library << " is loaded before it is needed";

    // An 8-bit playlist's code page is found by the detector, loaded for it.
    EXPECT_EQ(EightBitCodePageOf("\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0"), "WINDOWS-1251");
    EXPECT_TRUE(IsLoaded("libuchardet.so"));

    // Tags are read by the tag reader, loaded for it; a file it can't read falls back to the name.
    QFile notMedia(WorkPath("not media.mp3"));
    ASSERT_TRUE(notMedia.open(QIODevice::WriteOnly) && notMedia.write("not a frame") > 0);
    notMedia.close();
    EXPECT_EQ(ReadMediaTags(notMedia.fileName()).title, "not media");
    EXPECT_TRUE(IsLoaded("libtag_c.so"));
}
