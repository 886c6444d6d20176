/*
 * Lets the game phase decide which ad is on screen, and opens the mediation debugger where
 * enabled. The banner and rectangle presenters follow the phase stream separately and call the ads
 * controller directly, so neither knows of the other. Flags remember what was last asked for;
 * those of the rectangle and the debugger are static and carry over from scene to scene.
 */
#include "services/placement/AdPlacementPresenters.h"

#include "contracts/PhaseConversions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace VCT::Presenter {

using Definition::VellumcrestGamePhase;

void BannerAdsPresenter::Inject(Engine::DI::Container& c) {
    _adsController = c.Resolve<Core::Service::IAdsController>();
    _gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
}

void BannerAdsPresenter::Awake() {
    // Placed outside a game scene (no container), there is no phase to follow and no ad layer to ask.
    if (!_gamePhasePresenter || !_adsController) {
        GetRuntime().GetLog().Warning("BannerAdsPresenter on '" + GetGameObject().Name() + "': no game phase or ad layer; the banner is left alone");
        return;
    }
    _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
        .Subscribe([this](VellumcrestGamePhase phase) { UpdateBannerVisible(phase); })
        .AddTo(Lifetime());
}

// Calls the controller only when the wanted state differs from the flag. The flag starts true, so
// phases before the first result make no call, and the first ShowResult hides the banner.
void BannerAdsPresenter::UpdateBannerVisible(VellumcrestGamePhase phase) {
    const bool result = phase == VellumcrestGamePhase::ShowResult;
    if (result && _displayingBanner) {
        _adsController->HideBanner();
        _displayingBanner = false;
    } else if (!result && !_displayingBanner) {
        _adsController->ShowBanner();
        _displayingBanner = true;
    }
}

void RectangleAdsPresenter::Inject(Engine::DI::Container& c) {
    _adsController = c.Resolve<Core::Service::IAdsController>();
    _gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
}

void RectangleAdsPresenter::Awake() {
    if (!_gamePhasePresenter || !_adsController) {
        GetRuntime().GetLog().Warning("RectangleAdsPresenter on '" + GetGameObject().Name() + "': no game phase or ad layer; the rectangle is left alone");
        return;
    }
    auto phases = _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>();
    phases.Where([](VellumcrestGamePhase p) { return p == VellumcrestGamePhase::ShowResult; })
        .Subscribe([this] { Show(); })
        .AddTo(Lifetime());
    // The flag is read when a phase arrives, not at subscription. Being static, it lets the
    // presenter of a new scene hide a rectangle that an earlier scene left on display.
    phases.Where([](VellumcrestGamePhase p) { return p != VellumcrestGamePhase::ShowResult && _displayingAds; })
        .Subscribe([this] { Hide(); })
        .AddTo(Lifetime());
}

void RectangleAdsPresenter::Show() {
    _adsController->ShowRectangle();
    _displayingAds = true;
}

void RectangleAdsPresenter::Hide() {
    _adsController->HideRectangle();
    _displayingAds = false;
}

}  // namespace VCT::Presenter

namespace InGame::Presenter {

void MediationDebuggerLauncher::Inject(Engine::DI::Container& c) { _adsController = c.Resolve<Core::Service::IAdsController>(); }

void MediationDebuggerLauncher::Awake() {
    // A disabled launcher leaves the flag alone, so a later scene that enables it can still open
    // the debugger.
    if (!_enabled || _debuggerShown || !_adsController) return;
    _debuggerShown = true;
    _adsController->ShowMediationDebugger();
}

}  // namespace InGame::Presenter
