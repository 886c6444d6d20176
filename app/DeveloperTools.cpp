/*
 * Attaches two developer tools to a running game, both of which need the container of the "Root"
 * scene. That scene loads some time after the launch begins, so each tool leaves a coroutine on
 * the runtime's scheduler that waits for it. PlaceDeveloperTools only starts such a wait and
 * returns, while RunScreenshots also steps the frames itself until its tool is done. Neither one
 * starts the launch, so the caller has to do that.
 */
#include "app/DeveloperTools.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/Game.h"
#include "contracts/frame/ISceneController.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Presentation.h"
#include "engine/tasks/Tasks.h"
#include "frame/devtools/AutoScreenShotTaker.h"
#include "frame/devtools/DebugWindowUiPresenter.h"
#include "frame/state/GameSettings.h"

namespace App {

namespace {

constexpr const char* DeveloperToolsTemplate = "Prefabs/Dev/DeveloperTools";
constexpr const char* ScreenShotTakerTemplate = "Prefabs/Dev/AutoScreenShotTaker";
constexpr int DeveloperWindowKey = 12;  // F12

Engine::Scene* LoadedRoot(Engine::Runtime& rt) {
    Engine::Scene* root = rt.Scenes().GetSceneByName("Root");
    // A scene found by name may not have its container yet; until it has, it counts as not loaded,
    // so the code after the waits can use the container without a check.
    return root && root->Container() ? root : nullptr;
}

Engine::Tasks::Task<> PlaceOpenerWhenRootLoads(Engine::Runtime* rt) {
    co_await Engine::Tasks::WaitUntil([rt] { return LoadedRoot(*rt) != nullptr; });
    Engine::Scene* root = LoadedRoot(*rt);
    Engine::InstantiateOptions options;
    // The container and the scene make the tools part of "Root", with their dependencies taken
    // from there.
    options.container = root->Container().get();
    options.scene = root;
    Engine::GameObject* tools = Engine::Instantiate(*rt, DeveloperToolsTemplate, options);
    if (!tools) co_return;
    Engine::Ref<Hacking::Presenter::DebugWindowPresenter> opener(tools->GetComponentInChildren<Hacking::Presenter::DebugWindowPresenter>(true));
    if (auto* platform = rt->GetSystem<Engine::Platform>()) {
        // The handler can outlive the tools, so it holds a Ref and asks it again at each key
        // press; once the presenter is gone the key does nothing.
        platform->SetFunctionKeyHandler([opener](int key) {
            if (key == DeveloperWindowKey)
                if (auto* o = opener.Get()) o->Open();
        });
    }
}

Engine::Tasks::Task<> InjectWhenRootLoads(Engine::Runtime* rt, Engine::Ref<Tool::AutoScreenShotTaker> taker) {
    co_await Engine::Tasks::WaitUntil([rt] { return LoadedRoot(*rt) != nullptr; });
    // The taker was created before "Root" existed and may have been destroyed during the wait,
    // hence the second look through the Ref.
    if (auto* t = taker.Get()) t->Initialize(LoadedRoot(*rt)->Container()->TryResolve<GSM::ISceneController>());
}

}  // namespace

void PlaceDeveloperTools(Game& game) {
    Engine::Runtime& rt = game.Runtime();
    rt.Scheduler().Run(PlaceOpenerWhenRootLoads(&rt));
}

int RunScreenshots(Game& game, const CommandLine::ScreenshotRun& run) {
    Engine::Runtime& rt = game.Runtime();
    const int from = run.from, to = run.to;
    const std::filesystem::path folder = run.folder;
    // The same switches the challenge and VIP menus set before they load a stage of their folder. The
    // first game scene, opened by the launch before the first screenshot, shows the first stage of
    // the range too: the player's own stage number may not exist in that folder.
    Core::GameSettings::LoadChallengeStage = run.stageFolder == "ChallengeStages";
    // Both switches are assigned on each run, so "Stages" turns both off whatever they held
    // before.
    Core::GameSettings::LoadVipStage = run.stageFolder == "SpecialStages";
    Core::GameSettings::StageIndex = from;
    std::error_code ec;
    // An error here is not reported at once: if the folder cannot be made, the writes into it fail
    // and are counted below.
    std::filesystem::create_directories(folder, ec);
    Engine::GameObject* object = Engine::Instantiate(rt, ScreenShotTakerTemplate);
    auto* taker = object ? object->GetComponent<Tool::AutoScreenShotTaker>() : nullptr;
    if (!taker) return 1;
    taker->SetStageIndexFrom(from);
    taker->SetStageIndexTo(to);
    taker->SetOutputDirectoryPath(folder.string());
    int failures = 0;
    // The callback holds references to game and to the local failure count, so it is good only
    // while this function runs.
    taker->SetCapture([&game, &failures](const std::string& path) {
        const bool written = game.Presentation().SaveScreenshot(path);
        if (!written) ++failures;
        return written;
    });
    Engine::Ref<Tool::AutoScreenShotTaker> ref(taker);
    rt.Scheduler().Run(InjectWhenRootLoads(&rt, ref));
    taker->StartTakingScreenshot();
    // The launch (a consent request waits 3 s at most), then about 1 s of game time per stage.
    const long long budget = 60LL * 60 + 120LL * (static_cast<long long>(to) - from + 1);
    // For stages 3 to 5 the budget is 3600 + 120 * 3 = 3960 frames. It keeps a launch that never
    // reaches "Root" from running for ever.
    for (long long frame = 0; frame < budget && !rt.QuitRequested(); ++frame) {
        if (auto* t = ref.Get(); !t || t->Finished()) break;
        rt.Step();
    }
    // The loop also ends when the taker is gone, a quit is requested or the budget is spent; none
    // of these counts as finished, and the exit code is then 1.
    const bool finished = ref.Get() && ref.Get()->Finished();
    rt.Quit();
    return finished && failures == 0 ? 0 : 1;
}

}  // namespace App
