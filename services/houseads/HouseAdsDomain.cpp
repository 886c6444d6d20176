/*
 * Turns the game phases into two streams, one that carries the ad to display and one that says to
 * hide it. The title phase leads to a random pick a frame later, and other phases lead to the hide
 * signal. The _hidden flag links the two paths, because a delayed pick checks it before it shows
 * anything.
 */
#include "services/houseads/HouseAdsDomain.h"

#include <string>

#include "contracts/PhaseConversions.h"

namespace Service {

using VCT::Definition::VellumcrestGamePhase;

HouseAdsDomain::HouseAdsDomain(std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                               std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                               std::shared_ptr<Engine::Resources> resources, std::shared_ptr<Engine::Random> random,
                               std::shared_ptr<Engine::Tasks::Scheduler> scheduler)
    : _gamePhasePresenter(std::move(gamePhasePresenter)), _resources(std::move(resources)), _random(std::move(random)) {
    // Both subscriptions capture this and are held by the disposable passed in, so this object has
    // to stay alive until that is disposed.
    auto phases = _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>();
    phases.Where([](VellumcrestGamePhase phase) { return phase != VellumcrestGamePhase::WaitStart; })
        .Subscribe([this](VellumcrestGamePhase) { HideAds(); })
        .AddTo(*disposable);
    phases.Where([](VellumcrestGamePhase phase) { return phase == VellumcrestGamePhase::WaitStart; })
        .DelayFrame(1, *scheduler)
        .Subscribe([this](VellumcrestGamePhase) { ShowRandomAds(); })
        .AddTo(*disposable);
}

std::shared_ptr<HouseAdsPayload> HouseAdsDomain::Load(int adsIndex) {
    return _resources->Load<HouseAdsPayload>(std::string(AdsPayloadResourcesDirectoryPath) + "houseAds" +
                                             std::to_string(adsIndex));
}

// A draw of 0 gives index 1, which Load turns into "HouseAds/houseAds1".
int HouseAdsDomain::GetRandomAdsIndex() { return _random->Range(0, TotalAdsCount) + 1; }

void HouseAdsDomain::ShowRandomAds() {
    // The title this pick was scheduled for may already be gone (an automatic start): once hidden,
    // the panel is gone for the scene, so nothing may be shown over play.
    if (_hidden || _gamePhasePresenter->Phase<VellumcrestGamePhase>() != VellumcrestGamePhase::WaitStart) return;
    if (auto payload = Load(GetRandomAdsIndex())) _displayAdsSubject.OnNext(*payload);
}

void HouseAdsDomain::HideAds() {
    // Set before the signal goes out and not reset, so a pick still waiting for its frame is
    // dropped.
    _hidden = true;
    _hideAdsSubject.OnNext(Engine::Rx::Unit{});
}

}  // namespace Service
