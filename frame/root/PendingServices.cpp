#include "frame/root/PendingServices.h"

#include <functional>
#include <string>

#include "contracts/Contracts.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Scheduler.h"
#include "frame/scene/SceneManageDomain.h"
#include "frame/state/GameSettings.h"

namespace Pending {

void RecordingAnalytics::SendDlVersion(std::string_view version) { Record("dl_version:" + std::string(version), 0); }

void RecordingAnalytics::Record(std::string name, int value) {
    const std::string head = name.substr(0, name.find(':'));
    if (_log) _log->Info("analytics: " + name + (value ? " " + std::to_string(value) : std::string()));
    _events.push_back(head);
}

namespace {

using Core::Domain::SkinKind;

// The authored stages in order, round and round, once the remote settings are ready.
class CyclingStageOrder final : public VCT::Domain::ILoadStageIndexProvider {
public:
    CyclingStageOrder(std::shared_ptr<SDM::IObservableStageProgress> progress,
                      std::shared_ptr<Core::Domain::IRemoteConfig> remote, Engine::Runtime& runtime)
        : _progress(std::move(progress)), _remote(std::move(remote)) {
        if (auto* resources = runtime.GetSystem<Engine::Resources>())
            while (_count < 1000 && resources->Exists<Engine::Template>("Stages/stage" + std::to_string(_count + 1))) ++_count;
    }
    bool Completed() const override { return _remote->ConfigFetchCompleted(); }
    int GetLoadStageIndex() override {
        if (Core::GameSettings::StageIndex != 0) return Core::GameSettings::StageIndex;
        return _count > 0 ? (_progress->GetProgress() - 1) % _count + 1 : 1;
    }
    void ResetRandomStageIndex() override {}

private:
    std::shared_ptr<SDM::IObservableStageProgress> _progress;
    std::shared_ptr<Core::Domain::IRemoteConfig> _remote;
    int _count = 0;
};

// Waits for the stage order, then builds the scene manager (which loads the first game scene).
class WaitingSceneController final : public GSM::ISceneController {
public:
    WaitingSceneController(std::shared_ptr<GSM::IGameScenario> scenario,
                           std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> order, Engine::Runtime& runtime)
        : _scenario(std::move(scenario)), _order(std::move(order)), _runtime(runtime) {
        Poll();
    }
    void ReloadScene() override { if (_manager) _manager->ReloadScene(); }
    void NextScene() override { if (_manager) _manager->NextScene(); }
    void GameClear() override { if (_manager) _manager->GameClear(); }
    void ChallengeStageMenu() override { if (_manager) _manager->ChallengeStageMenu(); }
    void VipStageMenu() override { if (_manager) _manager->VipStageMenu(); }

private:
    void Poll() {
        if (_order->Completed()) {
            _manager = std::make_shared<GSM::SceneManageDomain>(_scenario, _runtime);
            return;
        }
        std::weak_ptr<bool> alive = _alive;
        _runtime.Scheduler().AfterFrames(1, [this, alive] { if (!alive.expired()) Poll(); });
    }
    std::shared_ptr<GSM::IGameScenario> _scenario;
    std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> _order;
    Engine::Runtime& _runtime;
    std::shared_ptr<GSM::SceneManageDomain> _manager;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class MemoryWallet final : public Core::Domain::IWallet {
public:
    int Coin() const override { return _coin.Value(); }
    Engine::Rx::Observable<int> ObservableCoin() const override { return _coin.AsObservable(); }
    void AddCoin(int amount) override { _coin.SetValue(_coin.Value() + amount); }
    bool ConsumeCoin(int amount) override {
        if (_coin.Value() < amount) return false;
        _coin.SetValue(_coin.Value() - amount);
        return true;
    }

private:
    Engine::Rx::ReactiveProperty<int> _coin{0};
};

class PlainBanker final : public Core::Domain::IBanker {
public:
    explicit PlainBanker(std::shared_ptr<Core::Domain::IWallet> wallet) : _wallet(std::move(wallet)) {}
    int ClearRewardCoinAmount() const override { return 10; }
    void AddClearReward() override { _wallet->AddCoin(10); }
    void AddRewardedCoin() override { _wallet->AddCoin(20); }
    void AddSpecialRewardedCoin() override { _wallet->AddCoin(90); }
    bool ConsumeCoinForBuySpecialSkin() override { return _wallet->ConsumeCoin(1000); }
    bool CanPurchaseSpecialSkin() const override { return _wallet->Coin() >= 1000; }

private:
    std::shared_ptr<Core::Domain::IWallet> _wallet;
};

class DefaultSkinWardrobe final : public Core::Domain::IWardrobe {
public:
    SkinKind SelectedSkin() const override { return _selected; }
    std::vector<SkinKind> AllSkins() const override { return {SkinKind::MorvikChan_Default}; }
    std::vector<SkinKind> Skins() const override { return {SkinKind::MorvikChan_Default}; }
    std::vector<SkinKind> NormalSkins() const override { return {SkinKind::MorvikChan_Default}; }
    std::vector<SkinKind> SpecialSkins() const override { return {}; }
    Engine::Rx::Observable<SkinKind> ObservableSelectSkin() const override { return _select.AsObservable(); }
    Engine::Rx::Observable<SkinKind> ObservableGetNewSkin() const override { return _newSkin.AsObservable(); }
    void GetRandomNormalSkin() override {}
    bool HasSkin(SkinKind skin) const override { return skin == SkinKind::MorvikChan_Default; }
    bool HasAllNormalSkis() const override { return true; }
    bool HasAllSpecialSkins() const override { return true; }
    void SelectSkin(SkinKind skin) override { _selected = skin; _select.OnNext(skin); }
    bool IsNormalSkin(SkinKind) const override { return true; }
    void GetSkin(SkinKind skin) override { _newSkin.OnNext(skin); }

private:
    SkinKind _selected = SkinKind::MorvikChan_Default;
    Engine::Rx::Subject<SkinKind> _select;
    Engine::Rx::Subject<SkinKind> _newSkin;
};

// Every ad "plays" for one frame: an interstitial always finishes, a rewarded ad always pays.
class InstantAds final : public Core::Service::IAdsController {
public:
    explicit InstantAds(Engine::Runtime& runtime) : _runtime(runtime) {}
    void ShowInterstitial(std::function<void()> onFinish) override { Later(std::move(onFinish)); }
    void ShowRewardedAds(std::function<void()> onSuccess, std::function<void()>) override { Later(std::move(onSuccess)); }
    bool IsRewardedAdsReady() const override { return true; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}

private:
    void Later(std::function<void()> callback) {
        if (callback) _runtime.Scheduler().AfterFrames(1, std::move(callback));
    }
    Engine::Runtime& _runtime;
};

class NoChallengeStage final : public VCT::Domain::IChallengeStage {
public:
    bool IsChallengeStage() const override { return false; }
    bool Playable() const override { return true; }
    void Retry() override {}
    void GiveUp() override {}
};

class NoSkinOffer final : public VCT::Presenter::IRewardAdsSkin {
public:
    bool ShouldShowRewardAdsSkinOffer() const override { return false; }
    void LotterySkin() override {}
    void SetSkinPresented(SkinKind) override {}
    SkinKind RewardSkin() const override { return SkinKind::MorvikChan_Default; }
    bool IsSpecialSkin() const override { return false; }
    void GoToResult() override {}
    void WatchReward(std::function<void()> onFinish) override { if (onFinish) onFinish(); }
};

class NoPurchase final : public Core::Domain::IBuyCharacter {
public:
    SkinKind TargetSkinKind() const override { return SkinKind::MorvikChan_Default; }
    bool CanPurchaseSpecialSkin() const override { return false; }
    void OpenConfirmWindow(SkinKind) override {}
    void BackToSkinList() override {}
    void GetBonusGift() override {}
    bool BuySkin() override { return false; }
};

class NoBonusGift final : public VCT::Domain::IBonusGift {
public:
    void OpenBonusGift() override {}
    Engine::Rx::Observable<VCT::Domain::BonusResult> ObservableGetCoin() const override { return _coin.AsObservable(); }

private:
    Engine::Rx::Subject<VCT::Domain::BonusResult> _coin;
};

class NoHouseAds final : public Service::IHouseAdsState {
public:
    Engine::Rx::Observable<Service::HouseAdsPayload> ObservableDisplayAds() const override { return _display.AsObservable(); }
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableHideAds() const override { return _hide.AsObservable(); }

private:
    Engine::Rx::Subject<Service::HouseAdsPayload> _display;
    Engine::Rx::Subject<Engine::Rx::Unit> _hide;
};

template <class I, class Make>
void BindIfMissing(Engine::DI::Container& c, Make make) {
    if (!c.HasBinding<I>()) c.Bind<I>().FromMethod(make).AsSingle();
}

}  // namespace

void BindPendingRootServices(Engine::DI::Container& c) {
    using Engine::DI::Container;
    BindIfMissing<VCT::Domain::ILoadStageIndexProvider>(c, [](Container& self) {
        return std::make_shared<CyclingStageOrder>(self.Resolve<SDM::IObservableStageProgress>(),
                                                   self.Resolve<Core::Domain::IRemoteConfig>(),
                                                   *self.Resolve<Engine::Runtime>());
    });
    BindIfMissing<Core::Domain::IWallet>(c, [](Container&) { return std::make_shared<MemoryWallet>(); });
    BindIfMissing<Core::Domain::IBanker>(
        c, [](Container& self) { return std::make_shared<PlainBanker>(self.Resolve<Core::Domain::IWallet>()); });
    BindIfMissing<Core::Domain::IWardrobe>(c, [](Container&) { return std::make_shared<DefaultSkinWardrobe>(); });
    BindIfMissing<Core::Service::IAdsController>(
        c, [](Container& self) { return std::make_shared<InstantAds>(*self.Resolve<Engine::Runtime>()); });
    if (!c.HasBinding<RequestReviewService>()) c.Bind<RequestReviewService>().AsSingle();
}

void BindPendingSceneServices(Engine::DI::Container& c) {
    using Engine::DI::Container;
    BindIfMissing<VCT::Domain::IChallengeStage>(c, [](Container&) { return std::make_shared<NoChallengeStage>(); });
    BindIfMissing<VCT::Presenter::IRewardAdsSkin>(c, [](Container&) { return std::make_shared<NoSkinOffer>(); });
    BindIfMissing<Core::Domain::IBuyCharacter>(c, [](Container&) { return std::make_shared<NoPurchase>(); });
    BindIfMissing<VCT::Domain::IBonusGift>(c, [](Container&) { return std::make_shared<NoBonusGift>(); });
    BindIfMissing<Service::IHouseAdsState>(c, [](Container&) { return std::make_shared<NoHouseAds>(); });
}

// The facade is built from the root installer's row; kept here with the rest of the stand-ins.
std::shared_ptr<GSM::ISceneController> MakeWaitingSceneController(Engine::DI::Container& c) {
    return std::make_shared<WaitingSceneController>(c.Resolve<GSM::IGameScenario>(),
                                                    c.Resolve<VCT::Domain::ILoadStageIndexProvider>(),
                                                    *c.Resolve<Engine::Runtime>());
}

}  // namespace Pending
