#pragma once
// The executable's options.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace App {

struct CommandLine {
    bool headless = false;
    std::optional<int> frames;          // stop after this many frames
    std::optional<std::string> screenshot;  // write the last frame here as PNG
    std::optional<std::string> dataDir;    // where the preference store lives
    std::optional<std::string> launchLink; // a vellumcrest:// link
    std::optional<std::string> assets;     // the resource folder
    std::optional<std::string> scene;      // open this scene file instead of the game
    std::optional<std::string> consentHost;  // ask this consent server (host[:port]) instead
    // Developer builds: a screenshot of every stage from..to into the folder, then exit.
    struct ScreenshotRun {
        int from = 0, to = 0;
        std::string folder;
        std::string stageFolder = "Stages";  // --stage-folder: Stages, ChallengeStages or SpecialStages
    };
    std::optional<ScreenshotRun> screenshots;
    std::optional<std::string> frameStats; // write each frame's times here (CSV)
    bool fromNotification = false;         // launched by tapping the comeback notification
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --size: the window is exactly that, not fitted to the screen
    bool help = false;
};

struct ParseResult {
    std::optional<CommandLine> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(std::span<const std::string_view> args);
std::string Usage();

}  // namespace App
