/*
 * Turns a marker object into one registered wind area when it awakes. Inject has to run before
 * Awake, which needs the wind service to register with.
 */
#include "gameplay/mechanism/WindPresenter.h"

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "frame/state/GameSettings.h"
#include "gameplay/mechanism/MechanismSupport.h"

namespace VCT::Presenter {

void WindPresenter::Inject(Engine::DI::Container& container) { _wind = container.TryResolve<Domain::IWind>(); }

void WindPresenter::Awake() {
    if (!_windArea) {
        MechanismSupport::Report(*this, "_windArea", "is not set; this wind blows nowhere");
        return;
    }
    // Measured once, so moving the marker later does not move the wind.
    const auto bounds = MechanismSupport::RendererWorldBounds(*_windArea);
    if (!bounds) {
        MechanismSupport::Report(*this, "_windArea", "has no renderer to take the area from");
    } else if (!_wind) {
        MechanismSupport::Report(*this, "_wind", "is not injected; this wind blows nowhere");
    } else {
        const Engine::Vector3 right = _windArea->GetTransform().Right();
        // The negated right axis is the marker's left: an unrotated marker blows along (-1, 0).
        _wind->RegisterWind(Payload::WindPayload(*bounds, Engine::Vector2(-right.x, -right.y)));
    }
    // Comes last, once bounds and direction have been read, and also runs when registration
    // failed.
    _windArea->SetActive(Core::GameSettings::ScreenShotMode);
}

}  // namespace VCT::Presenter
