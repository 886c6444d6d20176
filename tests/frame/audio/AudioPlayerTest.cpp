// The audio player: which pooled source each play takes, when a source is free again, the shared
// one-shot source, and music whose clip is missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/audio/AudioPlayer.h"
#include "tests/frame/audio/AudioTestRig.h"

namespace {

using Engine::AudioSource;
using FrameTesting::AudioTestRig;
using FrameTesting::EmptyAssetFolder;

constexpr int MaxFrames = 600;

const auto& Pool(const UniAudioPlayer::AudioPlayer& player) { return player.SourceManager().AudioSources(); }

bool AllFree(const UniAudioPlayer::AudioPlayer& player) {
    for (const auto& source : Pool(player))
        if (source->Enabled()) return false;
    return true;
}

TEST(AudioPlayerTest, BuildsItsObjectWithTheOneShotSourceAndKeepsItAcrossSceneLoads) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();

    Engine::GameObject* object = player->PlayerObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "AudioPlayer");
    EXPECT_EQ(&object->GetScene(), &rig.rt.Scenes().DontDestroyOnLoadScene());
    ASSERT_EQ(object->GetTransform().Children().size(), 1u);
    Engine::GameObject& oneShot = object->GetTransform().Children()[0]->GetGameObject();
    EXPECT_EQ(oneShot.Name(), "PlayOneShotAudioSource");
    EXPECT_EQ(oneShot.GetComponent<AudioSource>(), player->SourceManager().PlayOneShotSource());
    EXPECT_FALSE(oneShot.GetComponent<AudioSource>()->PlayOnAwake());
    EXPECT_TRUE(Pool(*player).empty());
}

TEST(AudioPlayerTest, OneShotsOverlapOnTheSharedSourceAndTakeNothingFromThePool) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();

    player->PlayOneShotSe("success");
    rig.rt.RunFrames(30);  // half of the one-second clip
    player->PlayOneShotSe("miss_4");
    rig.rt.RunFrames(33);  // the first has ended, the second (0.6 s) still sounds
    AudioSource* shared = player->SourceManager().PlayOneShotSource();
    EXPECT_TRUE(shared->IsPlaying());
    rig.rt.RunFrames(6);
    EXPECT_FALSE(shared->IsPlaying());
    EXPECT_TRUE(Pool(*player).empty());
}

TEST(AudioPlayerTest, AFinishedSourceIsReusedBeforeANewOneIsMade) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();

    player->PlaySe("success");
    player->PlaySe("miss_4");
    ASSERT_EQ(Pool(*player).size(), 2u);
    AudioSource* first = Pool(*player)[0].Get();
    AudioSource* second = Pool(*player)[1].Get();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(first->Clip()->Name(), "success");
    EXPECT_FALSE(first->Loop());

    // The shorter effect frees its source first; the other stays taken while it sounds.
    ASSERT_TRUE(rig.rt.RunUntil([&] { return !second->Enabled(); }, MaxFrames));
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(second->Clip(), nullptr);
    ASSERT_TRUE(rig.rt.RunUntil([&] { return AllFree(*player); }, MaxFrames));
    EXPECT_EQ(first->Clip(), nullptr);

    player->PlaySe("miss_5");
    EXPECT_EQ(Pool(*player).size(), 2u);
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(first->Clip()->Name(), "miss_5");
    EXPECT_FALSE(second->Enabled());
}

TEST(AudioPlayerTest, ASourceIsFreedOnlyAfterTheEffectHasEnded) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();
    player->PlaySe("success");  // exactly 1 s
    AudioSource* source = Pool(*player)[0].Get();

    rig.rt.RunFrames(59);
    EXPECT_TRUE(source->Enabled());
    // Checked every 25 ms of real time: free within two frames of the end.
    rig.rt.RunFrames(3);
    EXPECT_FALSE(source->Enabled());
}

TEST(AudioPlayerTest, MusicHoldsItsSourceSoEffectsTakeOthers) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();

    player->PlayBgm("bgm", true);
    player->PlaySe("miss_4");
    ASSERT_EQ(Pool(*player).size(), 2u);
    AudioSource* music = Pool(*player)[0].Get();
    AudioSource* effect = Pool(*player)[1].Get();
    EXPECT_EQ(music->Clip()->Name(), "bgm");
    EXPECT_TRUE(music->Loop());

    // Long past the effect and the music clip's own length (12.8 s): the loop keeps its source.
    rig.rt.RunFrames(60 * 14);
    EXPECT_FALSE(effect->Enabled());
    EXPECT_TRUE(music->Enabled());
    EXPECT_TRUE(music->IsPlaying());

    player->PlaySe("miss_4");
    EXPECT_EQ(Pool(*player)[1].Get(), effect);
    EXPECT_TRUE(effect->Enabled());

    player->StopBgm("bgm");
    EXPECT_FALSE(music->Enabled());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), nullptr);
}

TEST(AudioPlayerTest, StopBgmMatchesTheNameExactlyAndIgnoresUnknownNames) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();
    player->PlayBgm("bgm", false);
    AudioSource* music = Pool(*player)[0].Get();
    EXPECT_FALSE(music->Loop());

    player->StopBgm("BGM");
    player->StopBgm("bg");
    player->StopBgm("success");
    EXPECT_TRUE(music->Enabled());
    EXPECT_TRUE(music->IsPlaying());
    player->StopBgm("bgm");
    EXPECT_FALSE(music->Enabled());
    player->StopBgm("bgm");  // nothing left to stop
    EXPECT_EQ(Pool(*player).size(), 1u);
}

TEST(AudioPlayerTest, AMissingEffectFreesItsSourceAtOnceAndIsLookedForOnlyOnce) {
    EmptyAssetFolder empty;
    AudioTestRig rig(empty.Path());
    auto player = rig.MakePlayer();

    for (int i = 0; i < 3; ++i) {
        player->PlaySe("success");
        EXPECT_TRUE(AllFree(*player));
        player->PlayOneShotSe("success");
    }
    EXPECT_EQ(Pool(*player).size(), 1u);
    // The same name in the two folders is two clips: one miss is logged for each folder.
    player->PlayBgm("success", true);
    EXPECT_EQ(rig.rt.GetLog().Count("AudioSource/SE/success"), 1);
    EXPECT_EQ(rig.rt.GetLog().Count("AudioSource/BGM/success"), 1);
}

// Music whose clip is missing has no clip name to find it by; stopping it must still free its
// source, or every ad (a stop and a start) would leave one more source taken for good.
TEST(AudioPlayerTest, StoppingMusicWhoseClipIsMissingFreesItsSource) {
    EmptyAssetFolder empty;
    AudioTestRig rig(empty.Path());
    auto player = rig.MakePlayer();

    for (int ad = 0; ad < 20; ++ad) {
        player->PlayBgm("bgm", true);
        player->StopBgm("bgm");
    }
    EXPECT_EQ(Pool(*player).size(), 1u);
    EXPECT_TRUE(AllFree(*player));
}

TEST(AudioPlayerTest, APendingReleaseEndsQuietlyWhenThePlayerObjectIsDestroyed) {
    AudioTestRig rig;
    auto player = rig.MakePlayer();
    player->PlaySe("success");
    rig.rt.Destroy(*player->PlayerObject());
    rig.rt.RunFrames(90);
    EXPECT_EQ(player->PlayerObject(), nullptr);
    EXPECT_EQ(Pool(*player)[0].Get(), nullptr);
    // Every call after the teardown is a no-op rather than a crash.
    player->PlaySe("success");
    player->PlayBgm("bgm", true);
    player->StopBgm("bgm");
    player->PlayOneShotSe("success");
}

}  // namespace
