#pragma once
// The per-frame streams, fired by the frame loop: EveryUpdate after the components' Update, and
// OnApplicationPause when the application is paused (true) or resumed (false).
#include "engine/rx/Subject.h"

namespace Engine::Rx {

class FrameStreams {
public:
    Observable<Unit> EveryUpdate() const { return _update.AsObservable(); }
    Observable<bool> OnApplicationPause() const { return _pause.AsObservable(); }

    void FireUpdate() { _update.OnNext(Unit{}); }
    void FirePause(bool paused) { _pause.OnNext(paused); }

private:
    Subject<Unit> _update;
    Subject<bool> _pause;
};

}  // namespace Engine::Rx
