#pragma once
// Owns every running tween and advances them once a frame (after the tasks, before LateUpdate).
// Property helpers (move, scale, fade a component) are thin wrappers over To: a getter and a setter
// on the target plus SetLink(target lifetime), so a destroyed target is never written to.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine::Tween {

class TweenManager {
public:
    explicit TweenManager(Time& time);
    TweenManager(Time& time, Random& random);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // From the getter's value when the tween starts playing to endValue over `duration` seconds
    // (OutQuad unless told otherwise). For float, Vector2, Vector3, Color and Quaternion.
    template <Detail::Tweenable V>
    TweenHandle To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                   V endValue, float duration) {
        return Add(std::make_unique<Detail::ValueTrack<V>>(std::move(getter), std::move(setter), std::move(endValue)),
                   duration, Ease::OutQuad);
    }

    // Shakes around the getter's value and comes back to it (Linear by default). `vibrato` is the number
    // of jumps per second, `randomness` (0 to 180 degrees) how far each jump may stray from the opposite
    // of the last. A float strength shakes in x and y only: z is the draw order.
    TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                      Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                      float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    void Advance();

    void KillAll(bool complete = false);
    // Kills everything; later tweens are dead on arrival.
    void Shutdown();
    // The "is the tween system alive" check.
    bool IsAlive() const { return !_shutdown; }
    std::size_t ActiveCount() const;

private:
    TweenHandle Add(std::unique_ptr<Detail::Track> track, float duration, Ease ease);

    Time& _time;
    Random _ownRandom;
    Random& _random;
    std::vector<std::shared_ptr<Tween>> _tweens;
    bool _advancing = false;
    bool _shutdown = false;
};

}  // namespace Engine::Tween
