#include <cstdio>
#include <string_view>
#include <vector>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/PlayScenes.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vellumcrest: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
        return 2;
    }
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
    parsed.options->assets = assets.path.string();
    App::Game game(*parsed.options);
    if (!game.DataProblem().empty()) return game.RefuseToStart();
    if (parsed.options->scene) {
        if (!game.Runtime().Scenes().LoadScene(*parsed.options->scene)) return 1;
    } else {
        App::StartPlayScenes(game);
    }
    return game.Run();
}
