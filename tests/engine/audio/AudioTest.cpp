/*
 * Builds small WAV and Ogg files in memory and uses them to check audio from file parsing up to
 * playback. The byte writers feed the clip tests, which compare length, rate and channels with the
 * numbers written into the headers. The source tests play such clips on the silent backend, where
 * time moves only as the runtime steps, so durations can be counted in frames of 1/60 s. The last
 * tests open SDL's dummy driver and check the fallback to silence when no device or mixer library
 * is available.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Writes the lowest byte first, as both WAV and Ogg expect: 8000 in four bytes becomes 40 1F 00 00
// in hex. A granule of -1 cast to unsigned becomes eight FF bytes.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void PutText(std::vector<std::uint8_t>& out, std::string_view s) { out.insert(out.end(), s.begin(), s.end()); }

// A PCM WAV of silence: `frames` sample frames at `rate`.
std::vector<std::uint8_t> Wav(int rate, int channels, int bits, int frames) {
    // Bytes in one sample frame across the channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    const int block = channels * bits / 8;
    const int dataBytes = frames * block;
    std::vector<std::uint8_t> w;
    PutText(w, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    PutLe(w, 36 + dataBytes, 4);
    PutText(w, "WAVEfmt ");
    // Size of the format chunk's body, the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);  // PCM
    PutLe(w, channels, 2);
    PutLe(w, rate, 4);
    PutLe(w, rate * block, 4);
    PutLe(w, block, 2);
    PutLe(w, bits, 2);
    PutText(w, "data");
    PutLe(w, dataBytes, 4);
    // 8-bit WAV samples are unsigned with their middle at 128, while 16-bit ones are signed, so
    // silence is a different byte in each.
    w.resize(w.size() + std::size_t(dataBytes), bits == 8 ? 128 : 0);
    return w;
}

// Writes one page holding a single packet. The granule is the stream position at the end of the
// page, and the serial tells which stream the page belongs to.
void OggPage(std::vector<std::uint8_t>& out, std::int64_t granule, std::uint32_t serial, const std::vector<std::uint8_t>& body) {
    PutText(out, "OggS");
    out.push_back(0);
    out.push_back(0);
    PutLe(out, std::uint64_t(granule), 8);
    PutLe(out, serial, 4);
    PutLe(out, 0, 4);  // sequence
    PutLe(out, 0, 4);  // checksum: only the page layout is read without a device
    // One segment, whose length is the next byte. The body has to stay under 255 bytes: 255 would
    // mean that the packet goes on, and a larger size would be cut to its low byte. The longest
    // body used here is 30.
    out.push_back(1);
    out.push_back(std::uint8_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// The clip's length is the last granule of its own stream divided by the rate: 33075 / 44100 =
// 0.75 s. The extra pages are there to mislead a reader that simply takes the final granule in the
// file.
std::vector<std::uint8_t> OggVorbis(int rate, int channels, std::int64_t lastGranule) {
    std::vector<std::uint8_t> ident{1};
    PutText(ident, "vorbis");
    PutLe(ident, 0, 4);
    ident.push_back(std::uint8_t(channels));
    PutLe(ident, rate, 4);
    // The fields so far take 16 bytes; zeros fill the identification packet to its full 30.
    ident.resize(30, 0);
    std::vector<std::uint8_t> ogg;
    OggPage(ogg, 0, 7, ident);
    OggPage(ogg, lastGranule / 2, 7, std::vector<std::uint8_t>(10, 0));
    OggPage(ogg, 99999999, 8, std::vector<std::uint8_t>(10, 0));  // another stream's page is ignored
    OggPage(ogg, lastGranule, 7, std::vector<std::uint8_t>(10, 0));
    OggPage(ogg, -1, 7, std::vector<std::uint8_t>(3, 0));  // a page where no packet ends
    return ogg;
}

// Opus granules include the pre-skip, which has to be taken off: (48312 - 312) / 48000 = 1 s.
std::vector<std::uint8_t> OggOpus(int preSkip, std::int64_t lastGranule) {
    std::vector<std::uint8_t> head;
    PutText(head, "OpusHead");
    head.push_back(1);
    head.push_back(2);
    PutLe(head, std::uint64_t(preSkip), 2);
    PutLe(head, 44100, 4);  // the encoder's input rate; granules still count 48 kHz
    // Two bytes of output gain and one for the channel mapping family, which end the 19-byte
    // header.
    PutLe(head, 0, 3);
    std::vector<std::uint8_t> ogg;
    OggPage(ogg, 0, 1, head);
    OggPage(ogg, lastGranule, 1, std::vector<std::uint8_t>(5, 0));
    return ogg;
}

// A folder that lives as long as the object and is deleted with its contents. The test's name is
// part of the path, so tests do not share files. It must be created inside a running test, since
// current_test_info() is null outside one.
struct TempFolder {
    fs::path root = fs::temp_directory_path() / ("vc-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::create_directories(root); }
    ~TempFolder() { fs::remove_all(root); }
    fs::path Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the path is returned. Binary mode keeps newline bytes unchanged.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }
};

// A silent mono clip at 8000 Hz, so 0.5 s is 4000 sample frames; a fraction of a sample frame is
// cut off.
std::shared_ptr<AudioClip> ClipOf(double seconds, std::string name = "clip") {
    std::string error;
    auto clip = AudioClip::FromBytes(std::move(name), Wav(8000, 1, 16, int(seconds * 8000)), error);
    // A fatal ASSERT needs a function returning void, so this one only records the failure and the
    // caller may receive null.
    EXPECT_TRUE(clip) << error;
    return clip;
}

RuntimeOptions Quiet() {
    RuntimeOptions o;
    o.echoLog = false;
    return o;
}

TEST(AudioClipTest, LengthComesFromTheFileWithoutADevice) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        AudioClip::Format format;
        double length;
        int frequency, channels;
    };
    // Expected lengths are sample frames over rate, such as 11025 / 22050 = 0.5 s for the stereo
    // WAV. The Opus case expects 48000 Hz although its header names 44100.
    const Case cases[] = {
        {"16-bit mono WAV", Wav(8000, 1, 16, 4000), AudioClip::Format::Wav, 0.5, 8000, 1},
        {"16-bit stereo WAV", Wav(22050, 2, 16, 11025), AudioClip::Format::Wav, 0.5, 22050, 2},
        {"8-bit WAV", Wav(44100, 1, 8, 441), AudioClip::Format::Wav, 0.01, 44100, 1},
        {"Ogg Vorbis", OggVorbis(44100, 2, 33075), AudioClip::Format::OggVorbis, 0.75, 44100, 2},
        {"Ogg Opus after its pre-skip", OggOpus(312, 48000 + 312), AudioClip::Format::OggOpus, 1.0, 48000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = AudioClip::FromBytes("x", c.bytes, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->GetFormat(), c.format);
        EXPECT_NEAR(clip->Length(), c.length, 1e-9);
        EXPECT_EQ(clip->Frequency(), c.frequency);
        EXPECT_EQ(clip->Channels(), c.channels);
    }
}

TEST(AudioClipTest, BrokenFilesAreRefusedWithTheReason) {
    std::vector<std::uint8_t> truncatedWav = Wav(8000, 1, 16, 100);
    // 30 bytes keep the RIFF and WAVE marks but end inside the format chunk, so the file is
    // recognised as WAV and then refused as unreadable.
    truncatedWav.resize(30);
    std::vector<std::uint8_t> vorbisThenJunk = OggVorbis(8000, 1, 800);
    // The pages before the junk are well formed, so the reader has to keep checking page marks
    // after it has found the stream's header.
    vorbisThenJunk.insert(vorbisThenJunk.end(), {'j', 'u', 'n', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<std::uint8_t> otherCodec;
    // The page itself is valid; only its first packet names no known codec, which must give a
    // different reason from a broken page.
    OggPage(otherCodec, 0, 1, std::vector<std::uint8_t>(20, 'z'));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a WAV or Ogg file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a WAV or Ogg file"},
        {"truncated WAV header", truncatedWav, "not a readable WAV file"},
        {"garbage after the pages", vorbisThenJunk, "broken Ogg page"},
        {"Ogg of another codec", otherCodec, "neither Vorbis nor Opus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioClip::FromBytes("x", c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClipTest, LoadNamesTheClipAfterTheFileAndLogsWhatIsMissing) {
    TempFolder dir;
    Log log;
    log.SetEcho(false);
    log.SetCapture(true);
    auto clip = AudioClip::Load(dir.Write("success.wav", Wav(8000, 1, 16, 800)), log);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "success");
    EXPECT_NEAR(clip->Length(), 0.1, 1e-9);

    EXPECT_FALSE(AudioClip::Load(dir.root / "miss_7.wav", log));
    EXPECT_TRUE(log.Contains("miss_7.wav"));
    // Just the four-byte Ogg mark: enough to be taken for Ogg, with no page behind it.
    EXPECT_FALSE(AudioClip::Load(dir.Write("bad.ogg", {'O', 'g', 'g', 'S'}), log));
    EXPECT_TRUE(log.Contains("bad.ogg"));
    // One line for each of the two failures; the successful load adds none.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(AudioClipTest, ResourcesLoadClipsByPathFromWavOrOgg) {
    TempFolder dir;
    dir.Write("AudioSource/SE/success.wav", Wav(8000, 1, 16, 2000));
    dir.Write("AudioSource/BGM/bgm.ogg", OggVorbis(8000, 1, 16000));
    Log log;
    log.SetEcho(false);
    log.SetCapture(true);
    Resources resources(dir.root, log);
    // The loaders are registered before the first Load, which asks by path without an extension
    // and has to find either the .wav or the .ogg.
    RegisterAudioLoaders(resources);

    auto se = resources.Load<AudioClip>("AudioSource/SE/success");
    ASSERT_TRUE(se);
    EXPECT_EQ(se->Name(), "success");
    EXPECT_NEAR(se->Length(), 0.25, 1e-9);
    auto bgm = resources.Load<AudioClip>("AudioSource/BGM/bgm");
    ASSERT_TRUE(bgm);
    EXPECT_EQ(bgm->Name(), "bgm");
    EXPECT_NEAR(bgm->Length(), 2.0, 1e-9);

    EXPECT_FALSE(resources.Load<AudioClip>("AudioSource/SE/miss_7"));
    EXPECT_TRUE(log.Contains("AudioSource/SE/miss_7"));
}

TEST(AudioSourceTemplateTest, ATemplateSourcePlaysItsClipAssetOnAwake) {
    TempFolder dir;
    dir.Write("AudioSource/BGM/bgm.wav", Wav(8000, 1, 16, 8000));
    Runtime rt{Quiet()};
    rt.GetLog().SetCapture(true);
    // Audio, the component types and the asset loaders are in place before Instantiate, because
    // the source resolves its clip and starts playing while the object is being created.
    rt.AddSystem(std::make_unique<Audio>(rt.GetTime(), rt.GetLog()));
    RegisterAudioComponents(rt.AddSystem(std::make_unique<ComponentRegistry>()));
    RegisterAudioLoaders(rt.AddSystem(std::make_unique<Resources>(dir.root, rt.GetLog())));
    auto music = Template::Parse(R"({ "name": "Music", "components": [
        { "type": "AudioSource", "clip": { "$asset": "AudioSource/BGM/bgm" }, "loop": true, "volume": 0.5 } ] })",
                                 "Tests/music", rt.GetLog());
    ASSERT_TRUE(music);
    GameObject* object = Instantiate(rt, *music);
    ASSERT_TRUE(object);
    AudioSource* source = object->GetComponent<AudioSource>();
    ASSERT_TRUE(source && source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "bgm");
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->IsPlaying()) << "playOnAwake is on unless the template turns it off";
    // 120 frames are two seconds, twice the clip's length, so a source still playing shows that
    // the loop setting was applied.
    rt.RunFrames(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(rt.GetLog().Lines().empty());
}

// A runtime with the silent backend and one source object.
struct SilentAudioTest : ::testing::Test {
    Runtime rt{Quiet()};
    // Without AudioOptions no device is opened and the silent backend keeps the time.
    Audio& audio = rt.AddSystem(std::make_unique<Audio>(rt.GetTime(), rt.GetLog()));
    GameObject& speaker = rt.CreateGameObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();

    SilentAudioTest() {
        rt.GetLog().SetCapture(true);
        rt.Step();
    }
    // Frames for which IsPlaying stayed true after the call, up to a limit.
    int FramesPlaying(int limit = 1000) {
        int frames = 0;
        while (frames < limit) {
            rt.Step();
            if (!source.IsPlaying()) break;
            ++frames;
        }
        return frames;
    }
};

TEST_F(SilentAudioTest, PlaysForExactlyTheClipLengthThenStops) {
    EXPECT_EQ(audio.BackendName(), "silent");
    EXPECT_FALSE(audio.HasDevice());
    source.SetClip(ClipOf(0.5));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(FramesPlaying(), 29) << "30 frames of 1/60 s end half a second";
    // Further frames must not bring the finished sound back.
    rt.RunFrames(5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, SoundRunsOnRealTimeNotOnGameTime) {
    // With the time scale at zero game time stands still, yet the 0.25 s clip still ends on its
    // 15th frame.
    rt.GetTime().SetTimeScale(0);
    source.SetClip(ClipOf(0.25));
    source.Play();
    EXPECT_EQ(FramesPlaying(), 14);
}

TEST_F(SilentAudioTest, ALoopPlaysUntilStopped) {
    source.SetClip(ClipOf(0.1));
    source.SetLoop(true);
    source.Play();
    // The clip lasts 6 frames, so reaching the limit of 600 means about a hundred passes without a
    // gap.
    EXPECT_EQ(FramesPlaying(600), 600);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    rt.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, PlayRestartsAndANewClipStopsTheOldOne) {
    source.SetClip(ClipOf(0.5));
    source.Play();
    rt.RunFrames(20);
    // 20 of the 30 frames are gone by now; had Play merely gone on, 9 would be counted instead of
    // 29.
    source.Play();
    EXPECT_EQ(FramesPlaying(), 29) << "restarted from its beginning";
    source.Play();
    source.SetClip(ClipOf(0.5, "other"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, OneShotsOverlapAndStopEndsThemAll) {
    source.PlayOneShot(ClipOf(0.5));
    rt.RunFrames(15);
    // The first one-shot has 15 frames left and the second 30, so the source goes on past the end
    // of the first and stops with the second.
    source.PlayOneShot(ClipOf(0.5));
    EXPECT_EQ(FramesPlaying(), 29) << "the second one-shot did not cut the first; the source plays until the last ends";

    source.PlayOneShot(ClipOf(0.5));
    source.PlayOneShot(ClipOf(0.5));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, ADisabledSourceIsSilentAndCannotPlay) {
    source.SetClip(ClipOf(1.0));
    source.SetLoop(true);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(ClipOf(1.0));
    EXPECT_FALSE(source.IsPlaying());
    // Play and PlayOneShot share this warning: two refused calls leave one line.
    EXPECT_EQ(rt.GetLog().Count("AudioSource on 'Speaker' is disabled"), 1) << "warned once, not per call";

    source.SetEnabled(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    speaker.SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "an inactive object silences its source";
}

TEST_F(SilentAudioTest, WithoutAClipTheSourceStaysSilent) {
    source.Play();
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    // Two plays without a clip and a one-shot of null together log a single line.
    EXPECT_EQ(rt.GetLog().Count("AudioSource on 'Speaker' has no clip"), 1);
    rt.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, PlayOnAwakeStartsWhenEnabled) {
    for (bool playOnAwake : {true, false}) {
        // A deferred object does not run its creation hooks until Activate, so the clip and the
        // flag can be set before the source is first enabled.
        GameObject& o = rt.CreateGameObjectDeferred(playOnAwake ? "on" : "off");
        AudioSource& s = o.AddComponent<AudioSource>();
        s.SetClip(ClipOf(1.0));
        s.SetPlayOnAwake(playOnAwake);
        EXPECT_FALSE(s.IsPlaying());
        rt.Activate(o);
        EXPECT_EQ(s.IsPlaying(), playOnAwake);
    }
}

TEST_F(SilentAudioTest, ApplicationPauseFreezesTheClock) {
    source.SetClip(ClipOf(0.5));
    source.Play();
    rt.RunFrames(10);
    rt.SetApplicationPaused(true);
    // These 100 frames must not count. 10 of the clip's 30 were played before the pause, so 20
    // remain and the last of them ends the sound, which gives 19. The source reports that it is
    // playing throughout.
    rt.RunFrames(100);
    EXPECT_TRUE(source.IsPlaying());
    rt.SetApplicationPaused(false);
    EXPECT_EQ(FramesPlaying(), 19);
}

TEST(AudioSourceWithoutAudioTest, WarnsOnceAndStaysSilent) {
    Runtime rt{Quiet()};
    rt.GetLog().SetCapture(true);
    // This runtime has no Audio system, so playing has to be refused without a crash and with one
    // warning for both calls.
    AudioSource& s = rt.CreateGameObject("Lonely").AddComponent<AudioSource>();
    s.SetClip(ClipOf(1.0));
    s.Play();
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(rt.GetLog().Count("no Audio system"), 1);
}

// SDL's "dummy" driver opens a device with no hardware behind it, so the SDL_mixer path runs anywhere.
TEST(MixerAudioTest, PlaysThroughSdlMixerAndFallsBackWhenTheDeviceIsTaken) {
    Runtime rt{Quiet()};
    rt.GetLog().SetCapture(true);
    Audio& audio = rt.AddSystem(std::make_unique<Audio>(rt.GetTime(), rt.GetLog(), AudioOptions{true, "dummy"}));
    // Leaves the test before any check that needs a device, so a machine whose SDL lacks the
    // driver skips it instead of failing.
    if (!audio.HasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(audio.BackendName(), "SDL_mixer");

    auto clip = ClipOf(0.2);
    const VoiceId loop = audio.Play(clip, true, 0.5f);
    ASSERT_NE(loop, 0u);
    std::vector<VoiceId> many;
    // The voices loop, so none can run out while the others start; with the first one, 41 sound at
    // once.
    for (int i = 0; i < 40; ++i) many.push_back(audio.Play(clip, true, 1.0f));
    for (VoiceId v : many) EXPECT_TRUE(audio.IsPlaying(v)) << "channels grow past the first sixteen";
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    rt.Step();

    // The first runtime is still alive and holds the device, so the second one's attempt to open
    // it must fail and fall back to silence.
    Runtime second{Quiet()};
    second.GetLog().SetCapture(true);
    Audio& other = second.AddSystem(std::make_unique<Audio>(second.GetTime(), second.GetLog(), AudioOptions{true, "dummy"}));
    EXPECT_FALSE(other.HasDevice());
    EXPECT_EQ(second.GetLog().Count("audio: no sound device"), 1);
    EXPECT_TRUE(audio.IsPlaying(many.front())) << "the second runtime left the first one's device alone";
}

// Opened in the background, the device arrives after the game started: a voice begun before it
// finishes on the silent backend, later ones play on the device.
TEST(MixerAudioTest, ADeviceOpenedInTheBackgroundTakesOverWithoutDroppingEarlierVoices) {
    Runtime rt{Quiet()};
    rt.GetLog().SetCapture(true);
    AudioOptions options{true, "dummy"};
    options.openInBackground = true;
    Audio& audio = rt.AddSystem(std::make_unique<Audio>(rt.GetTime(), rt.GetLog(), options));
    // Five seconds without a loop: long enough that the voice cannot end by itself during the
    // test, so only Stop can finish it.
    const VoiceId early = audio.Play(ClipOf(5.0), false, 1.0f);
    ASSERT_NE(early, 0u);
    // Blocks until the background opening has finished, whichever way it went; asking HasDevice
    // earlier would depend on timing.
    audio.WaitForDevice();
    if (!audio.HasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(audio.BackendName(), "SDL_mixer");
    EXPECT_TRUE(audio.IsPlaying(early)) << "the early voice goes on where it started";
    const VoiceId late = audio.Play(ClipOf(0.2), true, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(late));
    // The two voices sit on different backends, so Stop has to find the right one by id and leave
    // the other playing.
    audio.Stop(early);
    EXPECT_FALSE(audio.IsPlaying(early));
    EXPECT_TRUE(audio.IsPlaying(late));
    rt.Step();
}

// An unknown driver, or the mixer library missing from the machine (the library is loaded only when
// the device is opened): silence with one line saying why, and sounds still keep their time.
TEST(MixerAudioTest, WithoutADriverOrTheMixerLibraryTheGameFallsBackToSilenceWithOneLine) {
    struct Case {
        const char* driver;
        const char* library;
        bool background;
        const char* reason;
    };
    // The first case fails at the driver and the other two at the library. The last repeats the
    // second in the background, where the outcome and the single log line must be the same.
    const Case cases[] = {
        {"no-such-driver", "libSDL2_mixer-2.0.so.0", false, "sound is silent"},
        {"dummy", "libvc-no-such-mixer.so.0", false, "cannot load libvc-no-such-mixer.so.0"},
        {"dummy", "libvc-no-such-mixer.so.0", true, "cannot load libvc-no-such-mixer.so.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " " + c.library);
        Runtime rt{Quiet()};
        rt.GetLog().SetCapture(true);
        AudioOptions options{true, c.driver};
        options.mixerLibrary = c.library;
        options.openInBackground = c.background;
        Audio& audio = rt.AddSystem(std::make_unique<Audio>(rt.GetTime(), rt.GetLog(), options));
        // In the background case the failure may not have been logged yet, so the checks on the
        // log have to wait for it.
        audio.WaitForDevice();
        EXPECT_FALSE(audio.HasDevice());
        EXPECT_EQ(audio.BackendName(), "silent");
        // Fatal, because the message below reads the first line and needs one to exist.
        ASSERT_EQ(rt.GetLog().Lines().size(), 1u);
        EXPECT_TRUE(rt.GetLog().Contains("audio: no sound device"));
        EXPECT_TRUE(rt.GetLog().Contains(c.reason)) << rt.GetLog().Lines().front().text;
        // Even after the failed opening, Play gives a voice that the silent backend keeps time
        // for, so game code waiting for a sound to end still works.
        const VoiceId voice = audio.Play(ClipOf(5.0), false, 1.0f);
        EXPECT_TRUE(audio.IsPlaying(voice));
    }
}

}  // namespace
