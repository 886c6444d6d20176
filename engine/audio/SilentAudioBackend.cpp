/*
 * Stands in for a sound device by bookkeeping alone: a voice is a start time, a length and a loop
 * flag, and whether it plays is computed from the caller's clock. Times passed to all methods must
 * therefore come from the same clock.
 */
#include <optional>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

namespace {

// Manual-clock frames are sums of 1/60, so "exactly the clip's length" needs a little slack.
constexpr double TimeSlack = 1e-6;

class SilentAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }

    bool Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float, double now) override {
        _voices[voice] = Voice{now, clip->Length(), loop};
        return true;
    }
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    bool IsPlaying(VoiceId voice, double now) const override {
        auto it = _voices.find(voice);
        return it != _voices.end() && Playing(it->second, _pausedAt ? *_pausedAt : now);
    }
    void SetVolume(VoiceId, float) override {}
    void Pause(bool paused, double now) override {
        // A repeated pause keeps the first pause time. On resume, a voice started at 10, paused at
        // 12 and resumed at 17 gets start 15, so it has still played 2 seconds.
        if (paused && !_pausedAt) {
            _pausedAt = now;
        } else if (!paused && _pausedAt) {
            // A paused device does not advance its voices.
            for (auto& [id, v] : _voices) v.start += now - *_pausedAt;
            _pausedAt.reset();
        }
    }
    void Collect(double now) override {
        // Voices are frozen at _pausedAt, so judging them by now would drop sounds that have time
        // left.
        if (_pausedAt) return;
        std::erase_if(_voices, [&](const auto& entry) { return !Playing(entry.second, now); });
    }

private:
    struct Voice {
        double start;
        double length;
        bool loop;
    };
    // A looping voice never ends unless its clip has zero length.
    static bool Playing(const Voice& v, double now) { return v.loop ? v.length > 0 : now - v.start + TimeSlack < v.length; }

    std::unordered_map<VoiceId, Voice> _voices;
    std::optional<double> _pausedAt;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudioBackend() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace Engine
