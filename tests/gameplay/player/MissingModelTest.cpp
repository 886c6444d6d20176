// A skin without a character model: the installer binds none, and the character still fails when a
// hazard hits it, with one log line that says what is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/StageHarness.h"

namespace {

using VCT::Definition::VellumcrestGamePhase;

TEST(MissingModel, TheCharacterStillFailsWhenHitWithOneLogLine) {
    Testing::StageHarness h;  // no "CharacterPrefab" bound, as for a skin with no model
    ASSERT_NE(h.LoadStage("Stages/stage3"), nullptr);
    h.Tap({0, 3.5f});
    ASSERT_EQ(h.Phase(), VellumcrestGamePhase::Playing);
    h.DrawStroke({{-1.0f, 2.0f}, {-0.3f, 2.0f}}, 0.1);  // away from the cannon's shell
    ASSERT_TRUE(h.RunUntil([&] { return h.Screen().RetryCalls() == 1; }, 15));
    const auto& lines = h.Log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Engine::LogLine& l) { return l.text.find("character model") != std::string::npos; }),
              1);
}

}  // namespace
