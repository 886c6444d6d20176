// Every generated stage, played through the real game headless as a player would: its good strokes
// (from tests/data/stage-answers.json, found by the stage solver) must clear it with every character
// untouched and nothing logged, its poor stroke must let the hazard fail it, and the file must be what
// the generator writes for the stage's seed. The program runs in shards (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/StageHarness.h"
#include "tests/support/StagePlayer.h"
#include "tools/stagegen/StageGenerator.h"

namespace {

using Testing::StageOutcome;
using Testing::StrokePoints;

struct AnswerRow {
    std::string folder;
    int stage = 0;
    std::uint64_t seed = 0;
    std::string set;
    double difficulty = 0;
    double share = 0;  // of the solver's candidates that cleared it
    std::vector<StrokePoints> good, poor;

    std::string Path() const { return folder + "/stage" + std::to_string(stage); }
    friend void PrintTo(const AnswerRow& r, std::ostream* os) { *os << r.Path() << " (seed " << r.seed << ")"; }
};

std::vector<StrokePoints> Strokes(const nlohmann::json& j) {
    std::vector<StrokePoints> out;
    for (const auto& stroke : j) {
        StrokePoints s;
        for (const auto& p : stroke) s.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<AnswerRow> LoadRows() {
    std::ifstream in(Testing::StageHarness::SourcePath("tests/data/stage-answers.json"));
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    std::vector<AnswerRow> rows;
    if (!all.is_object()) return rows;
    for (const auto& e : all.at("stages"))
        rows.push_back({e.at("folder"), e.at("stage"), e.at("seed"), e.at("set"), e.at("difficulty"), e.at("share"), Strokes(e.at("good")), Strokes(e.at("poor"))});
    return rows;
}

StageGen::StageSet SetNamed(const std::string& set) {
    return set == "challenge" ? StageGen::StageSet::Challenge : set == "special" ? StageGen::StageSet::Special : StageGen::StageSet::Normal;
}

class ShippedStage : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(ShippedStage, TheGoodStrokesClearIt) {
    const AnswerRow& r = GetParam();
    const Testing::StagePlayResult result = Testing::PlayStage(r.Path(), r.good);
    EXPECT_EQ(result.outcome, StageOutcome::Cleared) << Testing::OutcomeName(result.outcome) << " after " << result.seconds << " s";
    for (const std::string& line : result.problems) ADD_FAILURE() << r.Path() << ": " << line;
}

TEST_P(ShippedStage, ThePoorStrokeFailsIt) {
    const AnswerRow& r = GetParam();
    const Testing::StagePlayResult result = Testing::PlayStage(r.Path(), r.poor);
    EXPECT_EQ(result.outcome, StageOutcome::Failed) << Testing::OutcomeName(result.outcome) << " after " << result.seconds << " s";
}

TEST_P(ShippedStage, TheFileIsWhatItsSeedGenerates) {
    const AnswerRow& r = GetParam();
    std::ifstream in(Testing::StageHarness::SourcePath("assets/" + r.Path() + ".json"), std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    StageGen::Options options;
    options.seed = r.seed;
    options.difficulty = r.difficulty;
    options.name = "stage" + std::to_string(r.stage);
    options.set = SetNamed(r.set);
    const StageGen::GeneratedStage again = StageGen::Generate(options);
    EXPECT_TRUE(file.str() == StageGen::ToText(again)) << r.Path() << " differs from what its seed generates";
}

std::string RowName(const ::testing::TestParamInfo<AnswerRow>& info) { return info.param.folder + "_" + std::to_string(info.param.stage); }

// The clear share is the stage's difficulty as the solver measured it: the late normal stages clear with
// fewer of its strokes than the early ones, and the challenge stages with fewer than the normal ones.
TEST(ShippedStages, DifficultyRisesAlongTheNormalStagesAndTheChallengesAreHardest) {
    std::vector<double> normal, challenge;
    for (const AnswerRow& r : LoadRows()) {
        if (r.folder == "Stages") normal.push_back(r.share);
        if (r.folder == "ChallengeStages") challenge.push_back(r.share);
    }
    if (normal.size() < 30) GTEST_SKIP() << "too few generated stages to compare";
    auto mean = [](auto begin, auto end) {
        double sum = 0;
        for (auto it = begin; it != end; ++it) sum += *it;
        return sum / static_cast<double>(end - begin);
    };
    const std::size_t third = normal.size() / 3;
    const double early = mean(normal.begin(), normal.begin() + third), late = mean(normal.end() - third, normal.end());
    EXPECT_GT(early, late) << "the first third of the normal stages is not more forgiving than the last";
    if (!challenge.empty()) {
        EXPECT_LT(mean(challenge.begin(), challenge.end()), late);
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedStage);
INSTANTIATE_TEST_SUITE_P(Generated, ShippedStage, ::testing::ValuesIn(LoadRows()), RowName);

}  // namespace
