/*
 * Keeps the tweens in one list and steps each with the scaled or the real frame time, as its clock
 * asks. The list holds the owning pointers, while handles hold weak ones. Callbacks may add or
 * kill tweens in the middle of a pass, so a kill only marks a tween inactive and removal waits
 * until the loop is over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine::Tween {

TweenManager::TweenManager(Time& time) : _time(time), _random(_ownRandom) {}

TweenManager::TweenManager(Time& time, Random& random) : _time(time), _random(random) {}

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::unique_ptr<Detail::Track> track, float duration, Ease ease) {
    if (_shutdown) return {};
    auto tween = std::make_shared<Tween>(std::move(track), duration);
    tween->SetEase(ease);
    _tweens.push_back(tween);
    return TweenHandle(tween);
}

TweenHandle TweenManager::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                                Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Detail::ShakeTrack::Settings settings{duration, strength, vibrato, randomness, fadeOut};
    // Linear gives each jump equal time. The duration is passed twice: in the settings to count
    // the jumps, and here to time the tween.
    return Add(std::make_unique<Detail::ShakeTrack>(std::move(getter), std::move(setter), settings, _random), duration,
               Ease::Linear);
}

TweenHandle TweenManager::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                                float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(std::move(getter), std::move(setter), duration, Vector3{strength, strength, 0}, vibrato, randomness,
                 fadeOut);
}

void TweenManager::Advance() {
    if (_shutdown || _tweens.empty()) {
        // When called from a callback, the outer pass is still indexing the list, so it must not
        // be emptied here.
        if (!_advancing) _tweens.clear();
        return;
    }
    const float scaled = _time.DeltaTime();
    const float real = _time.UnscaledDeltaTime();
    _advancing = true;
    // Tweens started by a callback during this pass play from the next frame.
    const std::size_t count = _tweens.size();
    try {
        for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
            // The reference survives a callback that adds tweens: growing the vector moves the
            // pointers, not the tweens.
            Tween& tween = *_tweens[i];
            tween.Advance(tween.Clock() == TimeKind::Scaled ? scaled : real);
        }
    } catch (...) {
        // Left set, the flag would keep a later Shutdown from clearing the list.
        _advancing = false;
        throw;
    }
    _advancing = false;
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    // Shutdown called by a callback during the pass leaves the clearing to this line.
    if (_shutdown) _tweens.clear();
}

void TweenManager::KillAll(bool complete) {
    // By index, and only those already there: a completion callback may start new tweens.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) _tweens[i]->Kill(complete);
}

void TweenManager::Shutdown() {
    _shutdown = true;
    KillAll(false);
    if (!_advancing) _tweens.clear();
}

// Counts instead of taking the size, since killed tweens stay listed until the next Advance.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& t) { return t->IsActive(); }));
}

}  // namespace Engine::Tween
