#pragma once
// The stage play test's cases and fixture, shared by the tables of stages in this folder: each table
// instantiates the StagePlay suite with its own rows (StagePlayTest.cpp holds the tests themselves).
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/support/StageAnswers.h"
#include "tests/support/StageHarness.h"

namespace StagePlayTest {

using Stroke = std::vector<Engine::Vector2>;

using Testing::StageCase;

// The harness with the selected skin's model bound, as the game scene's installer binds it.
Testing::StageHarnessOptions WithCharacterModel(std::vector<std::filesystem::path> extraRoots = {});

class StagePlay : public ::testing::TestWithParam<StageCase> {
protected:
    std::string Path() const { return std::string(GetParam().folder) + "/stage" + std::to_string(GetParam().stage); }
    Testing::StageHarness h{WithCharacterModel()};
};

// Test names: "Stage<N>".
inline std::string StageName(const ::testing::TestParamInfo<StageCase>& info) { return "Stage" + std::to_string(info.param.stage); }

}  // namespace StagePlayTest
