// The stage generator and the solver's verdicts: the same seed gives the same bytes, every layout
// keeps its parts in view and its characters on a floor, and the solver refuses a stage that needs no
// stroke or that no stroke can be drawn on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/StageHarness.h"
#include "tests/support/TempDir.h"
#include "tools/stagegen/StageGenerator.h"
#include "tools/stagesolve/StageSolver.h"

namespace {

using StageGen::Layout;

// Checks the stage generator and the solver that judges its stages. Make fills the options for
// both halves. The generator tests compare the text of repeated runs and walk the object tree of
// each layout to check positions, assets and counts. The solver tests take a generated stage,
// remove its hazards or forbid drawing, write it to a temporary folder and expect a refusal with a
// given reason. The solver gets the stage as a path but its features straight from the generator,
// so a test can alter one without the other.
StageGen::Options Make(std::uint64_t seed, double difficulty, StageGen::StageSet set = StageGen::StageSet::Normal,
                       std::optional<Layout> layout = std::nullopt) {
    StageGen::Options o;
    o.seed = seed;
    o.difficulty = difficulty;
    // The same name for every stage, so it can never be what makes two texts differ. Write uses it
    // as the file name too.
    o.name = "stage9301";
    o.set = set;
    o.layout = layout;
    return o;
}
using StageGen::StageSet;
using Json = nlohmann::ordered_json;

// Kept by hand: a new layout is covered by the view test only once it is added here.
constexpr Layout AllLayouts[] = {Layout::StandingRain, Layout::PassingRain, Layout::Cannon,  Layout::Dynamite, Layout::Fountain,
                                 Layout::Popcorn,      Layout::RollingBomb, Layout::Enemies, Layout::Shelter};

TEST(StageGenerator, TheSameSeedGivesTheSameBytesAndAnotherSeedAnotherStage) {
    struct Row {
        std::uint64_t seed;
        double difficulty;
        StageSet set;
    };
    // Covers all three stage sets and both ends of the difficulty range, 0.0 and 1.0.
    const Row rows[] = {{1, 0.0, StageSet::Normal}, {77, 0.5, StageSet::Normal}, {123456789, 1.0, StageSet::Normal},
                        {5, 0.9, StageSet::Challenge}, {42, 0.4, StageSet::Special}};
    std::set<std::string> seen;
    for (const Row& r : rows) {
        const StageGen::Options o = Make(r.seed, r.difficulty, r.set);
        const std::string first = StageGen::ToText(StageGen::Generate(o));
        // Generates again from the same options in the same process, so state left over from the
        // first run would show up as a difference.
        EXPECT_EQ(first, StageGen::ToText(StageGen::Generate(o))) << "seed " << r.seed;
        EXPECT_TRUE(seen.insert(first).second) << "seed " << r.seed << " repeats another seed's stage";
        // Only the seed changes, for example 77 to 78, so any difference in the text comes from
        // it.
        StageGen::Options next = o;
        ++next.seed;
        EXPECT_NE(first, StageGen::ToText(StageGen::Generate(next))) << "seed " << r.seed;
    }
}

// Walks an object tree with each object's position in the stage (no rotation or scale in the
// generator's placed parents).
void Walk(const Json& o, float x, float y, const std::function<void(const Json&, float, float)>& visit) {
    // Positions are relative to the parent and add up on the way down: a child at (0.5, 0.25)
    // under a parent at (1, -2) is visited at (1.5, -1.75). An object without a position keeps its
    // parent's. The coordinates are passed by value, so siblings do not shift each other.
    if (o.contains("transform") && o["transform"].contains("position")) {
        x += o["transform"]["position"][0].get<float>();
        y += o["transform"]["position"][1].get<float>();
    }
    visit(o, x, y);
    if (o.contains("children"))
        for (const Json& c : o["children"]) Walk(c, x, y, visit);
}

TEST(StageGenerator, EveryLayoutKeepsItsPartsInViewItsCharactersOnTheFloorAndNamesAssetsThatExist) {
    const std::filesystem::path assets = Testing::StageHarness::SourcePath("assets");
    for (Layout layout : AllLayouts)
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // Seeds 1, 2, 3 and 4 give 1/3, 2/3, 1 and 0, so the twelve seeds run each layout
            // three times at each of four difficulties.
            const double difficulty = static_cast<double>(seed % 4) / 3.0;
            const StageGen::GeneratedStage g = StageGen::Generate(Make(seed, difficulty, StageSet::Normal, layout));
            // Adds the layout and seed to each failure below, which the checks inside the walk
            // could not name themselves.
            SCOPED_TRACE(std::string(StageGen::LayoutName(layout)) + ", seed " + std::to_string(seed));
            ASSERT_FALSE(g.features.characters.empty());
            int characters = 0, hazards = 0, themes = 0;
            Walk(g.stage, 0, 0, [&](const Json& o, float x, float y) {
                const std::string name = o.value("name", "");
                if (o.contains("template")) {
                    const std::string path = o["template"]["$asset"].get<std::string>();
                    EXPECT_TRUE(std::filesystem::exists(assets / (path + ".json"))) << path;
                    // rfind with position 0 is a prefix test. WithoutHazards uses the same three
                    // conditions, so a new kind of hazard has to be added in both places.
                    if (path.rfind("Prefabs/Hazards/", 0) == 0 || path.rfind("Prefabs/Enemies/", 0) == 0 || path == "Prefabs/Bomb") ++hazards;
                    // Placed parts stay inside the view, away from its edges.
                    EXPECT_LE(std::abs(x), 2.5f) << name;
                    EXPECT_LE(std::abs(y), 4.3f) << name;
                }
                // Leaves only this visit; Walk still goes on to the object's children.
                if (!o.contains("components")) return;
                for (const Json& c : o["components"]) {
                    if (c["type"] == "InstantiatePlayerPresenter") {
                        ++characters;
                        EXPECT_FLOAT_EQ(y, StageGen::FloorTop) << name << " does not stand on the floor";
                        // Tighter than the 2.5 allowed for placed parts, so characters keep
                        // further from the sides.
                        EXPECT_LE(std::abs(x), 2.2f) << name << " stands at the view's edge";
                    }
                    if (c["type"] == "BackgroundPresenter") ++themes;
                }
            });
            // The feature list is what the solver is given, so it must agree with the characters
            // really in the tree.
            EXPECT_EQ(characters, static_cast<int>(g.features.characters.size()));
            EXPECT_GE(hazards, 1);
            EXPECT_EQ(themes, 1);
        }
}

// A generated stage's children without its hazards, enemies and bomb: nothing threatens the character.
Json WithoutHazards(Json stage) {
    // The stage comes in by value, so the caller's copy keeps its hazards. Only direct children
    // are filtered.
    Json kept = Json::array();
    for (const Json& c : stage["children"]) {
        // A child without a template gets an empty path, matches no prefix and is kept.
        const std::string path = c.contains("template") ? c["template"]["$asset"].get<std::string>() : "";
        if (path.rfind("Prefabs/Hazards/", 0) == 0 || path.rfind("Prefabs/Enemies/", 0) == 0 || path == "Prefabs/Bomb") continue;
        kept.push_back(c);
    }
    stage["children"] = kept;
    return stage;
}

class StageSolverVerdict : public ::testing::Test {
protected:
    // Writes the stage as Stages/stage9301 in a folder laid over assets/.
    std::string Write(const Json& stage) {
        // Opening an output file does not create its folders, so this has to come first.
        std::filesystem::create_directories(dir.Path() / "Stages");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the solver opens it.
        std::ofstream(dir.Path() / "Stages" / "stage9301.json") << stage.dump(1);
        return "Stages/stage9301";
    }
    Testing::StagePlayOptions Play() const {
        Testing::StagePlayOptions play = StageSolve::DefaultPlay();
        // Lets the path returned by Write be found in the temporary folder. The other settings
        // stay the solver's defaults.
        play.extraAssetRoots = {dir.Path()};
        return play;
    }
    TestSupport::TempDir dir{"vc-solver"};
};

TEST_F(StageSolverVerdict, AStageThatClearsWithoutAUsefulStrokeIsRefusedAfterOnePlay) {
    StageGen::GeneratedStage g = StageGen::Generate(Make(3, 0.0, StageSet::Normal, Layout::StandingRain));
    const std::string path = Write(WithoutHazards(g.stage));
    // The features still describe the stage with its hazards; only the written file lost them.
    const StageSolve::Verdict v = StageSolve::Solve(path, g.features, {0.0, 1.0}, Play());
    EXPECT_FALSE(v.accepted);
    EXPECT_NE(v.reason.find("does nothing"), std::string::npos) << v.reason;
    // One play is enough to see that the stage clears anyway, so the solver must stop there
    // without trying candidates.
    EXPECT_EQ(v.plays, 1);
    EXPECT_TRUE(v.good.empty());
}

TEST_F(StageSolverVerdict, AStageWhereNoCandidateCanBeDrawnIsRefused) {
    StageGen::GeneratedStage g = StageGen::Generate(Make(3, 0.0, StageSet::Normal, Layout::StandingRain));
    // Everything below the sky forbidden to draw in: the cloud still rains on the character.
    g.features.noDraw.push_back({-2.7f, -2.5f, 2.7f, 0.5f});
    // The stage is written unchanged, hazards included. The ban on drawing exists only in the
    // features, so the refusal must come from there.
    const std::string path = Write(g.stage);
    const StageSolve::Verdict v = StageSolve::Solve(path, g.features, {0.0, 1.0}, Play());
    EXPECT_FALSE(v.accepted);
    EXPECT_EQ(v.reason, "no candidate clears it");
    // An exact comparison is fine here: with no candidate clearing the stage, the share is plain
    // zero and not a rounded result.
    EXPECT_EQ(v.share, 0.0);
}

}  // namespace
