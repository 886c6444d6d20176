#pragma once
// The pulsing skip button of the play screen: shown when a retried stage starts and a skip is offered,
// hidden by the first stroke and whenever play ends.
#include <memory>
#include <string_view>

#include "contracts/Contracts.h"
#include "engine/core/Named.h"
#include "engine/ui/Button.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"

namespace VCT::Presenter {

class StageSkipButtonPresenter final : public Engine::Named<StageSkipButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "StageSkipButtonPresenter";
    static constexpr float TargetScale = 1.05f;
    template <class F>
    void Fields(F& f) {
        f("_fadePresenter", _fadePresenter);
        f("_skipButton", _skipButton);
        f("_buttonEffect", _buttonEffect);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    void DisplayCheck();
    void Hide();

    std::shared_ptr<VCT::Domain::IStageSkip> _stageSkip;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<VCT::Domain::IDrawLine> _drawLine;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<ScalingButtonEffectPresenter> _buttonEffect;
};

}  // namespace VCT::Presenter
