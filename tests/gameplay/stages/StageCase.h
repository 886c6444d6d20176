#pragma once
// One row of the stage play test: a stage, the strokes that save its character, the strokes that do
// not, and the idea. Stage sets keep their rows in their own files and are played by StagePlayTest.
#include <ostream>
#include <vector>

#include "engine/core/Math.h"

namespace StageTesting {

using Stroke = std::vector<Engine::Vector2>;

struct StageCase {
    int stage;
    std::vector<Stroke> goodStrokes;  // what saves the character
    std::vector<Stroke> uselessStrokes;  // drawn, but where it does not help
    const char* answer;  // the idea of the good strokes, for the reader and the failure messages

    friend void PrintTo(const StageCase& c, std::ostream* os) { *os << "stage" << c.stage << " (" << c.answer << ")"; }
};

// The row of built-in stage 1 to 10 (StagePlayTest.cpp).
const StageCase& BuiltInStage(int stage);

// Stages 26 to 37: a built-in stage's hazard with a mechanism or moving part at work beside it
// (MechanismStageCases.cpp).
std::vector<StageCase> MechanismStages();

}  // namespace StageTesting
