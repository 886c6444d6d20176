// A localised format with a bad placeholder shows its raw text and never throws.
#include <gtest/gtest.h>

#include <string>

#include "progression/title/LocalizedFormat.h"

namespace {

// Formats the number 12 with Util::FormatLocalized over a table of patterns and compares each
// result with the expected text. A {0} is replaced wherever it stands; another index, a name or a
// broken brace pair leaves the text as written.
struct FormatCase {
    const char* format;
    // Expected result for the argument 12; the same text as format when nothing can be put in.
    const char* shown;
};

class LocalizedFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LocalizedFormat, PutsTheNumberInOrShowsTheFormatAsWritten) {
    EXPECT_EQ(Util::FormatLocalized(GetParam().format, 12), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Formats, LocalizedFormat,
                         ::testing::Values(FormatCase{"Stage {0}", "Stage 12"}, FormatCase{"ステージ {0}", "ステージ 12"},
                                           FormatCase{"{0}/{0}", "12/12"}, FormatCase{"Stage", "Stage"},
                                           FormatCase{"Stage {1}", "Stage {1}"}, FormatCase{"Stage {0", "Stage {0"},
                                           FormatCase{"Stage {x}", "Stage {x}"}, FormatCase{"Stage }0{", "Stage }0{"},
                                           FormatCase{"", ""}));

}  // namespace
