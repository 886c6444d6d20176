#pragma once
// The calendar clock (wall time, as opposed to the frame clocks): analytics time stamps and the
// notification schedule read it. Tests set it by hand.
#include <chrono>

namespace Engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(TimePoint now = {}) : _now(now) {}
    TimePoint Now() const override { return _now; }
    void Set(TimePoint now) { _now = now; }
    void Advance(std::chrono::system_clock::duration by) { _now += by; }

private:
    TimePoint _now;
};

}  // namespace Engine
