#pragma once
// The screenshot runner of developer builds: for every stage number of a range it sets the stage
// switch, reloads the game scene and, 1 s of game time later, saves the screen as
// "<folder>/stage<number>.png", so that every stage can be looked at at once. Switches screenshot
// mode on for the rest of the process as soon as it exists, and survives scene loads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/frame/ISceneController.h"
#include "engine/core/Named.h"
#include "engine/tasks/Task.h"

namespace Tool {

class AutoScreenShotTaker final : public Engine::Named<AutoScreenShotTaker> {
public:
    static constexpr std::string_view TypeName = "AutoScreenShotTaker";
    template <class F>
    void Fields(F& f) {
        f("_outputDirectoryPath", _outputDirectoryPath);
        f("_stageIndexFrom", _stageIndexFrom);
        f("_stageIndexTo", _stageIndexTo);
    }
    // Writes one frame to a PNG file; the engine's capture (the app sets it).
    using Capture = std::function<bool(const std::string& path)>;

    void Initialize(std::shared_ptr<GSM::ISceneController> sceneController) { _sceneController = std::move(sceneController); }
    void SetCapture(Capture capture) { _capture = std::move(capture); }
    void SetStageIndexFrom(std::int32_t indexFrom) { _stageIndexFrom = indexFrom; }
    void SetStageIndexTo(std::int32_t indexTo) { _stageIndexTo = indexTo; }
    void SetOutputDirectoryPath(std::string outputDirectoryPath) { _outputDirectoryPath = std::move(outputDirectoryPath); }
    void StartTakingScreenshot();
    void TakeScreenshot(std::int32_t stageIndex);
    std::string ScreenshotPath(std::int32_t stageIndex) const;
    bool Finished() const { return _finished; }

    void Awake() override;

private:
    Engine::Tasks::Task<> Run();

    std::shared_ptr<GSM::ISceneController> _sceneController;
    Capture _capture;
    std::string _outputDirectoryPath;
    std::int32_t _stageIndexFrom = 0;
    std::int32_t _stageIndexTo = 0;
    bool _finished = false;
};

}  // namespace Tool
