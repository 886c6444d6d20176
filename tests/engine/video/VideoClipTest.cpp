// The clips of our own video format and the player that plays them: what a clip shows at a time,
// which files are refused, that the shipped house-ad clips move, and the player's prepare/play steps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Resources.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoModule.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {
namespace {

// Gives null when the clip is refused, with the reason written to the log. The name is fixed
// because these tests don't depend on it.
std::shared_ptr<VideoClip> Parse(std::string_view text, Log& log) {
    return VideoClip::Parse(text, "Test/clip", log);
}

// A 2 s clip: one layer moving right, keys written out of order; a colour that steps; a text that
// grows with a smooth ease.
constexpr std::string_view Moving = R"({ "length": 2, "size": [200, 100],
  "background": [ { "t": 0, "v": "#000000" }, { "t": 1, "v": "#ff0000", "ease": "Step" } ],
  "layers": [
    { "shape": "Rect", "size": [ { "t": 0, "v": [10, 20] } ],
      "position": [ { "t": 2, "v": [200, 50] }, { "t": 0, "v": [0, 50] }, { "t": 1, "v": [100, 50] } ] },
    { "shape": "Text", "text": "Play", "fontSize": 20,
      "scale": [ { "t": 0, "v": 1 }, { "t": 2, "v": 3, "ease": "Smooth" } ] },
    { "shape": "Ellipse" } ] })";

TEST(VideoClip, EvaluatesTracksBetweenAndBeyondTheirKeys) {
    Log log;
    log.SetEcho(false);
    auto clip = Parse(Moving, log);
    ASSERT_NE(clip, nullptr);
    struct Case {
        float time;
        float rectX;
        float red;
        // 0 means the font size is not checked at this time.
        float fontSize;
    };
    // Smooth: 3u^2 - 2u^3 of the way; at u = 0.25 that is 0.15625 of the way from 1 to 3.
    for (const Case& c : {Case{-1, 0, 0, 20}, Case{0, 0, 0, 20}, Case{0.5f, 50, 0, 20 * (1 + 2 * 0.15625f)},
                          Case{0.999f, 99.9f, 0, 0}, Case{1, 100, 1, 40}, Case{1.5f, 150, 1, 0}, Case{2, 200, 1, 60},
                          Case{9, 200, 1, 60}}) {
        // At 0.5 s the position is halfway between its keys at 0 and 1, so x is 50. The scale runs
        // over 2 s, so u is 0.25, the scale 1.3125 and the font size 26.25. Times -1 and 9 hold
        // the first and the last key.
        const VideoFrame frame = clip->Evaluate(c.time);
        ASSERT_EQ(frame.items.size(), 3u);
        EXPECT_NEAR(frame.items[0].center.x, c.rectX, 0.01f) << c.time;
        // An ease belongs to the stretch that ends at its key: the Step key at 1 s keeps the
        // background black at 0.999 and turns it red exactly at 1.
        EXPECT_FLOAT_EQ(frame.background.r, c.red) << c.time;
        if (c.fontSize > 0) {
            EXPECT_NEAR(frame.items[1].fontSize, c.fontSize, 0.01f) << c.time;
        }
    }
    // What a layer leaves out: centred, white, unrotated, no size.
    const VideoFrameItem plain = clip->Evaluate(0).items[2];
    EXPECT_EQ(plain.shape, VideoShape::Ellipse);
    // The centre of the 200 x 100 clip.
    EXPECT_FLOAT_EQ(plain.center.x, 100);
    EXPECT_FLOAT_EQ(plain.center.y, 50);
    EXPECT_FLOAT_EQ(plain.color.a, 1);
    EXPECT_FLOAT_EQ(plain.size.x, 0);
    EXPECT_EQ(clip->Evaluate(0).items[1].text, "Play");
}

TEST(VideoClip, RefusesClipsItCannotPlay) {
    struct Case {
        const char* what;
        std::string text;
        // A part of the message that must be logged, so a clip refused for some other reason fails
        // the test.
        const char* logged;
    };
    std::string manyLayers = R"({"length": 1, "size": [1, 1], "layers": [)";
    // The loop includes MaxLayers itself and so writes one layer more than is allowed. The first
    // has no comma before it, which keeps the text valid JSON.
    for (std::size_t i = 0; i <= VideoClip::MaxLayers; ++i) manyLayers += i ? ",{}" : "{}";
    manyLayers += "]}";
    const Case cases[] = {
        {"no size", R"({"length": 1, "size": [0, 10]})", "positive \"size\""},
        {"negative length", R"({"length": -1, "size": [10, 10]})", "\"length\""},
        {"endless", R"({"length": 1e9, "size": [10, 10]})", "\"length\""},
        {"key past the end", R"({"length": 1, "size": [10, 10], "layers": [{"color": [{"t": 1.5, "v": "#ffffff"}]}]})",
         "layers/0/color: key time"},
        {"unknown shape", R"({"length": 1, "size": [10, 10], "layers": [{"shape": "Star"}]})", "shape"},
        {"too many layers", manyLayers, "layers"},
        {"not json", "{", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // A new log for each case, or a message from an earlier one could satisfy the check.
        Log log;
        log.SetEcho(false);
        log.SetCapture(true);
        EXPECT_EQ(Parse(c.text, log), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    }
}

TEST(VideoClip, TheHouseAdClipsLoadAndMove) {
    Log log;
    log.SetEcho(false);
    log.SetCapture(true);
    Resources resources(Resources::DefaultAssetRoot(), log);
    // Must come before the first Load, which needs the loader for VideoClip.
    RegisterVideoLoaders(resources);
    for (int n = 1; n <= 3; ++n) {
        const std::string path = "HouseAds/Clips/houseAdsClip" + std::to_string(n);
        auto clip = resources.Load<VideoClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GE(clip->Length(), 2.0f) << path;
        EXPECT_LE(clip->Length(), 10.0f) << path;
        // Something says what the game is: a text large enough to read in a 160-pixel panel.
        bool readableText = false;
        // Comparing with the clip's width makes the check independent of its units: 0.1 of a
        // 160-pixel panel is 16 pixels.
        for (const VideoLayer& layer : clip->Layers())
            readableText |= layer.shape == VideoShape::Text && !layer.text.empty() && layer.fontSize / clip->Size().x >= 0.1f;
        EXPECT_TRUE(readableText) << path;
        // It is animated: the picture at a quarter differs from the one at three quarters.
        const VideoFrame a = clip->Evaluate(clip->Length() * 0.25f), b = clip->Evaluate(clip->Length() * 0.75f);
        // One changed layer is enough, but only its centre, width or alpha counts. A clip that
        // changes just its text scale, height or background would fail here. Both frames are read
        // with the same index, which relies on Evaluate giving one item per layer at both times.
        bool moved = false;
        for (std::size_t i = 0; i < a.items.size(); ++i)
            moved |= a.items[i].center.x != b.items[i].center.x || a.items[i].center.y != b.items[i].center.y ||
                     a.items[i].size.x != b.items[i].size.x || a.items[i].color.a != b.items[i].color.a;
        EXPECT_TRUE(moved) << path;
    }
    // Loading may log information only; a single warning or error fails the test.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

struct VideoPlayerTest : ::testing::Test {
    VideoPlayerTest() {
        rt.GetLog().SetCapture(true);
        rt.GetLog().SetEcho(false);
        // A clip without layers is enough here, since only its length of 1 s matters to the
        // player's steps.
        clip = Parse(R"({"length": 1, "size": [10, 10]})", rt.GetLog());
        player = &rt.CreateGameObject("Video").AddComponent<VideoPlayer>();
        player->PrepareCompleted().Subscribe([this](VideoPlayer* vp) {
            ++completions;
            playingWhenCompleted = vp->IsPlaying();
        }).AddTo(subscriptions);
    }
    Runtime rt;
    std::shared_ptr<VideoClip> clip;
    VideoPlayer* player = nullptr;
    // Declared after rt and so destroyed before it; the handler kept here refers to this fixture.
    Rx::CompositeDisposable subscriptions;
    int completions = 0;
    bool playingWhenCompleted = false;
};

TEST_F(VideoPlayerTest, PreparesOnALaterFrameAndPlaysOnlyOncePrepared) {
    player->SetClip(clip);
    player->Play();
    EXPECT_FALSE(player->IsPlaying()) << "nothing plays before it is prepared";
    EXPECT_TRUE(rt.GetLog().Contains("Play before the clip was prepared"));
    player->Prepare();
    EXPECT_TRUE(player->IsPreparing());
    EXPECT_EQ(completions, 0) << "never inside the call";
    // Completion is raised while a frame runs, so a caller can still subscribe after calling
    // Prepare.
    rt.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(player->IsPrepared());
    player->Prepare();  // already prepared: nothing more
    // Extra frames give a wrongly repeated completion time to show up.
    rt.RunFrames(3);
    EXPECT_EQ(completions, 1);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // A new clip starts over: not prepared, at the start.
    player->SetClip(clip);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 0);
}

TEST_F(VideoPlayerTest, LoopsOrHoldsTheLastPicture) {
    for (const bool loop : {true, false}) {
        // Both passes share one player. The first leaves it playing, and setting the clip again
        // brings it back to unprepared at time 0.
        player->SetClip(clip);
        player->SetLooping(loop);
        player->Prepare();
        rt.Step();
        player->Play();
        rt.RunFrames(90);  // 1.5 s of a 1 s clip
        if (loop) {
            EXPECT_TRUE(player->IsPlaying());
            // 1.5 s less one full length of 1 s leaves 0.5; the tolerance is three frames at 60 a
            // second.
            EXPECT_NEAR(player->Time(), 0.5f, 0.05f);
        } else {
            EXPECT_FALSE(player->IsPlaying());
            // Without looping the time stops exactly at the clip's length instead of running on to
            // 1.5.
            EXPECT_FLOAT_EQ(player->Time(), 1.0f);
        }
    }
}

TEST_F(VideoPlayerTest, WithoutAClipNothingCompletes) {
    player->Prepare();
    // Completion never comes inside Prepare, so its absence can be judged only after some frames.
    rt.RunFrames(3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_TRUE(rt.GetLog().Contains("no clip set"));
}

TEST(VideoPlayerLetterbox, KeepsTheClipsAspectCentred) {
    // The smaller ratio decides: 200 / 50 = 4 across, 100 / 50 = 2 up, so the clip is drawn at 100
    // x 100. The 100 left over in width is split evenly, giving x = 10 + 50 = 60.
    const Rect box = VideoPlayer::Letterbox({10, 20, 200, 100}, {50, 50});
    EXPECT_FLOAT_EQ(box.x, 60);
    EXPECT_FLOAT_EQ(box.y, 20);
    EXPECT_FLOAT_EQ(box.width, 100);
    EXPECT_FLOAT_EQ(box.height, 100);
    // A clip with a zero side has no aspect to keep, so the result is an empty rectangle.
    EXPECT_TRUE(VideoPlayer::Letterbox({0, 0, 100, 100}, {0, 10}).Empty());
}

}  // namespace
}  // namespace Engine
