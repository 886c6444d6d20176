#pragma once
// One stage played from start to end through the real game, headless: the stage harness with the
// default skin's model, a tap that leaves the title, the strokes drawn through the scripted pointer,
// then the game until it judges a clear or a fail.
//
//   Testing::StageOutcome o = Testing::PlayStage("Stages/stage25", {{{-0.7f, -2.45f}, {0.7f, -2.45f}}});
//
// Used by the generated stages' check and by the stage solver, so both play a stroke the same way.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "tests/support/StageAnswers.h"

namespace Testing {

using StrokePoints = std::vector<Engine::Vector2>;

enum class StageOutcome {
    Cleared,    // judged a clear with every character untouched
    Failed,     // a character was hit (the game's fail)
    Undecided,  // neither within the time given
    Refused,    // a stroke did not start (drawn into a wall, an area without strokes...)
    Missing,    // no such stage, or it places no character
};

const char* OutcomeName(StageOutcome outcome);

struct StagePlayOptions {
    double maxSeconds = 20.0;  // of play after the last stroke
    double secondsPerPoint = AnswerSecondsPerPoint;
    // Stop at the first hit instead of waiting for the clear judge's verdict.
    bool stopAtFirstHit = true;
    // Folders laid over assets/ (test stages), as StageHarnessOptions::extraAssetRoots.
    std::vector<std::filesystem::path> extraAssetRoots;
};

struct StagePlayResult {
    StageOutcome outcome = StageOutcome::Missing;
    double seconds = 0;              // game time played
    std::vector<std::string> problems;  // log lines above Info while loading and playing
};

StagePlayResult PlayStage(std::string_view resourcePath, const std::vector<StrokePoints>& strokes, const StagePlayOptions& options = {});

}  // namespace Testing
