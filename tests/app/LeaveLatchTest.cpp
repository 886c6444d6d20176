// One scene change per scene, however often its ways out are pressed: every row asks twice (as a
// double tap delivers two presses) and the scene must be left exactly once, with no second request
// reaching the scene manager.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "frame/state/GameSettings.h"
#include "tests/support/GameHarness.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// Brings a fresh game to one of five places, performs two leave actions there and watches which
// scenes come after. The rows at the bottom pair a place with two actions, and Reach turns the
// place into a sequence of settings, taps and waits. The test body notes the current scene, the
// retry count and an empty log, runs both actions, then samples the top scene frame by frame.
// GameSettings is static state shared by all rows, so the fixture resets it after each one.
enum class Where { Playing, Result, VipPlaying, VipMenu, Title };

// One row of the suite. The actions take the harness as an argument because the rows are built
// when the tests are registered, before any game exists. PrintTo lets gtest show a row by its
// name, since a std::function has no readable form.
struct LeaveCase {
    const char* name;
    Where where;
    std::function<void(GameHarness&)> first;
    std::function<void(GameHarness&)> second;
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

// Resolved at the moment of each call and not kept, so the second action asks whatever scene
// container the harness returns by then.
VCT::Domain::IVellumcrestScreen& Screen(GameHarness& g) { return *g.SceneContainer()->Resolve<VCT::Domain::IVellumcrestScreen>(); }
Vip::Domain::IVipStageScreen& Menu(GameHarness& g) { return *g.SceneContainer()->Resolve<Vip::Domain::IVipStageScreen>(); }
// Wraps a screen method as a row action. The member pointer is captured by value, so the lambda
// can outlive this call.
auto Call(void (VCT::Domain::IVellumcrestScreen::*op)()) {
    return [op](GameHarness& g) { (Screen(g).*op)(); };
}
// Captures only the pointer, so the name must outlive the row, as string literals do. The tap's
// result is dropped: the second tap may find its button gone, and if both miss, the test fails
// because no scene follows.
auto Tap(const char* widget) {
    return [widget](GameHarness& g) { g.TapWidget(widget); };
}

// Up, across and down: an arch 1.5 units wide and 1.25 high, open at the bottom, which takes the
// first stage to its result.
const std::vector<Engine::Vector2> Stage1Arch = {{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}};

// Each place is a stop on one route: title, then either the VIP menu or play, then the result. It
// returns void because gtest's ASSERT macros need that.
void Reach(GameHarness& game, Where where) {
    using Core::GameSettings;
    // Set before the first frames run below, so that the game finds the values when it picks its
    // stage. The other places keep the defaults.
    if (where == Where::VipPlaying || where == Where::VipMenu) {
        GameSettings::LoadVipStage = true;
        GameSettings::StageIndex = 1;
    }
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(0.6);  // the title's buttons have faded in
    if (where == Where::Title) return;
    if (where == Where::VipMenu) {
        game.SceneContainer()->Resolve<GSM::ISceneController>()->VipStageMenu();
        // TopScene can be null while scenes change, hence the check before Name.
        ASSERT_TRUE(game.Runtime().RunUntil([&] { return game.TopScene() && game.TopScene()->Name() == "VipStageMenu"; }, 120));
        game.RunFrames(2);
        return;
    }
    // Starts play for Playing, Result and VipPlaying; only Result goes on to draw.
    game.TapWorld({0, 1});
    game.RunSeconds(0.6);
    if (where == Where::Result) {
        game.DrawStroke(Stage1Arch);
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 20));
        game.RunSeconds(0.6);
    }
}

class LeaveOnce : public ::testing::TestWithParam<LeaveCase> {
protected:
    // The settings outlive the harness, which is local to the test body. Without the reset a VIP
    // row would hand LoadVipStage and StageIndex 1 to the next row.
    void TearDown() override { Core::GameSettings::ResetForTests(); }
};

TEST_P(LeaveOnce, TwoPressesLeaveTheSceneOnce) {
    const LeaveCase& c = GetParam();
    GameHarness game;
    Reach(game, c.where);
    // Kept for comparing addresses only; it is not dereferenced after the presses, when the scene
    // may be gone.
    Engine::Scene* scene = game.TopScene();
    ASSERT_NE(scene, nullptr);
    const int retries = game.RootContainer().Resolve<Core::Domain::IRetryCounter>()->RetryCount();
    // Drops what was logged on the way here, so the search below covers only the two presses and
    // what follows them.
    game.Runtime().GetLog().ClearLines();
    c.first(game);
    c.second(game);

    std::vector<const Engine::Scene*> seen;
    // 480 frames, stepped singly so that a scene that is on top only briefly is still noticed.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        game.RunFrames(1);
        const Engine::Scene* top = game.TopScene();
        // Records changes, not frames: a run of null, B, B, C gives {B, C} and fails with 2, while
        // never leaving gives 0 and fails too.
        if (top && top != scene && (seen.empty() || seen.back() != top)) seen.push_back(top);
    }
    EXPECT_EQ(seen.size(), 1u) << "scenes that followed";
    for (const auto& line : game.Runtime().GetLog().Lines())
        EXPECT_EQ(line.text.find("Scene change ignored"), std::string::npos) << line.text;
    // An upper bound, because rows that only go home need not count a retry. From 0, one retry
    // gives 1 and passes; a doubled one gives 2 and fails.
    EXPECT_LE(game.RootContainer().Resolve<Core::Domain::IRetryCounter>()->RetryCount(), retries + 1);
}

// Mixed rows such as RetryThenHome check that different ways out block each other, not just
// themselves. The last lambda turns the row name into the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Guards, LeaveOnce,
    ::testing::Values(
        LeaveCase{"RetryTwice", Where::Playing, Call(&VCT::Domain::IVellumcrestScreen::Retry), Call(&VCT::Domain::IVellumcrestScreen::Retry)},
        LeaveCase{"RetryThenHome", Where::Playing, Call(&VCT::Domain::IVellumcrestScreen::Retry), Call(&VCT::Domain::IVellumcrestScreen::GoToTitle)},
        LeaveCase{"HomeTwiceWhilePlaying", Where::Playing, Call(&VCT::Domain::IVellumcrestScreen::GoToTitle), Call(&VCT::Domain::IVellumcrestScreen::GoToTitle)},
        LeaveCase{"HomeTwiceOnTheResult", Where::Result, Call(&VCT::Domain::IVellumcrestScreen::GoToTitle), Call(&VCT::Domain::IVellumcrestScreen::GoToTitle)},
        LeaveCase{"NextStageTwice", Where::Result, Call(&VCT::Domain::IVellumcrestScreen::NextStage), Call(&VCT::Domain::IVellumcrestScreen::NextStage)},
        LeaveCase{"NextStageThenHome", Where::Result, Call(&VCT::Domain::IVellumcrestScreen::NextStage), Call(&VCT::Domain::IVellumcrestScreen::GoToTitle)},
        LeaveCase{"NextButtonDoubleTap", Where::Result, Tap("NextButton"), Tap("NextButton")},
        LeaveCase{"VipHomeTwice", Where::VipPlaying, Call(&VCT::Domain::IVellumcrestScreen::GoToTitle), Call(&VCT::Domain::IVellumcrestScreen::GoToTitle)},
        LeaveCase{"VipRetryThenHome", Where::VipPlaying, Call(&VCT::Domain::IVellumcrestScreen::Retry), Call(&VCT::Domain::IVellumcrestScreen::GoToTitle)},
        LeaveCase{"VipMenuStageTwice", Where::VipMenu, [](GameHarness& g) { Menu(g).PlayVipStage(3); }, [](GameHarness& g) { Menu(g).PlayVipStage(4); }},
        LeaveCase{"VipMenuStageThenBack", Where::VipMenu, [](GameHarness& g) { Menu(g).PlayVipStage(3); }, [](GameHarness& g) { Menu(g).BackToTitle(); }},
        LeaveCase{"VipMenuBackTwice", Where::VipMenu, [](GameHarness& g) { Menu(g).BackToTitle(); }, [](GameHarness& g) { Menu(g).BackToTitle(); }},
        LeaveCase{"TitleVipButtonDoubleTap", Where::Title, Tap("VipButton"), Tap("VipButton")}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
