/*
 * Turns an elapsed playback time into curve values: SampleTime maps it into the clip's length, and
 * Evaluate interpolates the keys there. Prepare must sort the keys first.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // The returns above leave a key on both sides. Keys (0, 0) and (2, 10) at 0.5 give 2.5.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vector2& k) { return t < k.x; });
    const Vector2& b = *after;
    const Vector2& a = *(after - 1);
    const float span = b.x - a.x;
    return span > 0 ? Lerp(a.y, b.y, (time - a.x) / span) : b.y;
}

void AnimationCurve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const auto& c : curves)
        if (!c.keys.empty()) last = std::max(last, c.keys.back().x);
    return last;
}

float AnimationClip::SampleTime(float elapsed) const {
    const float len = Length();
    if (len <= 0) return 0;
    if (!loop) return std::clamp(elapsed, 0.0f, len);
    // fmod keeps the sign, so with length 2 an elapsed -0.5 becomes 1.5.
    float t = std::fmod(elapsed, len);
    return t < 0 ? t + len : t;
}

void AnimationClip::Prepare() {
    for (auto& c : curves) c.SortKeys();
}

}  // namespace Engine
