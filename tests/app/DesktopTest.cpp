// The desktop program: where it finds its assets, how it fails without them, the frame-time file
// and the first screenshot of a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Binary() { return std::string(VC_BINARY_DIR) + "/vellumcrest"; }

// Runs the executable without VC_ASSETS, so that it has to find its assets itself.
int RunGame(const std::string& arguments) {
    // env -u drops the variable for this one command only; the environment of the test process
    // stays as it is.
    const std::string command = "env -u VC_ASSETS " + Binary() + " " + arguments;
    return std::system(command.c_str());
}

// Builds one folder for each way of finding the assets: an installed prefix with bin and share, a
// moved program with "assets" beside it, a bare folder without assets, and a build tree.
TEST(AssetFolder, IsFoundWhereNamedElseBesideTheExecutableElseInTheBuildTree) {
    TestSupport::TempDir root("vc-assets");
    const fs::path installed = root / "prefix";
    fs::create_directories(installed / "bin");
    fs::create_directories(installed / "share" / "vellumcrest" / "assets");
    const fs::path moved = root / "moved";
    fs::create_directories(moved / "assets");
    const fs::path bare = root / "bare";
    fs::create_directories(bare);
    const fs::path tree = root / "tree";
    fs::create_directories(tree);
    std::ofstream(root / "file") << "not a folder";

    const char* saved = std::getenv("VC_ASSETS");
    // Copied before unsetenv, since the pointer from getenv need not stay valid once the
    // environment changes. The variable is removed so that the cases depend on their arguments
    // alone.
    const std::string savedValue = saved ? saved : "";
    ::unsetenv("VC_ASSETS");
    // One search: the folder asked for, the path of the executable and the build tree, the last of
    // which may be absent.
    struct Case {
        std::optional<std::string> requested;
        fs::path executable;
        std::optional<fs::path> buildTree;
        fs::path expected;         // empty: an error
        std::string errorMentions;
    };
    // The order of the search shows in what each case passes over. The first three run from the
    // installed program, whose own assets exist, yet a requested folder wins, and a bad one is an
    // error rather than a reason to fall back. The build tree is used only by the bare program,
    // and without it the error points to --assets.
    const std::vector<Case> cases = {
        {moved.string(), installed / "bin" / "vellumcrest", tree, moved, ""},
        {(root / "missing").string(), installed / "bin" / "vellumcrest", tree, {}, "does not exist"},
        {(root / "file").string(), installed / "bin" / "vellumcrest", tree, {}, "is not a folder"},
        {std::nullopt, installed / "bin" / "vellumcrest", tree, installed / "share" / "vellumcrest" / "assets", ""},
        {std::nullopt, moved / "vellumcrest", tree, moved / "assets", ""},
        {std::nullopt, bare / "vellumcrest", tree, tree, ""},
        {std::nullopt, bare / "vellumcrest", std::nullopt, {}, "--assets"},
    };
    for (const Case& c : cases) {
        const App::AssetFolder found = App::FindAssetFolder(c.requested, c.executable, c.buildTree);
        EXPECT_EQ(found.path, c.expected) << c.executable;
        if (c.expected.empty()) {
            EXPECT_NE(found.error.find(c.errorMentions), std::string::npos) << found.error;
        }
    }
    if (!savedValue.empty()) ::setenv("VC_ASSETS", savedValue.c_str(), 1);
}

TEST(Executable, AMissingAssetFolderIsAnErrorNotAnEmptyGame) {
    TestSupport::TempDir data("vc-noassets");
    const std::string log = (data / "stderr.txt").string();
    EXPECT_NE(RunGame("--headless --frames 2 --data-dir " + data.Path().string() + " --assets " + (data / "nowhere").string() +
                  " 2>" + log),
              0);
    std::ifstream in(log);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("does not exist"), std::string::npos) << text;
}

// The game's first screenshot is its first drawn scene, not the black screen before the scene's
// camera exists; --frame-stats writes a line of times for every frame.
TEST(Executable, TheFirstScreenshotShowsTheSceneAndFrameTimesAreWritten) {
    TestSupport::TempDir data("vc-firstframe");
    const fs::path shot = data / "first.png", stats = data / "stats.csv";
    ASSERT_EQ(RunGame("--headless --frames 1 --data-dir " + data.Path().string() + " --screenshot " + shot.string() +
                  " --frame-stats " + stats.string()),
              0);
    auto picture = Engine::LoadTexturePng(shot);
    ASSERT_TRUE(picture);
    const Engine::Color32 middle = picture->GetPixel32(picture->Width() / 2, picture->Height() / 2);
    // The three channels add up to at most 765. A pixel of (20, 20, 20) gives 60 and still counts
    // as black.
    EXPECT_GT(static_cast<int>(middle.r) + middle.g + middle.b, 60) << "not black";

    std::ifstream in(stats);
    std::string header, line;
    std::getline(in, header);
    EXPECT_EQ(header, "frame,update_ms,physics_ms,render_ms,total_ms,scene_load");
    int lines = 0, loading = 0;
    while (std::getline(in, line)) {
        ++lines;
        // Five commas make six columns, as many as the header has.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 5) << line;
        // scene_load is the last column, so a line ending in ",1" is a frame that loaded a scene;
        // the bool adds 1 or 0.
        loading += line.ends_with(",1");
    }
    // The run asks for one frame, but the frames that pass before the scene can be drawn get their
    // lines as well.
    EXPECT_GE(lines, 2) << "the frames until the scene drew are counted too";
    EXPECT_GE(loading, 2) << "the launcher's and Root's loads at least";
}

}  // namespace
