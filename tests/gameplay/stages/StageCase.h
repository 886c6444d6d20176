#pragma once
// Stage sets beside the built-in stages keep their rows (Testing::StageCase) in files of their own;
// StagePlayTest plays them like the built-in ones.
#include <vector>

#include "tests/support/StageAnswers.h"

namespace StageTesting {

// Stages 26 to 37: a built-in stage's hazard and answer with a mechanism or moving part at work
// beside it (MechanismStageCases.cpp).
std::vector<Testing::StageCase> MechanismStages();

}  // namespace StageTesting
