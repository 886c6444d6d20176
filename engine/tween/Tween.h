#pragma once
// One running tween and the handle callers keep to it. A tween reads its start value when it starts
// playing (after its delay), writes an eased value every frame, and on completion writes the exact end
// value (the start value again after an even number of yoyo loops).
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Engine::Tween {

enum class LoopType { Restart, Yoyo };

namespace Detail {

// What a tween drives.
class Track {
public:
    virtual ~Track() = default;
    virtual void Begin() = 0;
    virtual void Apply(float easedProgress) = 0;
    // The exact resting value at the end (or back at the start).
    virtual void Settle(bool atStart) = 0;
};

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
inline Color Interpolate(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Slerp turns the shortest way round.
inline Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }

template <class V>
concept Tweenable = requires(V a, float t) {
    { Interpolate(a, a, t) } -> std::convertible_to<V>;
};

template <Tweenable V>
class ValueTrack final : public Track {
public:
    ValueTrack(std::function<V()> getter, std::function<void(V)> setter, V end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(std::move(end)) {}
    void Begin() override { _start = _getter(); }
    void Apply(float p) override { _setter(Interpolate(_start, _end, p)); }
    void Settle(bool atStart) override { _setter(atStart ? _start : _end); }

private:
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    V _start{};
    V _end;
};

// Jumps between random points around the rest position, each on the far side of the last, fading
// towards the end when asked, and comes back to rest.
class ShakeTrack final : public Track {
public:
    struct Settings {
        float duration;
        Vector3 strength;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    ShakeTrack(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Settings settings, Random& random)
        : _getter(std::move(getter)), _setter(std::move(setter)), _settings(settings), _random(random) {}
    void Begin() override;
    void Apply(float p) override;
    void Settle(bool) override { _setter(_origin); }

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Settings _settings;
    Random& _random;
    Vector3 _origin;
    std::vector<Vector3> _points;
};

}  // namespace Detail

class Tween {
public:
    Tween(std::unique_ptr<Detail::Track> track, float duration) : _track(std::move(track)), _duration(duration) {}

    void SetDelay(float seconds) { _delayLeft = seconds > 0 ? seconds : 0; }
    void SetEase(Ease ease) { _ease = ease; }
    // -1 loops for ever; 0 counts as 1.
    void SetLoops(int loops, LoopType type) {
        _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _loopType = type;
    }
    void SetUpdate(TimeKind kind) { _kind = kind; }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    // Once the owner is gone the tween dies silently: no more writes, no completion callback.
    void SetLink(LifetimeToken owner) { _link = std::move(owner); }

    // With complete, jumps to the end and runs the completion callback.
    void Kill(bool complete);
    bool IsActive() const { return _active; }
    TimeKind Clock() const { return _kind; }
    float Duration() const { return _duration; }

    // The manager's per-frame step, in seconds of the tween's clock.
    void Advance(float deltaSeconds);

private:
    void Complete();

    std::unique_ptr<Detail::Track> _track;
    float _duration;
    double _delayLeft = 0;
    double _position = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TimeKind _kind = TimeKind::Scaled;
    std::function<void()> _onComplete;
    LifetimeToken _link;
    bool _begun = false;
    bool _active = true;
};

// What callers keep: a weak handle, harmless once the tween has finished or its manager is gone.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    TweenHandle& SetDelay(float seconds) { return With([&](Tween& t) { t.SetDelay(seconds); }); }
    TweenHandle& SetEase(Ease ease) { return With([&](Tween& t) { t.SetEase(ease); }); }
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    TweenHandle& SetUpdate(TimeKind kind) { return With([&](Tween& t) { t.SetUpdate(kind); }); }
    TweenHandle& OnComplete(std::function<void()> callback) {
        return With([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    TweenHandle& SetLink(LifetimeToken owner) { return With([&](Tween& t) { t.SetLink(std::move(owner)); }); }

    void Kill(bool complete = false) {
        if (auto t = _tween.lock()) t->Kill(complete);
    }
    bool IsActive() const {
        auto t = _tween.lock();
        return t && t->IsActive();
    }

private:
    template <class F>
    TweenHandle& With(F f) {
        if (auto t = _tween.lock()) f(*t);
        return *this;
    }
    std::weak_ptr<Tween> _tween;
};

}  // namespace Engine::Tween
