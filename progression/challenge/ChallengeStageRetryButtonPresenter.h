#pragma once
// The panel that replaces the retry button once a challenge stage's tries are used up: three more
// tries for a rewarded ad, or give up and go back to the menu. Decided once, when the scene's panel
// is created; both ways out replace the scene, so the panel is never hidden again.
#include <memory>
#include <string_view>

#include "contracts/progression/IChallengeStage.h"
#include "contracts/services/IAdsController.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/ui/Button.h"
#include "frame/fade/CanvasFadePresenter.h"

namespace InGame::Presenter {

class ChallengeStageRetryButtonPresenter final : public Engine::Named<ChallengeStageRetryButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "ChallengeStageRetryButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_fadePresenter", _fadePresenter);
        f("_retryButton", _retryButton);
        f("_giveUpButton", _giveUpButton);
    }

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<VCT::Domain::IChallengeStage> _challenge;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _retryButton;
    Engine::Ref<Engine::Button> _giveUpButton;
};

}  // namespace InGame::Presenter
