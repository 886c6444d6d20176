#pragma once
// Frame clocks: scaled game time and unscaled real time, advanced once per frame by the frame loop.
#include <chrono>
#include <cstdint>

namespace Engine {

// Where a frame's real duration comes from.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds elapsed since the previous call (the first call answers the first frame's length).
    virtual double NextFrameSeconds() = 0;
};

// Headless runs: every frame is exactly FrameSeconds long, so runs are reproducible.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}
    double NextFrameSeconds() override { return _frameSeconds; }
    void SetFrameSeconds(double s) { _frameSeconds = s; }
    double FrameSeconds() const { return _frameSeconds; }

private:
    double _frameSeconds;
};

class SteadyClock final : public Clock {
public:
    double NextFrameSeconds() override;

private:
    bool _started = false;
    std::chrono::steady_clock::time_point _last;
};

enum class TimeKind { Scaled, Real };

class Time {
public:
    // Longest frame the game clocks accept; a stall (debugger, window drag) must not explode the physics.
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;

    void BeginFrame(double realSeconds);

    float DeltaTime() const { return static_cast<float>(_deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    double TimeSeconds() const { return _time; }
    double UnscaledTimeSeconds() const { return _unscaledTime; }
    double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? _time : _unscaledTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return _frameCount; }
    static constexpr float FixedDeltaTime() { return 0.02f; }

private:
    double _deltaTime = 0, _unscaledDeltaTime = 0;
    double _time = 0, _unscaledTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
};

}  // namespace Engine
