#pragma once
// The notice of a challenge stage not yet cleared; it removes itself everywhere else.
#include <memory>
#include <string_view>

#include "contracts/progression/IChallengeStage.h"
#include "engine/core/Named.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace VCT::Presenter {

class ChallengeStageAlertTextPresenter final : public Engine::Named<ChallengeStageAlertTextPresenter> {
public:
    static constexpr std::string_view TypeName = "ChallengeStageAlertTextPresenter";
    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;
    void Start() override;

private:
    std::shared_ptr<Domain::IChallengeStage> _challenge;
    std::shared_ptr<Domain::ChallengeStageDataDomain> _challengeStageData;
};

}  // namespace VCT::Presenter
