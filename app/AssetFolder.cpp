/*
 * Chooses one asset folder from an ordered set of sources and reports failure as text in the
 * result. A folder named by option or environment is final: if it is unusable the search ends with
 * its error, and only the unnamed candidates give way to one another. ExecutablePath and
 * BuildTreeAssets produce inputs for FindAssetFolder, which takes them as parameters and does not
 * call them itself.
 */
#include "app/AssetFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace App {

namespace fs = std::filesystem;

namespace {

// Empty when the folder can be listed; else what is wrong with it.
std::string Problem(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (ec || !fs::exists(status)) return "does not exist";
    if (!fs::is_directory(status)) return "is not a folder";
    // A folder can pass the checks above and still refuse to be listed, for example without read
    // permission, so opening it is the real test.
    fs::directory_iterator it(folder, ec);
    if (ec) return "cannot be read (" + ec.message() + ")";
    return {};
}

}  // namespace

AssetFolder FindAssetFolder(const std::optional<std::string>& requested, const fs::path& executable,
                            const std::optional<fs::path>& buildTree) {
    auto named = [](const fs::path& folder, const std::string& where) -> AssetFolder {
        if (std::string problem = Problem(folder); !problem.empty())
            return {{}, "the asset folder '" + folder.string() + "' " + where + problem};
        return {folder, {}};
    };
    if (requested) return named(fs::path(*requested), "(--assets) ");
    // VC_ASSETS set to nothing counts as not set, and the search goes on.
    if (const char* env = std::getenv("VC_ASSETS"); env && *env) return named(fs::path(env), "(VC_ASSETS) ");

    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path bin = executable.parent_path();
        // For /opt/vc/bin/game this is /opt/vc/share/vellumcrest/assets, and the next candidate is
        // /opt/vc/bin/assets.
        candidates.push_back(bin.parent_path() / "share" / "vellumcrest" / "assets");
        candidates.push_back(bin / "assets");
    }
    if (buildTree) candidates.push_back(*buildTree);
    std::string looked;
    for (const fs::path& c : candidates) {
        if (Problem(c).empty()) return {c, {}};
        looked += (looked.empty() ? "" : ", ") + c.string();
    }
    return {{}, "no asset folder found (looked in " + (looked.empty() ? std::string("nowhere") : looked) +
                  "); name one with --assets DIR"};
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    if (!argv0 || !*argv0) return {};
    fs::path given(argv0);
    // A relative argv[0] is resolved against the current directory, so call this before anything
    // changes it.
    fs::path absolute = fs::absolute(given, ec);
    return ec ? given : absolute;
}

std::optional<fs::path> BuildTreeAssets() {
#ifdef VC_SOURCE_DIR
    return fs::path(VC_SOURCE_DIR) / "assets";
#else
    return std::nullopt;
#endif
}

}  // namespace App
