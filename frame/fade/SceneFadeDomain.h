#pragma once
// The root service behind the full-screen fade between game scenes: two plain request streams that
// the overlay (SceneFadePresenter) listens to. A request reaches only the subscribers present when
// it is published.
#include "contracts/frame/ISceneFade.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Core::Domain {

class SceneFadeDomain final : public ISceneFade {
public:
    SceneFadeDomain() = default;

    Engine::Rx::Observable<Engine::Rx::Unit> ObservableFadeIn() const override { return _fadeInSubject.AsObservable(); }
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableFadeOut() const override {
        return _fadeOutSubject.AsObservable();
    }

    // Cover the screen.
    void FadeIn() { _fadeInSubject.OnNext(Engine::Rx::Unit{}); }
    // Clear the screen.
    void FadeOut() { _fadeOutSubject.OnNext(Engine::Rx::Unit{}); }

private:
    Engine::Rx::Subject<Engine::Rx::Unit> _fadeInSubject;
    Engine::Rx::Subject<Engine::Rx::Unit> _fadeOutSubject;
};

}  // namespace Core::Domain
