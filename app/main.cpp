/*
 * Turns the command line into a running game and the outcome into an exit code: 2 for a command
 * line it cannot serve, 1 when the assets or the first scene fail. The steps build on each other:
 * the options lead to the asset folder, the folder goes into the Game, and the Game must start
 * before anything runs on it.
 */
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/SceneManager.h"
#if VC_DEV_TOOLS
#include "app/DeveloperTools.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vellumcrest: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
        return 2;
    }
    // Answered before the asset search, so help works without an asset folder.
    if (parsed.options->help) {
        std::printf("%s", App::Usage().c_str());
        return 0;
    }
    const auto assets = App::FindAssetFolder(parsed.options->assets, App::ExecutablePath(argc > 0 ? argv[0] : nullptr),
                                             App::BuildTreeAssets());
    if (assets.path.empty()) {
        std::fprintf(stderr, "vellumcrest: %s\n", assets.error.c_str());
        return 1;
    }
    // Written back before the Game is built, because its constructor takes the options.
    parsed.options->assets = assets.path.string();
    App::Game game(*parsed.options);
    if (!game.DataProblem().empty()) return game.RefuseToStart();
    // The launcher settles the consent and starts the SDKs, then loads "Root", whose composition root
    // opens the first game scene.
    if (!game.Start(parsed.options->scene.value_or(App::Game::LauncherScene))) return 1;
#if VC_DEV_TOOLS
    if (!parsed.options->scene) App::PlaceDeveloperTools(game);
    if (const auto& run = parsed.options->screenshots) return App::RunScreenshots(game, *run);
#else
    if (parsed.options->screenshots) {
        std::fprintf(stderr, "vellumcrest: --screenshots needs a developer build (cmake --preset dev)\n");
        return 2;
    }
#endif
    return game.Run();
}
