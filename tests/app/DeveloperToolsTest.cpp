// The developer tools of developer builds: the developer window's bindings, and the screenshot run
// over a range of stages of the game as built.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/DeveloperTools.h"
#include "app/Game.h"
#include "contracts/frame/ISceneController.h"
#include "contracts/frame/IStageProgressController.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "frame/devtools/DebugWindowUiPresenter.h"
#include "frame/state/GameSettings.h"
#include "tests/support/TempDir.h"

namespace {

using Core::GameSettings;

// Stands in for the scene controller and counts reloads; the other requests do nothing.
struct CountingScenes final : GSM::ISceneController {
    void ReloadScene() override { ++reloads; }
    void NextScene() override {}
    void GameClear() override {}
    void ChallengeStageMenu() override {}
    void VipStageMenu() override {}
    int reloads = 0;
};

// Keeps the overwritten values in order, so a test sees both what was written and how often.
struct RecordingProgress final : SDM::IStageProgressController {
    void IncrementStageProgress() override {}
    void ResetStageProgress() override {}
    void OverwriteStageProgressForDebug(int stageProgress) override { overwritten.push_back(stageProgress); }
    std::vector<int> overwritten;
};

// Gives each test a game without a window whose data goes to the test's own temporary folder.
App::CommandLine Headless(const TestSupport::TempDir& data) {
    App::CommandLine cl;
    cl.headless = true;
    cl.dataDir = data.Path().string();
    cl.launchLink = "vellumcrest://open?optout=1";
    return cl;
}

struct Window {
    explicit Window(const TestSupport::TempDir& data) : game(Headless(data)) {
        // The settings are static and outlive a game, so they are reset here and again in the
        // destructor; otherwise one test's switches would leak into the next.
        GameSettings::ResetForTests();
        game.Runtime().GetLog().SetCapture(true);
        game.Runtime().GetLog().SetEcho(false);
        container.Bind<GSM::ISceneController>().FromInstance(scenes);
        container.Bind<SDM::IStageProgressController>().FromInstance(progress);
        game.Runtime().Scenes().RegisterScene("Blank", [](Engine::Scene&) { return true; });
        game.Runtime().Scenes().LoadScene("Blank");
        Engine::InstantiateOptions options;
        options.container = &container;
        tools = Engine::Instantiate(game.Runtime(), "Prefabs/Dev/DeveloperTools", options);
        // Stays null when the prefab could not be created, so a test has to check it before use.
        opener = tools ? tools->GetComponentInChildren<Hacking::Presenter::DebugWindowPresenter>(true) : nullptr;
    }
    ~Window() { GameSettings::ResetForTests(); }
    // Finds the object named after the row, then its direct child called "Control", and answers
    // that child's component. Null when the row, the child or a component of type T is missing.
    template <class T>
    T* Control(const std::string& row) {
        Engine::GameObject* o = game.Runtime().Find(row);
        Engine::GameObject* control = nullptr;
        if (o)
            for (Engine::Transform* child : o->GetTransform().Children())
                if (child->GetGameObject().Name() == "Control") control = &child->GetGameObject();
        return control ? control->GetComponent<T>() : nullptr;
    }

    App::Game game;
    Engine::DI::Container container;
    std::shared_ptr<CountingScenes> scenes = std::make_shared<CountingScenes>();
    std::shared_ptr<RecordingProgress> progress = std::make_shared<RecordingProgress>();
    // Not owned here; the game's runtime holds the objects, so the pointers are good only while
    // they live in its scene.
    Engine::GameObject* tools = nullptr;
    Hacking::Presenter::DebugWindowPresenter* opener = nullptr;
};

TEST(DeveloperWindow, ItsControlsWriteTheSwitchesAndTheProgress) {
    TestSupport::TempDir data("vc-devtools");
    Window w(data);
    ASSERT_NE(w.opener, nullptr);
    EXPECT_FALSE(w.opener->GetGameObject().ActiveSelf()) << "the opener hides itself";
    ASSERT_NE(w.opener->Open(), nullptr);

    auto* stage = w.Control<Engine::InputField>("StageIndex");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetText(), "0");
    // The stage index is written with every change of the text, with no button to confirm it.
    stage->SetText("1");
    EXPECT_EQ(GameSettings::StageIndex, 1);
    stage->SetText("12");
    EXPECT_EQ(GameSettings::StageIndex, 12);
    // Text that is no int leaves the last good value, 12, in place: an empty field, a lone minus
    // as it stands while a negative number is typed, a letter, and a number beyond the int range.
    for (const char* ignored : {"", "-", "x", "99999999999"}) {
        stage->SetText(ignored);
        EXPECT_EQ(GameSettings::StageIndex, 12) << ignored;
    }
    // An unknown stage number is written as it is; the stage loader finds no such stage.
    stage->SetText("-3");
    EXPECT_EQ(GameSettings::StageIndex, -3);

    auto* progressField = w.Control<Engine::InputField>("Progress");
    auto* apply = w.Control<Engine::Button>("ApplyProgress");
    ASSERT_TRUE(progressField && apply);
    // Unlike the stage index, the progress waits for its button. Unreadable text makes the press
    // do nothing at all, neither a write nor a reload.
    progressField->SetText("abc");
    apply->Press();
    EXPECT_TRUE(w.progress->overwritten.empty());
    EXPECT_EQ(w.scenes->reloads, 0) << "an unreadable progress does not reload";
    progressField->SetText("7");
    apply->Press();
    // The list holds 7 alone, which also shows that "abc" never arrived as some default number.
    // The reload follows the write, so the scene can start on the new progress.
    EXPECT_EQ(w.progress->overwritten, std::vector<int>{7});
    EXPECT_EQ(w.scenes->reloads, 1);
    w.Control<Engine::Button>("Reload")->Press();
    // The count goes from 1 to 2: this button reloads by itself and needs no new progress.
    EXPECT_EQ(w.scenes->reloads, 2);

    auto* background = w.Control<Engine::Dropdown>("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Options().size(), 62u);
    background->SetValue(60);
    // The dropdown gives a position in its list, and position 60 has to land on this background.
    // An entry added or moved in the list without the same change in the enum would show here.
    EXPECT_EQ(GameSettings::BackgroundKind, VCT::Definition::BackgroundKind::Morvik_A);
    EXPECT_EQ(w.Control<Engine::Dropdown>("Skin")->Options().size(), 62u);

    // Pairs each row with the address of the static switch it must write, so a toggle bound to the
    // wrong switch fails under its row's name.
    const std::pair<const char*, bool*> toggles[] = {
        {"HidePlayingUi", &GameSettings::HidePlayingUI},         {"OverwriteBackground", &GameSettings::OverwriteBackground},
        {"RemoveUndrawableArea", &GameSettings::RemoteUndrawableAreas}, {"GreenBack", &GameSettings::UseGreenBackBackground},
        {"LoadAdsStage", &GameSettings::LoadAdsStage},           {"LoadChallengeStage", &GameSettings::LoadChallengeStage}};
    for (const auto& [row, flag] : toggles) {
        auto* toggle = w.Control<Engine::Toggle>(row);
        ASSERT_NE(toggle, nullptr) << row;
        // The switch must be off beforehand, or finding it on after the toggle would prove
        // nothing. Each one is turned off again before the next row is tried.
        EXPECT_FALSE(*flag) << row;
        toggle->SetIsOn(true);
        EXPECT_TRUE(*flag) << row;
        toggle->SetIsOn(false);
        EXPECT_FALSE(*flag) << row;
    }
}

// Reads in binary mode, so the pictures are compared byte for byte.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three stages of a folder, each its own picture; the folder's switch is the one its menu sets.
TEST(ScreenshotRun, FromThreeToFiveWritesThreeDifferentStagesOfTheFolder) {
    struct Case {
        const char* folder;
        bool challenge;
    };
    // Each folder gets a fresh game and data folder, with the settings reset first, so the second
    // run cannot live on what the first one left.
    for (const Case& c : {Case{"Stages", false}, Case{"ChallengeStages", true}}) {
        SCOPED_TRACE(c.folder);
        TestSupport::TempDir data("vc-shots");
        GameSettings::ResetForTests();
        App::CommandLine cl = Headless(data);
        cl.screenshot = (data / "unused.png").string();  // frames are drawn offscreen
        App::Game game(cl);
        game.Runtime().GetLog().SetEcho(false);
        // Capture has to be on before the game starts, since the check for a missing stage
        // template searches the captured lines.
        game.Runtime().GetLog().SetCapture(true);
        game.Start("Launcher");
        // Stages 3 to 5 for "Stages", 1 to 3 for "ChallengeStages".
        const int from = c.challenge ? 1 : 3, to = from + 2;
        EXPECT_EQ(App::RunScreenshots(game, {from, to, (data / "shots").string(), c.folder}), 0);
        std::vector<std::string> images;
        for (int i = from; i <= to; ++i) {
            const auto file = data / "shots" / ("stage" + std::to_string(i) + ".png");
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            images.push_back(Contents(file));
            // A file that exists may still be empty or cut short, so a least size is asked for
            // too.
            EXPECT_GT(images.back().size(), 1000u);
        }
        EXPECT_NE(images[0], images[1]);
        EXPECT_NE(images[1], images[2]);
        // Needed beside the other two: the first differing from the second and the second from the
        // third would still allow the first and the third to be the same.
        EXPECT_NE(images[0], images[2]);
        // The run leaves the index on its last stage, 5 for "Stages" and 3 for "ChallengeStages".
        EXPECT_EQ(GameSettings::StageIndex, to);
        EXPECT_EQ(GameSettings::LoadChallengeStage, c.challenge);
        EXPECT_FALSE(GameSettings::LoadVipStage);
        EXPECT_TRUE(GameSettings::ScreenShotMode);
        EXPECT_FALSE(game.Runtime().GetLog().Contains("stage template not found"));
        // Screenshot mode and the chosen stage are still set after the run and would change how
        // the next game in this process starts.
        GameSettings::ResetForTests();
    }
}

}  // namespace
