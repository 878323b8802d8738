/*
 * Checks the order in which held copies are freed: the one drawn longest ago goes first, then the
 * larger, then the one whose file sorts first.
 */
#include "engine/render/gl/Uploads.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Uploads, FreeFirstWhatLeftThePictureFirstThenTheLargerThenByFile) {
    // The cases keep pointers to these paths, so the paths have to outlive them.
    const std::filesystem::path backdrop = "backdrop.pixels", chest = "chest.pixels";
    struct Case {
        HeldCopy One, Other;
        bool IsOneFirst;
    };
    // Pairs are also given the other way round, since the order must not depend on which copy is
    // passed first. In the last pair both are equal and neither comes first, as a strict ordering
    // for sorting requires.
    const Case cases[] = {
        {{.LastFrame = 3, .Bytes = 10, .File = &chest}, {.LastFrame = 4, .Bytes = 99, .File = &backdrop}, true},
        {{.LastFrame = 4, .Bytes = 99, .File = &chest}, {.LastFrame = 3, .Bytes = 10, .File = &backdrop}, false},
        {{.LastFrame = 4, .Bytes = 99, .File = &chest}, {.LastFrame = 4, .Bytes = 10, .File = &backdrop}, true},
        {{.LastFrame = 4, .Bytes = 10, .File = &backdrop}, {.LastFrame = 4, .Bytes = 99, .File = &chest}, false},
        {{.LastFrame = 4, .Bytes = 10, .File = &backdrop}, {.LastFrame = 4, .Bytes = 10, .File = &chest}, true},
        {{.LastFrame = 4, .Bytes = 10, .File = &chest}, {.LastFrame = 4, .Bytes = 10, .File = &backdrop}, false},
        {{.LastFrame = 4, .Bytes = 10, .File = &chest}, {.LastFrame = 4, .Bytes = 10, .File = &chest}, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(IsFreedBefore(each.One, each.Other), each.IsOneFirst)
            << each.One.LastFrame << " " << each.One.Bytes << " " << *each.One.File << " against "
            << each.Other.LastFrame << " " << each.Other.Bytes << " " << *each.Other.File;
    }
}

} // namespace
