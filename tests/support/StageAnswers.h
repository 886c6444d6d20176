#pragma once
// One answer for every built-in stage: the strokes that save the character, and strokes drawn where
// they do not help. The stage tests play both; the play soak draws them among its own strokes.
#include <ostream>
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

// Seconds the finger takes from one listed point to the next in those strokes.
inline constexpr double AnswerSecondsPerPoint = 0.1;

}  // namespace Testing
