#pragma once
// One answer for every built-in stage: the strokes that save the character, and strokes drawn where
// they do not help. The stage tests play both; the play soak draws them among its own strokes.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Testing {

struct StageCase {
    int stage;
    std::vector<std::vector<Engine::Vector2>> goodStrokes;  // what saves the character
    std::vector<std::vector<Engine::Vector2>> uselessStrokes;  // drawn, but where it does not help
    const char* answer;  // the idea of the good strokes, for the reader and the failure messages
    const char* folder = "Stages";  // where stage<N> is: "Stages", or "ChallengeStages"

    friend void PrintTo(const StageCase& c, std::ostream* os) { *os << c.folder << "/stage" << c.stage << " (" << c.answer << ")"; }
};

// World units; the ground of every stage is at y = -2.5 and the character's head at about -1.47.
inline const std::vector<StageCase>& BuiltInStageAnswers() {
    static const std::vector<StageCase> stages = {
    {1, {{{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}}},
     {{{1.6f, -2.0f}, {2.4f, -2.0f}}},
     "an arch over the character under the standing rain cloud"},
    {2, {{{-0.9f, -0.98f}, {0.9f, -0.98f}}},
     {{{-2.3f, -2.2f}, {-1.5f, -2.2f}}},
     "a roof across the stall's two posts before the passing cloud arrives"},
    {3, {{{0.9f, -2.45f}, {0.9f, -1.2f}, {1.95f, -1.2f}, {1.95f, -2.45f}}},
     {{{-1.0f, 2.0f}, {-0.3f, 2.0f}}},
     "a box over the character, its far side against the cliff, that takes the cannon shell"},
    {4, {{{-0.7f, -2.45f}, {-0.2f, -1.2f}, {0.3f, -2.45f}}},
     {{{1.8f, 1.0f}, {2.4f, 1.0f}}},
     "a tent between the dynamite and the character"},
    {5, {{{-1.3f, -0.62f}, {-0.6f, -0.62f}, {2.2f, -2.45f}}},
     {{{1.6f, -2.2f}, {2.4f, -2.2f}}},
     "a lean-to from the wall top to the ground that sends the dropped crate aside"},
    {6, {{{0.35f, -2.45f}, {0.35f, -1.15f}, {1.45f, -1.15f}, {1.45f, -2.45f}}},
     {{{1.8f, 2.0f}, {2.4f, 2.0f}}},
     "a box over the character against the fountain's spray"},
    {7, {{{0.9f, -2.45f}, {1.1f, -1.9f}, {1.3f, -2.45f}}},
     {{{-0.2f, 2.0f}, {0.4f, 2.0f}}},
     "a low fence that stops the popcorn rolling toward the character"},
    {8, {{{-2.6f, -2.45f}, {-0.75f, -1.8f}, {-0.35f, -1.8f}}},
     {{{-0.2f, 2.0f}, {0.4f, 2.0f}}},
     "a ramp over the launch pad, resting on the rock, that rolls the dropped boulder away"},
    {9, {{{0.2f, -2.45f}, {0.2f, -1.6f}, {0.6f, -1.6f}, {0.6f, -2.45f}}},
     {{{-0.2f, 2.0f}, {0.4f, 2.0f}}},
     "a barrier at the foot of the hill that stops the rolling bomb"},
    {10, {{{0.6f, -3.6f}, {0.6f, -1.2f}}},
     {{{-2.5f, -2.3f}, {-1.7f, -2.3f}}},
     "a stake in the slot that the walker cannot pass"},
    };
    return stages;
}

// The answer of built-in stage `from`, as the row of stage `stage` that grew from it (same floors and
// hazard under other scenery or beside other parts).
inline StageCase GrownFrom(int stage, int from, const char* idea) {
    for (const StageCase& c : BuiltInStageAnswers())
        if (c.stage == from) {
            StageCase grown = c;
            grown.stage = stage;
            grown.answer = idea;
            return grown;
        }
    throw std::out_of_range("no built-in stage " + std::to_string(from));
}

// Stages 601 to 610 in their order: a fresh player meets 601 first. Most keep the floors, hazard and
// answer of a built-in stage under scenery of its own (602 puts a slot for a wall in stage 3's floor);
// the play also proves that the scenery, the hint and the guide dots stop nothing and hide no collider.
inline const std::vector<StageCase>& TutorialStageAnswers() {
    static const std::vector<StageCase> stages = {
        GrownFrom(601, 1, "a roof against the rain: the arch the guide dots trace"),
        {602, {{{0.25f, -3.6f}, {0.25f, -0.9f}}}, {{{-1.0f, 2.0f}, {-0.3f, 2.0f}}},
         "a wall against the cannon: a stake in the slot, as the dots trace it"},
        GrownFrom(603, 9, "a barrier at the foot of the hill against the rolling bomb, as the dots trace it"),
        GrownFrom(604, 8, "a ramp over the launch pad that rolls the dropped boulder away"),
        GrownFrom(605, 6, "a box over the character against the fountain's spray"),
        GrownFrom(606, 4, "a tent between the dynamite and the character, drawn outside the red area"),
        GrownFrom(607, 10, "a stake in the slot against the walker"),
        GrownFrom(608, 2, "a roof across the two posts before the passing cloud arrives"),
        GrownFrom(609, 5, "a lean-to from the wall top that sends the dropped crate aside"),
        GrownFrom(610, 7, "a low fence that stops the popcorn"),
    };
    return stages;
}

// Seconds the finger takes from one listed point to the next in those strokes.
inline constexpr double AnswerSecondsPerPoint = 0.1;

}  // namespace Testing
