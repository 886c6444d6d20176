#pragma once
// A popcorn machine: `_delay` seconds after the simulation starts it pops 30 corns, one every 100 ms,
// and finishes right after the last wait.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Named.h"
#include "engine/core/Lifetime.h"
#include "engine/data/TemplateRef.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class PopcornPresenter final : public Engine::Named<PopcornPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "PopcornPresenter";
    static constexpr int SpawnCount = 30;
    static constexpr int PopIntervalMs = 100;

    template <class F>
    void Fields(F& f) {
        f("_delay", _delay);
        f("_cornBase", _cornBase);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

private:
    void Awake() override;
    Engine::Tasks::Task<> Popping();
    void Pop();

    float _delay = 0;
    Engine::TemplateRef _cornBase;
    bool _finishAction = false;

    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IStage> _stage;
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
