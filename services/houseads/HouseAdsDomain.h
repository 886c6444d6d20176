#pragma once
// Which house ad the title shows, and when: one picked at random a frame after the scene is on the
// title, hidden for good at the first other phase. A scene that starts straight in play never shows
// one, even though the title phase it began in schedules a pick before the phase moves on.
#include <memory>

#include "contracts/Contracts.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Scheduler.h"

namespace Service {

class HouseAdsDomain final : public IHouseAdsState {
public:
    static constexpr int TotalAdsCount = 3;
    static constexpr const char* AdsPayloadResourcesDirectoryPath = "HouseAds/";

    using Deps = Engine::DI::Deps<GPM::IGamePhasePresenter, Engine::Rx::CompositeDisposable, Engine::Resources,
                                  Engine::Random, Engine::Tasks::Scheduler>;
    HouseAdsDomain(std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                   std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                   std::shared_ptr<Engine::Resources> resources, std::shared_ptr<Engine::Random> random,
                   std::shared_ptr<Engine::Tasks::Scheduler> scheduler);

    Engine::Rx::Observable<HouseAdsPayload> ObservableDisplayAds() const override {
        return _displayAdsSubject.AsObservable();
    }
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableHideAds() const override { return _hideAdsSubject.AsObservable(); }

    // The asset "HouseAds/houseAds<adsIndex>"; null (after a log line) when it is missing.
    std::shared_ptr<HouseAdsPayload> Load(int adsIndex);
    int GetRandomAdsIndex();
    void ShowRandomAds();
    void HideAds();

private:
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<Engine::Random> _random;
    Engine::Rx::Subject<HouseAdsPayload> _displayAdsSubject;
    Engine::Rx::Subject<Engine::Rx::Unit> _hideAdsSubject;
    bool _hidden = false;
};

}  // namespace Service
