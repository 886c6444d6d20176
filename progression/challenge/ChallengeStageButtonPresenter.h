#pragma once
// The title's button to the challenge menu, with a notice mark from progress 31 on until every
// challenge stage is cleared. Absent inside a challenge stage.
#include <memory>
#include <string_view>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/ISceneController.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/ui/Button.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace VCT::Presenter {

class ChallengeStageButtonPresenter final : public Engine::Named<ChallengeStageButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "ChallengeStageButtonPresenter";
    static constexpr int NotificationProgress = 30;
    template <class F>
    void Fields(F& f) {
        f("_button", _button);
        f("_notificationIcon", _notificationIcon);
    }

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<Domain::ChallengeStageDataDomain> _challengeStageData;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _notificationIcon;
};

}  // namespace VCT::Presenter
