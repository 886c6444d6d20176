#pragma once
// The title's button to the challenge menu, with a notice mark from progress 31 on until every
// challenge stage is cleared. Absent inside a challenge stage. Shown with the title, beside the other
// title buttons, when the scene gives it a WaitStart trigger and a fade.
#include <memory>
#include <string_view>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/ISceneController.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/ui/Button.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace VCT::Presenter {

class ChallengeStageButtonPresenter final : public Engine::Named<ChallengeStageButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "ChallengeStageButtonPresenter";
    static constexpr int NotificationProgress = 30;
    static constexpr float FadeSeconds = 0.5f;
    template <class F>
    void Fields(F& f) {
        f("_button", _button);
        f("_notificationIcon", _notificationIcon);
        f("_waitStartTrigger", _waitStartTrigger);
        f("_fadePresenter", _fadePresenter);
    }

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<Domain::ChallengeStageDataDomain> _challengeStageData;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _notificationIcon;
    Engine::Ref<GPM::GamePhaseTriggerBase> _waitStartTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
};

}  // namespace VCT::Presenter
