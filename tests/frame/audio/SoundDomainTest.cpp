// The sound service: the stored setting, when the music starts and stops, and the two effects.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/audio/SoundDomain.h"
#include "tests/frame/audio/AudioTestRig.h"

namespace {

using Core::Service::SoundDomain;
using FrameTesting::AudioTestRig;
using FrameTesting::Borrow;
using FrameTesting::EmptyAssetFolder;

// The tests store a value under this key before building a service and read it back afterwards, so
// it must match the key the service itself uses.
constexpr const char* Key = "SoundActive";

// Records what the service asks of the player, in order.
class RecordingAudioPlayer final : public UniAudioPlayer::IAudioPlayer {
public:
    void PlayOneShotSe(std::string_view clipName) override { calls.push_back("oneshot " + std::string(clipName)); }
    void PlaySe(std::string_view clipName) override { calls.push_back("se " + std::string(clipName)); }
    // The loop flag becomes a suffix, so expecting "play bgm loop" checks the flag too; without it
    // the entry would be "play bgm".
    void PlayBgm(std::string_view clipName, bool loop) override {
        calls.push_back("play " + std::string(clipName) + (loop ? " loop" : ""));
    }
    void StopBgm(std::string_view clipName) override { calls.push_back("stop " + std::string(clipName)); }
    // Hands over the recorded calls and leaves the list empty, so each check covers only what
    // happened since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// Each Make builds a new service over the same prefs and player, so a second one stands for a
// relaunch that finds the setting the first one stored.
struct SoundDomainTest : ::testing::Test {
    Engine::Runtime rt{FrameTesting::QuietRuntime()};
    Engine::MemoryPlayerPrefs prefs;
    RecordingAudioPlayer player;

    SoundDomain Make() { return SoundDomain(Borrow<UniAudioPlayer::IAudioPlayer>(player), Borrow(prefs), Borrow(rt)); }
};

TEST_F(SoundDomainTest, TheStoredSettingIsOnOnlyForOne) {
    const struct {
        std::optional<int> stored;
        bool active;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        // Removes the value of the previous case, so that a nullopt entry meets an absent key
        // wherever it stands in the table.
        prefs.DeleteAll();
        if (c.stored) prefs.SetInt(Key, *c.stored);
        EXPECT_EQ(Make().IsActive(), c.active) << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
    }
}

TEST_F(SoundDomainTest, MusicWaitsForTheFirstReportOfTheSetting) {
    auto sound = Make();
    // Sound is on by default here, yet building the service must not start the music by itself.
    EXPECT_TRUE(player.calls.empty());
    EXPECT_FALSE(sound.PlayingBgm());

    sound.SetSoundActive(true);
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"play bgm loop"}));
    // The fallback -1 is neither 0 nor 1, so a setting that was not written cannot pass as one
    // that was.
    EXPECT_EQ(prefs.GetInt(Key, -1), 1);
    // Every later game scene's settings window reports the setting again: no restart.
    sound.SetSoundActive(true);
    EXPECT_TRUE(player.Take().empty());
    EXPECT_TRUE(sound.PlayingBgm());
}

TEST_F(SoundDomainTest, SwitchingOffStopsTheMusicAndALaterLaunchStaysSilent) {
    {
        auto sound = Make();
        sound.SetSoundActive(true);
        sound.SetSoundActive(false);
        EXPECT_EQ(player.Take(), (std::vector<std::string>{"play bgm loop", "stop bgm"}));
        EXPECT_EQ(prefs.GetInt(Key, -1), 0);
        EXPECT_FALSE(sound.IsActive());
    }
    prefs.Save();

    auto relaunched = Make();
    EXPECT_FALSE(relaunched.IsActive());
    relaunched.SetSoundActive(false);  // the settings window reports the stored setting
    relaunched.ResumeBGM();            // an ad ends
    EXPECT_TRUE(player.Take().empty());
    // The first start after the relaunch: the reports and the resume above left no call behind.
    relaunched.SetSoundActive(true);
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"play bgm loop"}));
}

TEST_F(SoundDomainTest, AnAdPausesAndRestartsTheMusic) {
    auto sound = Make();
    sound.PauseBGM();  // not playing yet: nothing to pause
    EXPECT_TRUE(player.Take().empty());

    sound.SetSoundActive(true);
    // Drops the start call, so the list compared below begins with the pause.
    player.Take();
    sound.PauseBGM();
    EXPECT_FALSE(sound.PlayingBgm());
    sound.ResumeBGM();
    sound.ResumeBGM();  // already playing again: no second start
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"stop bgm", "play bgm loop"}));
    // A resume while sound is on starts the music even when nothing had started it yet.
    auto fresh = Make();
    // The switch above stored 1, so this new service is active without a SetSoundActive of its
    // own.
    fresh.ResumeBGM();
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"play bgm loop"}));
}

TEST_F(SoundDomainTest, EffectsPlayAsOneShotsOnlyWhileSoundIsOn) {
    auto sound = Make();
    sound.PlayerClearSound();
    EXPECT_EQ(player.Take(), (std::vector<std::string>{"oneshot success"}));

    sound.SetSoundActive(false);
    // Drops whatever the switch itself recorded; the check below is about the two effects only.
    player.Take();
    sound.PlayerClearSound();
    sound.PlayMissSound();
    EXPECT_TRUE(player.Take().empty());
}

TEST_F(SoundDomainTest, TheMissSoundIsOneOfTheClipsFourToSix) {
    auto sound = Make();
    std::map<std::string, int> seen;
    for (int i = 0; i < 600; ++i) sound.PlayMissSound();
    for (const auto& call : player.Take()) ++seen[call];
    // Checked before the lookups below, because seen[clip] inserts a zero entry for a clip that
    // never came up and would change the size.
    EXPECT_EQ(seen.size(), 3u);
    for (const char* clip : {"oneshot miss_4", "oneshot miss_5", "oneshot miss_6"}) {
        // With even odds the spread is about 11.5 around 200, so a limit of 150 lies more than
        // four deviations away and random failures are very rare.
        EXPECT_GT(seen[clip], 150) << clip;  // about 200 each
    }
}

// Over the real player: the music plays on a pooled source, and the setting frees it.
TEST(SoundWithAudioPlayerTest, TheSettingStartsAndStopsTheLoopingMusic) {
    // Declared first, so the runtime is destroyed after the player and the service that borrow it.
    AudioTestRig rig;
    Engine::MemoryPlayerPrefs prefs;
    auto player = rig.MakePlayer();
    SoundDomain sound(player, Borrow(prefs), Borrow(rig.rt));

    sound.SetSoundActive(true);
    const auto& pool = player->SourceManager().AudioSources();
    // Asserted rather than expected, since pool[0] must not be read from an empty pool.
    ASSERT_EQ(pool.size(), 1u);
    Engine::AudioSource* music = pool[0].Get();
    EXPECT_EQ(music->Clip()->Name(), "bgm");
    EXPECT_TRUE(music->Loop());
    EXPECT_TRUE(music->IsPlaying());

    sound.SetSoundActive(false);
    // The pointer was taken while the music played, so this checks the very source that carried
    // it, now both stopped and disabled.
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(music->Enabled());
}

// Without the music clip every ad still gives back the source the music took.
TEST(SoundWithAudioPlayerTest, AdPausesWithoutTheMusicClipKeepThePoolBounded) {
    // Declared before the rig, so the folder is removed only after the runtime using it is gone.
    EmptyAssetFolder empty;
    AudioTestRig rig(empty.Path());
    Engine::MemoryPlayerPrefs prefs;
    auto player = rig.MakePlayer();
    SoundDomain sound(player, Borrow(prefs), Borrow(rig.rt));

    sound.SetSoundActive(true);
    // A source left taken in each round would make the pool grow with the 25 rounds; a size of 1
    // shows the same one being reused.
    for (int ad = 0; ad < 25; ++ad) {
        sound.PauseBGM();
        sound.ResumeBGM();
        rig.rt.Step();
    }
    EXPECT_EQ(player->SourceManager().AudioSources().size(), 1u);
    sound.SetSoundActive(false);
    EXPECT_FALSE(player->SourceManager().AudioSources()[0]->Enabled());
}

}  // namespace
