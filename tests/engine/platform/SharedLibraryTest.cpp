// Libraries opened when first used: what is found, and how a missing library or function is told.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/platform/ImageCodecs.h"
#include "engine/platform/SharedLibrary.h"

namespace {

using Engine::SharedLibrary;

TEST(SharedLibraryTest, FindsFunctionsAndNamesWhatIsMissing) {
    SharedLibrary math("libm.so.6");
    ASSERT_TRUE(math.IsOpen()) << math.Error();
    double (*cosine)(double) = nullptr;
    math.Resolve(cosine, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(math.Error().empty());
    void (*gone)() = nullptr, (*alsoGone)() = nullptr;
    math.Resolve(gone, "vc_no_such_function");
    math.Resolve(alsoGone, "vc_nor_this_one");
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(math.Error(), "libm.so.6 lacks vc_no_such_function, vc_nor_this_one");

    SharedLibrary missing("libvc-no-such-library.so.1");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Error().rfind("cannot load libvc-no-such-library.so.1 (", 0), 0u) << missing.Error();
    EXPECT_NE(missing.Error().find("scripts/install-deps.sh"), std::string::npos);
    missing.Resolve(cosine, "cos");
    EXPECT_EQ(cosine, nullptr) << "a library that is not open finds nothing";

    SharedLibrary moved = std::move(math);
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_FALSE(math.IsOpen());  // NOLINT(bugprone-use-after-move): moved from on purpose
}

// Pictures are read and written through SDL_image, loaded on first use: the game's copy works, and
// a machine without the library gets the reason on every read and write instead of a crash.
TEST(SharedLibraryTest, PicturesAreReadAndWrittenThroughTheImageLibraryOrRefusedWithTheReason) {
    const auto file = std::filesystem::temp_directory_path() / ("vc-codecs-" + std::to_string(::getpid()) + ".png");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    std::string error;
    const Engine::ImageCodecs& shared = Engine::ImageCodecs::Shared();
    ASSERT_TRUE(shared.Error().empty()) << shared.Error();
    ASSERT_TRUE(shared.SavePng(picture, file, error)) << error;
    SDL_Surface* read = shared.Load(file, error);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(read->w, 3);
    EXPECT_EQ(read->h, 2);
    SDL_FreeSurface(read);
    EXPECT_EQ(shared.Load(file.string() + ".absent", error), nullptr);
    EXPECT_FALSE(error.empty());

    const Engine::ImageCodecs missing("libvc-no-such-image.so.0");
    EXPECT_NE(missing.Error().find("cannot load libvc-no-such-image.so.0"), std::string::npos);
    error.clear();
    EXPECT_EQ(missing.Load(file, error), nullptr);
    EXPECT_EQ(error, missing.Error());
    error.clear();
    EXPECT_FALSE(missing.SavePng(picture, file.string() + ".2", error));
    EXPECT_EQ(error, missing.Error());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
    SDL_FreeSurface(picture);
    std::filesystem::remove(file);
}

}  // namespace
