// The challenge stages (assets/ChallengeStages), played as the built-in ones are (StagePlayTest.cpp):
// two hazards at once where a normal stage has one, and one stroke that must answer both.
#include <vector>

#include "tests/gameplay/stages/StagePlay.h"

namespace StagePlayTest {
namespace {

const std::vector<StageCase> ChallengeStages = {
    {1, {{{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}}},
     {{{1.6f, -2.0f}, {2.4f, -2.0f}}},
     "an arch over the character under the standing rain cloud, its side taking the fountain's spray",
     "ChallengeStages"},
    {2, {{{0.9f, -2.45f}, {0.9f, -1.2f}, {1.95f, -1.2f}, {1.95f, -2.45f}}},
     {{{-1.0f, 2.0f}, {-0.3f, 2.0f}}},
     "a box against the cliff that takes the cannon shell and the rain of the cloud above",
     "ChallengeStages"},
    {3, {{{1.3f, -2.45f}, {1.3f, -1.2f}, {2.3f, -1.2f}, {2.3f, -2.45f}}},
     {{{-0.2f, 2.0f}, {0.4f, 2.0f}}},
     "an arch over the character: its roof takes the rain, its near leg stops the rolling popcorn",
     "ChallengeStages"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Challenge, StagePlay, ::testing::ValuesIn(ChallengeStages), StageName);

}  // namespace StagePlayTest
