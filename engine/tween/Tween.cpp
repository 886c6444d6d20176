/*
 * Turns frame time into writes on a track. A step uses up the delay first, lets the track read its
 * start value once, then applies the eased position within the current loop. The last step and a
 * completing kill both end in Complete. The shake track builds its whole path when it begins and
 * afterwards only interpolates along it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tween {

namespace {
// Clocks are sums of float frame lengths; a tween ends when it is this close to its end.
constexpr double EndTolerance = 1e-5;
}  // namespace

void Tween::Advance(float deltaSeconds) {
    if (!_active) return;
    if (!_link.IsAlive()) {
        _active = false;
        return;
    }
    double step = deltaSeconds;
    if (_delayLeft > 0) {
        _delayLeft -= step;
        if (_delayLeft > 0) return;
        // Time beyond the delay counts as play: 0.1 left and a step of 0.25 play 0.15.
        step = -_delayLeft;
        _delayLeft = 0;
    }
    if (!_begun) {
        _begun = true;
        _track->Begin();
    }
    _position += step;
    // A zero duration ends here even when looping for ever, so the divisions below never see it.
    if (_duration <= 0 || (_loops > 0 && _position >= static_cast<double>(_duration) * _loops - EndTolerance)) {
        Complete();
        return;
    }
    double loop = std::floor(_position / _duration);
    float t = static_cast<float>((_position - loop * _duration) / _duration);
    // Flipped before easing, so the way back retraces the way out: at position 2.5 with duration
    // 2, loop is 1 and t turns from 0.25 into 0.75.
    if (_loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) t = 1 - t;
    _track->Apply(Evaluate(_ease, t));
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (complete)
        Complete();
    else
        _active = false;
}

void Tween::Complete() {
    // Cleared first, so a Kill from inside the setter or the callback returns at once.
    _active = false;
    if (!_link.IsAlive()) return;
    if (!_begun) {
        _begun = true;
        _track->Begin();
    }
    _track->Settle(_loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0);
    if (_onComplete) {
        std::function<void()> callback = std::move(_onComplete);
        callback();
    }
}

namespace Detail {

void ShakeTrack::Begin() {
    _origin = _getter();
    _points.clear();
    // Vibrato 10 over 0.5 seconds gives 5 points: four random ones, with falloff 1, 0.8, 0.6 and
    // 0.4, then the origin.
    int segments = std::max(2, static_cast<int>(std::lround(_settings.vibrato * _settings.duration)));
    float randomness = std::clamp(_settings.randomness, 0.0f, 180.0f);
    float angle = _random.Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < segments; ++i) {
        if (i > 0) angle += 180.0f + _random.Range(-randomness, randomness);
        float falloff = _settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        float rad = angle * Deg2Rad;
        Vector3 direction{std::cos(rad), std::sin(rad), _random.Range(-1.0f, 1.0f)};
        _points.push_back(_origin + Vector3::Scale(direction, _settings.strength) * falloff);
    }
    _points.push_back(_origin);
}

void ShakeTrack::Apply(float p) {
    float s = Clamp01(p) * static_cast<float>(_points.size());
    // At p = 1, s equals the point count, so the index is held at the last point and local becomes
    // 1. Begin must have run: on an empty list size() - 1 would wrap.
    std::size_t i = std::min(static_cast<std::size_t>(s), _points.size() - 1);
    float local = std::min(s - static_cast<float>(i), 1.0f);
    Vector3 from = i == 0 ? _origin : _points[i - 1];
    _setter(Vector3::Lerp(from, _points[i], local));
}

}  // namespace Detail

}  // namespace Engine::Tween
