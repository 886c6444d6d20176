/*
 * Plays clips through SDL_mixer, which is loaded at run time and reached through a table of
 * function pointers. OpenMixerAudioBackend loads the library, opens the device and passes both to
 * the backend, whose destructor closes them. Start decodes a clip or finds it in the cache, takes
 * a free channel and records the pairing twice: voice to channel in _voices, channel to voice in
 * _owners. The other calls trust a voice's channel only while both tables agree. Collect, run once
 * a frame, drops ended voices and then the decoded sounds whose clips are gone.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace Engine {

namespace {

constexpr int MaxChannels = 256;

// SDL_mixer's functions, looked up when the device is opened: a silent run never loads the mixer
// or its codec libraries.
struct MixerApi {
    explicit MixerApi(const std::string& name) : library(name) {
        library.Resolve(querySpec, "Mix_QuerySpec");
        library.Resolve(init, "Mix_Init");
        library.Resolve(quit, "Mix_Quit");
        library.Resolve(openAudio, "Mix_OpenAudio");
        library.Resolve(closeAudio, "Mix_CloseAudio");
        library.Resolve(allocateChannels, "Mix_AllocateChannels");
        library.Resolve(loadWavRw, "Mix_LoadWAV_RW");
        library.Resolve(freeChunk, "Mix_FreeChunk");
        library.Resolve(playChannelTimed, "Mix_PlayChannelTimed");
        library.Resolve(haltChannel, "Mix_HaltChannel");
        library.Resolve(playing, "Mix_Playing");
        library.Resolve(volume, "Mix_Volume");
        library.Resolve(pause, "Mix_Pause");
        library.Resolve(resume, "Mix_Resume");
    }
    bool Ok() const { return library.IsOpen() && library.Error().empty(); }
    // The last -1 sets no time limit, so the sound ends by its length and loop count alone.
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const { return playChannelTimed(channel, chunk, loops, -1); }

    SharedLibrary library;
    // decltype takes only the signature from the SDL_mixer header, so the program needs no link to
    // the library. The pointers start null: check Ok() before calling through them.
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_Pause) pause = nullptr;
    decltype(&::Mix_Resume) resume = nullptr;
};

class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend(std::unique_ptr<MixerApi> mix, Log& log, int channels) : _mix(std::move(mix)), _log(log) {
        // Sized by the count the mixer returns, which may differ from the one asked for, so that
        // each channel index has an entry.
        _owners.assign(std::size_t(_mix->allocateChannels(channels)), 0);
    }

    ~MixerAudioBackend() override {
        // Order matters: channels stop before their chunks are freed, and the device closes before
        // the mixer and SDL's audio subsystem shut down. _mix is a member, so its function
        // pointers last until this body is done.
        _mix->haltChannel(-1);
        for (auto& [clip, decoded] : _chunks)
            if (decoded.chunk) _mix->freeChunk(decoded.chunk);
        _mix->closeAudio();
        _mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string_view Name() const override { return "SDL_mixer"; }

    bool Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume, double) override {
        Mix_Chunk* chunk = Decode(clip);
        if (!chunk) return false;
        int channel = _mix->PlayChannel(-1, chunk, loop ? -1 : 0);
        // Channel -1 asks for any free one. When all are busy, the pool grows and the start is
        // tried once more.
        if (channel < 0 && Grow()) channel = _mix->PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            _log.Warning(std::string("audio: no free channel for '") + clip->Name() + "': " + Mix_GetError());
            return false;
        }
        // A channel keeps its volume from one sound to the next, so each start has to set it.
        _mix->volume(channel, ToMixerVolume(volume));
        _owners[std::size_t(channel)] = voice;
        _voices[voice] = Voice{channel, std::move(clip)};
        return true;
    }

    void Stop(VoiceId voice) override {
        auto it = _voices.find(voice);
        if (it == _voices.end()) return;
        // If voice 5 ended on channel 2 and voice 9 now plays there, _owners[2] is 9, and stopping
        // voice 5 must not halt the channel.
        if (Owns(voice, it->second.channel)) _mix->haltChannel(it->second.channel);
        _voices.erase(it);
    }

    // Mix_Playing also counts a paused channel as playing, so Collect does not drop voices during
    // a pause.
    bool IsPlaying(VoiceId voice, double) const override {
        auto it = _voices.find(voice);
        return it != _voices.end() && Owns(voice, it->second.channel) && _mix->playing(it->second.channel) != 0;
    }

    void SetVolume(VoiceId voice, float volume) override {
        auto it = _voices.find(voice);
        if (it != _voices.end() && Owns(voice, it->second.channel)) _mix->volume(it->second.channel, ToMixerVolume(volume));
    }

    void Pause(bool paused, double) override {
        if (paused) _mix->pause(-1);
        else _mix->resume(-1);
    }

    void Collect(double now) override {
        // Erasing a voice releases its hold on the clip, so this has to come first for the weak
        // pointers below to expire in the same call.
        std::erase_if(_voices, [&](const auto& entry) { return !IsPlaying(entry.first, now); });
        // Decoded sounds of clips nobody holds any more (no voice holds one either, after the line above).
        std::erase_if(_chunks, [this](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            if (entry.second.chunk) _mix->freeChunk(entry.second.chunk);
            return true;
        });
    }

private:
    struct Voice {
        int channel;
        std::shared_ptr<const AudioClip> clip;  // keeps the decoded sound alive while it plays
    };
    struct Decoded {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk;  // null: decoding failed once, and is not tried again
    };

    // Adding 0.5 rounds to the nearest step. MIX_MAX_VOLUME is 128, so 0.7 gives 89.6 and becomes
    // 90, not 89.
    static int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

    // A channel is reused once its sound ends, so a voice plays only while its channel still holds it.
    bool Owns(VoiceId voice, int channel) const {
        return channel >= 0 && std::size_t(channel) < _owners.size() && _owners[std::size_t(channel)] == voice;
    }

    // Doubles the pool up to MaxChannels: 16 becomes 32, then 64, 128 and 256, after which it
    // answers false. A pool of 1 jumps to 8. New channels get owner 0, which is never a voice.
    bool Grow() {
        const int now = static_cast<int>(_owners.size());
        if (now >= MaxChannels) return false;
        const int grown = _mix->allocateChannels(std::min(MaxChannels, std::max(8, now * 2)));
        _owners.resize(std::size_t(grown), 0);
        return grown > now;
    }

    Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip) {
        // The key is a bare address, which a new clip may reuse after the old one is destroyed.
        // Comparing the locked weak pointer tells them apart; on a mismatch the old chunk is freed
        // and the entry replaced below. No voice still uses that chunk, since a voice would have
        // kept its clip alive.
        auto it = _chunks.find(clip.get());
        if (it != _chunks.end() && it->second.clip.lock() == clip) return it->second.chunk;
        if (it != _chunks.end() && it->second.chunk) _mix->freeChunk(it->second.chunk);
        auto bytes = clip->EncodedBytes();
        // The final 1 makes the mixer close the memory stream. Loading converts to the device's
        // format, so the device must be open by now.
        Mix_Chunk* chunk = _mix->loadWavRw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) _log.Error("audio clip '" + clip->Name() + "' cannot be decoded, it stays silent: " + Mix_GetError());
        _chunks[clip.get()] = Decoded{clip, chunk};
        return chunk;
    }

    std::unique_ptr<MixerApi> _mix;
    Log& _log;
    std::vector<VoiceId> _owners;  // by channel: the voice that last started on it
    std::unordered_map<VoiceId, Voice> _voices;
    std::unordered_map<const AudioClip*, Decoded> _chunks;
};

// Restores an SDL hint when the device has been opened, so the choice does not leak into later opens.
class ScopedHint {
public:
    ScopedHint(const char* name, const std::string& value) : _name(name) {
        if (value.empty()) return;
        // Copied, because setting the hint can free the string SDL returned.
        if (const char* old = SDL_GetHint(name)) _old = old;
        _set = SDL_SetHint(name, value.c_str()) == SDL_TRUE;
    }
    ~ScopedHint() {
        if (_set) SDL_SetHint(_name, _old.empty() ? nullptr : _old.c_str());
    }
    ScopedHint(const ScopedHint&) = delete;
    ScopedHint& operator=(const ScopedHint&) = delete;

private:
    const char* _name;
    std::string _old;
    bool _set = false;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudioBackend(const MixerSettings& settings, Log& log, std::string& error) {
    auto mix = std::make_unique<MixerApi>(settings.library);
    if (!mix->Ok()) {
        error = mix->library.Error();
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // SDL_mixer has one device per process; a second runtime gets the silent backend instead of sharing
    // (and fighting over) the first one's channels.
    if (mix->querySpec(&frequency, &format, &channels) != 0) {
        error = "the sound device is already in use by another runtime";
        return nullptr;
    }
    // SDL reads this hint while the audio subsystem starts, so it is set before that call; each
    // return below restores it.
    ScopedHint driver(SDL_HINT_AUDIODRIVER, settings.driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // A missing codec does not stop the device from opening; a clip that needs it fails later in
    // Decode.
    mix->init(MIX_INIT_OGG | MIX_INIT_OPUS);
    // Two output channels and a buffer of 1024 sample frames, about 23 ms at 44100 Hz.
    if (mix->openAudio(settings.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The error text is copied before the clean-up calls, which could overwrite it.
        error = Mix_GetError();
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudioBackend>(std::move(mix), log, std::max(1, settings.initialChannels));
}

void ReleaseAudioThreadState() {
    // SDL keeps per-thread state (its error text) for threads it did not start until told.
    SDL_TLSCleanup();
}

}  // namespace Engine
