#include "frame/root/PendingServices.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// The real order's stage when it is authored; otherwise the authored stage at the player's position,
// so a fresh player meets the authored stages in their order and every one of them is reached.
// Authored numbers may leave gaps (a range kept for stages not written yet), so every number up to
// the last normal stage is looked at once, here, and never again.
class AuthoredStageOrder final : public VCT::Domain::ILoadStageIndexProvider {
public:
    static constexpr int LastNormalStage = 610;

    AuthoredStageOrder(std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> order,
                       std::shared_ptr<SDM::IObservableStageProgress> progress, Engine::Runtime& runtime)
        : _order(std::move(order)), _progress(std::move(progress)), _runtime(runtime) {
        if (auto* resources = runtime.GetSystem<Engine::Resources>())
            for (int stage = 1; stage <= LastNormalStage; ++stage)
                if (resources->Exists<Engine::Template>(Path(stage))) _authored.push_back(stage);
    }
    bool Completed() const override { return _order->Completed(); }
    int GetLoadStageIndex() override {
        const int chosen = _order->GetLoadStageIndex();
        if (_authored.empty() || chosen < 1 || std::binary_search(_authored.begin(), _authored.end(), chosen))
            return chosen;
        const int position = std::max(1, _progress ? _progress->GetProgress() : chosen);
        const int authored = _authored[static_cast<std::size_t>(position - 1) % _authored.size()];
        _runtime.GetLog().Info("Stage " + std::to_string(chosen) + " is not authored yet; playing stage " +
                               std::to_string(authored));
        return authored;
    }
    void ResetRandomStageIndex() override { _order->ResetRandomStageIndex(); }

private:
    static std::string Path(int stage) { return "Stages/stage" + std::to_string(stage); }
    std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> _order;
    std::shared_ptr<SDM::IObservableStageProgress> _progress;
    Engine::Runtime& _runtime;
    std::vector<int> _authored;  // ascending
};

}  // namespace

std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> MakeAuthoredStageOrder(Engine::DI::Container& c) {
    return std::make_shared<AuthoredStageOrder>(c.Instantiate<VCT::Domain::LoadStageIndexProvideDomain>(),
                                                c.TryResolve<SDM::IObservableStageProgress>(),
                                                *c.Resolve<Engine::Runtime>());
}

}  // namespace Pending
