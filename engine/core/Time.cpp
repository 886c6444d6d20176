/*
 * Measures how long each frame took and adds it, capped, to two running totals, one unscaled and
 * one scaled for the game.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

double SteadyClock::NextFrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    if (!_started) {
        _started = true;
        _last = now;
        return 1.0 / 60.0;
    }
    double s = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return s;
}

void Time::BeginFrame(double realSeconds) {
    // A 2 s stall counts as 1/3 s in both totals.
    realSeconds = std::clamp(realSeconds, 0.0, MaximumDeltaTime);
    _unscaledDeltaTime = realSeconds;
    _unscaledTime += realSeconds;
    _deltaTime = realSeconds * _timeScale;
    _time += _deltaTime;
    ++_frameCount;
}

}  // namespace Engine
