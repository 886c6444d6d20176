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
#include "gameplay/order/LoadStageIndexProvideDomain.h"
#include "frame/state/GameSettings.h"

namespace Pending {

namespace {

using Core::Domain::SkinKind;

// The real order's stage when it is authored, otherwise an authored one in turn.
class AuthoredStageOrder final : public VCT::Domain::ILoadStageIndexProvider {
public:
    AuthoredStageOrder(std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> order, Engine::Runtime& runtime)
        : _order(std::move(order)), _runtime(runtime) {
        if (auto* resources = runtime.GetSystem<Engine::Resources>())
            while (_count < 1000 && resources->Exists<Engine::Template>(Path(_count + 1))) ++_count;
    }
    bool Completed() const override { return _order->Completed(); }
    int GetLoadStageIndex() override {
        const int chosen = _order->GetLoadStageIndex();
        auto* resources = _runtime.GetSystem<Engine::Resources>();
        if (_count == 0 || chosen < 1 || !resources || resources->Exists<Engine::Template>(Path(chosen))) return chosen;
        const int authored = (chosen - 1) % _count + 1;
        _runtime.GetLog().Info("Stage " + std::to_string(chosen) + " is not authored yet; playing stage " +
                               std::to_string(authored));
        return authored;
    }
    void ResetRandomStageIndex() override { _order->ResetRandomStageIndex(); }

private:
    static std::string Path(int stage) { return "Stages/stage" + std::to_string(stage); }
    std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> _order;
    Engine::Runtime& _runtime;
    int _count = 0;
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

class NoBonusGift final : public VCT::Domain::IBonusGift {
public:
    void OpenBonusGift() override {}
    Engine::Rx::Observable<VCT::Domain::BonusResult> ObservableGetCoin() const override { return _coin.AsObservable(); }

private:
    Engine::Rx::Subject<VCT::Domain::BonusResult> _coin;
};

template <class I, class Make>
void BindIfMissing(Engine::DI::Container& c, Make make) {
    if (!c.HasBinding<I>()) c.Bind<I>().FromMethod(make).AsSingle();
}

}  // namespace

std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> MakeAuthoredStageOrder(Engine::DI::Container& c) {
    return std::make_shared<AuthoredStageOrder>(c.Instantiate<VCT::Domain::LoadStageIndexProvideDomain>(),
                                                *c.Resolve<Engine::Runtime>());
}

void BindPendingSceneServices(Engine::DI::Container& c) {
    using Engine::DI::Container;
    BindIfMissing<VCT::Presenter::IRewardAdsSkin>(c, [](Container&) { return std::make_shared<NoSkinOffer>(); });
    BindIfMissing<VCT::Domain::IBonusGift>(c, [](Container&) { return std::make_shared<NoBonusGift>(); });
}

}  // namespace Pending
