/*
 * Steps through a range of stages in a coroutine, handing each picture to the capture function.
 * The run waits until Initialize has supplied a scene controller.
 */
#include "frame/devtools/AutoScreenShotTaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Tasks.h"
#include "frame/state/GameSettings.h"

namespace Tool {

void AutoScreenShotTaker::Awake() {
    Core::GameSettings::ScreenShotMode = true;
    GetRuntime().DontDestroyOnLoad(GetGameObject());
}

std::string AutoScreenShotTaker::ScreenshotPath(std::int32_t stageIndex) const {
    return _outputDirectoryPath + "/stage" + std::to_string(stageIndex) + ".png";
}

void AutoScreenShotTaker::TakeScreenshot(std::int32_t stageIndex) {
    const std::string path = ScreenshotPath(stageIndex);
    // An unset capture counts as a failed one. Either way there is only a warning, and the run
    // goes on to the next stage.
    if (!_capture || !_capture(path)) GetRuntime().GetLog().Warning("Screenshot of stage " + std::to_string(stageIndex) + " not written");
}

void AutoScreenShotTaker::StartTakingScreenshot() {
    _finished = false;
    GetRuntime().Scheduler().Run(Run(), Lifetime());
}

Engine::Tasks::Task<> AutoScreenShotTaker::Run() {
    co_await Engine::Tasks::WaitUntil([this] { return _sceneController != nullptr; });
    co_await Engine::Tasks::DelayMs(1000);
    // Counting in 64 bits: a range that ends at the largest stage number still ends.
    for (std::int64_t i = _stageIndexFrom; i <= _stageIndexTo; ++i) {
        // Set before the reload so that the reloaded scene can read it. Both ends are included: 3
        // to 5 takes three pictures.
        Core::GameSettings::StageIndex = static_cast<std::int32_t>(i);
        _sceneController->ReloadScene();
        co_await Engine::Tasks::DelayMs(1000);
        TakeScreenshot(static_cast<std::int32_t>(i));
    }
    _finished = true;
}

}  // namespace Tool
