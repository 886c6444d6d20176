// The milestone stage-number list of the remote settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/remote/ParseCpeStageNumbers.h"

namespace {

using Core::Presenter::ParseCpeStageNumbers;
using List = std::optional<std::vector<int>>;

// The expected value tells two outcomes apart: nullopt means that the text gave no list at all, an
// empty vector means that it gave a list without a usable number.
struct ParseCase {
    // Becomes part of the test name, so it must be unique and consist of letters and digits.
    const char* name;
    std::string text;
    List expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseCpeStageNumbersTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCpeStageNumbersTest, KeepsTheNumbersThatParseInOrder) {
    EXPECT_EQ(ParseCpeStageNumbers(GetParam().text), GetParam().expected);
}

// A bad piece is dropped alone: of four numbers in the overflow case, three do not fit an int and
// 7 remains. The case with a NUL passes the length 4 explicitly, since a plain literal would end
// at the NUL and lose ",5".
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseCpeStageNumbersTest,
    ::testing::Values(ParseCase{"EmptyLeavesTheListAsItIs", "", std::nullopt},
                      ParseCase{"One", "300", List{{300}}},
                      ParseCase{"BadAndEmptyPiecesSkippedDuplicatesKept", "5,x,12,,5", List{{5, 12, 5}}},
                      ParseCase{"SurroundingSpaceAndSigns", " 10 ,\t+20\n, -3 ", List{{10, 20, -3}}},
                      ParseCase{"OnlySpaceGivesAnEmptyList", "   ", List{std::vector<int>{}}},
                      ParseCase{"OnlyCommas", ",,,", List{std::vector<int>{}}},
                      ParseCase{"SpaceInsideANumber", "1 2,3", List{{3}}},
                      ParseCase{"NotDecimalIntegers", "1.5,0x10,1e3,٣,12a,--1,+-1,+,-", List{std::vector<int>{}}},
                      ParseCase{"Limits", "2147483647,-2147483648", List{{2147483647, -2147483648}}},
                      ParseCase{"Overflow", "2147483648,-2147483649,99999999999999999999999,7", List{{7}}},
                      ParseCase{"LeadingZeros", "007,-0,+0", List{{7, 0, 0}}},
                      ParseCase{"TrailingComma", "300,", List{{300}}},
                      ParseCase{"NulInside", std::string("4\0,5", 4), List{{5}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
