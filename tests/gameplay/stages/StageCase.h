#pragma once
// Stage sets beside the built-in stages keep their rows (Testing::StageCase) in files of their own;
// StagePlayTest plays them like the built-in ones.
#include <vector>

#include "tests/support/StageAnswers.h"

namespace StageTesting {

// Stages 26 to 37: a built-in stage's hazard and answer with a mechanism or moving part at work
// beside it (MechanismStageCases.cpp).
std::vector<Testing::StageCase> MechanismStages();

// Stages 601 to 610, the first a new player meets: one idea each, most of them on the floors and
// hazard of a built-in stage (TutorialStageCases.cpp).
std::vector<Testing::StageCase> TutorialStages();

// The answer of built-in stage `from`, as the row of stage `stage` that grew from it.
Testing::StageCase GrownFrom(int stage, int from, const char* idea);

}  // namespace StageTesting
