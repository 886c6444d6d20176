#pragma once
// The skin offered for a rewarded ad after every fifth cleared normal stage: a normal skin after
// stages 5, 15, 25..., a special skin after stages 10, 20, 30..., each skin at most once per
// installation. "SkinPresentLog" (unprefixed string, default "0") holds the skins already offered
// as the decimal text of an unsigned 64-bit integer whose bit 2^k is kind k; it is saved at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/progression/IRewardAdsSkin.h"
#include "contracts/progression/IWardrobe.h"
#include "contracts/services/IAdsController.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VCT::Domain {

class GetRewardAdsSkinDomain final : public Presenter::IRewardAdsSkin {
public:
    static constexpr std::string_view SkinPresentLogPrefsKey = "SkinPresentLog";
    using SkinKind = Core::Domain::SkinKind;

    using Deps = Engine::DI::Deps<Core::Domain::IWardrobe, Core::Service::IAdsController, SDM::IObservableStageProgress,
                                  GPM::IGamePhaseController, Core::Domain::ISendAnalyticsEvent, Engine::PlayerPrefs,
                                  Engine::Random, Engine::Log>;
    GetRewardAdsSkinDomain(std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                           std::shared_ptr<Core::Service::IAdsController> adsController,
                           std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                           std::shared_ptr<GPM::IGamePhaseController> gamePhaseController,
                           std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEvent,
                           std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Random> random,
                           std::shared_ptr<Engine::Log> log);

    // Asked after a clear, when the progress has already moved past the stage just cleared.
    bool ShouldShowRewardAdsSkinOffer() const override;
    void LotterySkin() override;
    void SetSkinPresented(SkinKind skin) override;
    SkinKind RewardSkin() const override { return _rewardSkin; }
    bool IsSpecialSkin() const override { return _isRewardSkin; }
    void GoToResult() override;
    // Pays the drawn skin only once the ad has been watched; with no ad ready it does nothing.
    void WatchReward(std::function<void()> onFinish) override;
    void WatchRewardOrElse(std::function<void()> onFinish, std::function<void()> onNotWatched) override;

    std::uint64_t PresentedSkins() const { return _presentedSkin; }

private:
    int ClearedStage() const { return _stageProgress->GetProgress() - 1; }
    static bool OffersSpecialSkin(int clearedStage) { return clearedStage % 10 == 0; }
    // Not owned and never offered, in the order of the list the cleared stage draws from.
    std::vector<SkinKind> Candidates(bool special) const;

    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _analyticsEvent;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Random> _random;
    std::shared_ptr<Engine::Log> _log;
    SkinKind _rewardSkin{};
    bool _isRewardSkin = false;
    std::uint64_t _presentedSkin = 0;
};

}  // namespace VCT::Domain
