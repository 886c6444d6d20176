#pragma once
// Where the game's assets are: the folder named on the command line, else VC_ASSETS, else beside the
// executable (an installed copy has them in ../share/vellumcrest/assets, a moved one in ./assets),
// else the source tree the binary was built from. A folder that is named but missing or unreadable is
// an error, never an empty game.
#include <filesystem>
#include <optional>
#include <string>

namespace App {

struct AssetFolder {
    std::filesystem::path path;  // empty when none was found
    std::string error;           // why, when none was found
};

AssetFolder FindAssetFolder(const std::optional<std::string>& requested, const std::filesystem::path& executable,
                            const std::optional<std::filesystem::path>& buildTree);
// The running program's own file (from /proc/self/exe, else argv[0]).
std::filesystem::path ExecutablePath(const char* argv0);
// The folder the binary was built from, when it was built in a source tree.
std::optional<std::filesystem::path> BuildTreeAssets();

}  // namespace App
