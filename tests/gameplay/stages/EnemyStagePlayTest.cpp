// The enemy stages, played as the built-in ones are (StagePlayTest.cpp): one answer that clears each,
// one stroke that lets an enemy through.
#include <vector>

#include "tests/gameplay/stages/StagePlay.h"

namespace StagePlayTest {
namespace {

// The ground is at y = -2.5 with slots at x = -0.9 and 0.9 either side of the character at x = 0;
// a stake is drawn from the slot's floor (y -4.4) up past the enemies' heads.
const Stroke LeftStake = {{-0.9f, -4.35f}, {-0.9f, -1.2f}};
const Stroke RightStake = {{0.9f, -4.35f}, {0.9f, -1.2f}};
const Stroke InTheSky = {{-0.4f, 3.0f}, {0.4f, 3.0f}};

const std::vector<StageCase> EnemyStages = {
    {11, {LeftStake, RightStake}, {LeftStake}, "a stake either side: the arrow and the wolf stop at them"},
    {12, {RightStake, LeftStake}, {LeftStake}, "a stake either side: the bullet and the crab stop at them"},
    {13, {LeftStake, RightStake}, {RightStake}, "a stake either side against the shuriken and the boomerang"},
    {14, {RightStake, LeftStake}, {RightStake}, "a stake either side: the sword's and the club's reach fall short"},
    {15, {LeftStake, RightStake}, {LeftStake}, "a stake either side keeps the punch and the kick away"},
    {16, {RightStake, LeftStake}, {LeftStake}, "a stake either side against the lance and the spear"},
    {17, {LeftStake, RightStake}, {RightStake}, "a stake either side against the knife and the lion's bite"},
    {18, {LeftStake, RightStake}, {LeftStake}, "a stake either side: the zombie and the cerberus"},
    {19, {LeftStake, RightStake}, {RightStake}, "a stake either side: the mole, the miner and the thug"},
    {20, {LeftStake, RightStake}, {LeftStake}, "a stake either side: the fossil and the horse"},
    {21, {LeftStake, RightStake}, {LeftStake}, "a stake either side: the kangaroo and the koala, and the deer"},
    {22, {RightStake, LeftStake}, {RightStake}, "a stake either side: the crocodile and the scorpion"},
    {23, {RightStake, LeftStake}, {LeftStake}, "a stake either side: the car and the spinning coffin"},
    {24, {{{-0.55f, -0.1f}, {1.45f, -2.45f}}}, {InTheSky}, "a roof from the wall top to the ground that the devil dives into"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Enemies, StagePlay, ::testing::ValuesIn(EnemyStages), StageName);

}  // namespace StagePlayTest
