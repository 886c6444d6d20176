/*
 * Feeds argument lists to the command line parser and checks that each gives either filled options
 * or an error text. The last test starts the built program through the shell, to see that a good
 * line exits with zero and a refused one does not. The parser tests need no game and share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The views point at string literals, so they stay valid after the local vector is gone.
App::ParseResult Parse(std::initializer_list<std::string_view> a) {
    std::vector<std::string_view> v(a);
    return App::ParseCommandLine(v);
}

TEST(CommandLine, ReadsTheOptions) {
    auto r = Parse({"--headless", "--frames", "12", "--screenshot", "out.png", "--size", "270x480",
                    "vellumcrest://open?optout=1"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_EQ(r.options->screenshot, "out.png");
    EXPECT_EQ(r.options->width, 270);
    EXPECT_EQ(r.options->height, 480);
    EXPECT_EQ(r.options->launchLink, "vellumcrest://open?optout=1");
    EXPECT_FALSE(r.options->fromNotification);
}

TEST(CommandLine, SaysWhenTheNotificationLaunchedTheGame) {
    auto r = Parse({"--from-notification", "--headless"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->fromNotification);
}

TEST(CommandLine, AScreenshotWithoutFramesTakesTheFirstFrame) {
    auto r = Parse({"--screenshot", "a.png"});
    ASSERT_TRUE(r.options);
    // No --frames is given here; asking for a screenshot sets the count to 1 by itself.
    EXPECT_EQ(r.options->frames, 1);
}

TEST(CommandLine, ScreenshotsOfARangeReadTheirStageFolder) {
    struct Case {
        std::vector<std::string_view> args;
        int from, to;
        const char* stageFolder;
    };
    // The first case names no stage folder and gets "Stages"; the third puts --stage-folder ahead
    // of --screenshots, so the order of options must not matter. "7-7" is a range of one stage.
    for (const Case& c : std::vector<Case>{{{"--screenshots", "3-5", "shots"}, 3, 5, "Stages"},
                                           {{"--screenshots", "1-20", "shots", "--stage-folder", "ChallengeStages"}, 1, 20, "ChallengeStages"},
                                           {{"--stage-folder", "SpecialStages", "--screenshots", "7-7", "shots"}, 7, 7, "SpecialStages"}}) {
        auto r = App::ParseCommandLine(c.args);
        ASSERT_TRUE(r.options) << r.error;
        ASSERT_TRUE(r.options->screenshots);
        EXPECT_EQ(r.options->screenshots->from, c.from);
        EXPECT_EQ(r.options->screenshots->to, c.to);
        EXPECT_EQ(r.options->screenshots->folder, "shots");
        EXPECT_EQ(r.options->screenshots->stageFolder, c.stageFolder);
        // None of the cases passes --headless; the screenshot range switches it on.
        EXPECT_TRUE(r.options->headless);
    }
}

TEST(CommandLine, RefusesBadInput) {
    // Covers missing values, zero and negative counts, trailing letters, half a size and unknown
    // words. "--stage-folder Stages" names a valid folder but is refused, because it only has
    // meaning together with --screenshots.
    for (auto args : std::vector<std::vector<std::string_view>>{
             {"--frames"}, {"--frames", "0"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--size", "540"},
             {"--size", "0x10"}, {"--screenshot"}, {"--bogus"}, {"http://example.invalid"},
             {"--screenshots", "1-2", "shots", "--stage-folder", "Backgrounds"}, {"--stage-folder", "Stages"},
             {"--screenshots", "1-2", "shots", "--stage-folder"}}) {
        auto r = App::ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(Executable, RunsHeadlessForTheGivenFramesAndExitsZero) {
    // A data folder under the temporary directory keeps the run away from a player's own progress.
    std::string cmd = std::string(VC_BINARY_DIR) + "/vellumcrest --headless --frames 30 --data-dir " +
                      ::testing::TempDir() + "vc-app-test";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string bad = std::string(VC_BINARY_DIR) + "/vellumcrest --frames nope 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
