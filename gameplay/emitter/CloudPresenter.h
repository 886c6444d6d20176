#pragma once
// A rain cloud: once the simulation starts it glides from `_moveFrom` to `_moveTo` in `_moveDuration`
// seconds, dropping a burst of three raindrops every `_rainingInterval` seconds on the way, and
// finishes 2 s after it arrives. A cloud whose two points coincide also rains 11 bursts 300 ms apart.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Named.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/data/TemplateRef.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class CloudPresenter final : public Engine::Named<CloudPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "CloudPresenter";
    static constexpr int DropsPerBurst = 3;
    static constexpr int StandingRainStepMs = 300;
    static constexpr float FinishDelaySeconds = 2.0f;

    template <class F>
    void Fields(F& f) {
        f("_raindropsBase", _raindropsBase);
        f("_moveFrom", _moveFrom);
        f("_moveTo", _moveTo);
        f("_moveDuration", _moveDuration);
        f("_rainingInterval", _rainingInterval);
        f("_moving", _moving);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

private:
    void Awake() override;
    void Update() override;
    void OnStartSimulation();
    Engine::Tasks::Task<> StandingRain();
    Engine::Tasks::Task<> FinishMark(float seconds);
    void StartFinishMark(float seconds);
    void Burst();
    void ShowStillDrops();

    Engine::TemplateRef _raindropsBase;
    Engine::Ref<Engine::Transform> _moveFrom;
    Engine::Ref<Engine::Transform> _moveTo;
    float _moveDuration = 0;
    float _rainingInterval = 0;
    bool _moving = false;

    Engine::Vector3 _from;
    Engine::Vector3 _to;
    float _movingElapsedTime = 0;
    float _rainingElapsedTime = 0;
    bool _finishAction = false;

    std::shared_ptr<Domain::IStage> _stage;
    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
