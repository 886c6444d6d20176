#pragma once
// Drives the frame-loop managers by hand, in the frame loop's order, without a runtime.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Testing {

struct FrameDriver {
    static constexpr double Frame = 1.0 / 60.0;

    FrameDriver() {
        log.SetCapture(true);
        log.SetEcho(false);
    }

    // One frame: clocks, per-frame streams, tasks, tweens.
    void Step(double seconds = Frame) {
        time.BeginFrame(seconds);
        frameStreams.FireUpdate();
        scheduler.Tick();
        tweens.Advance();
    }
    void Steps(int frames, double seconds = Frame) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }

    Time time;
    Log log;
    Random random;
    Rx::FrameStreams frameStreams;
    Tasks::Scheduler scheduler{time, log};
    Tween::TweenManager tweens{time, random};
};

}  // namespace Engine::Testing
