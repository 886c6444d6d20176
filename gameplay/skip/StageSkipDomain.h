/*
 * Decides whether a stage may be skipped and carries the skip out as an ordinary clear of the
 * screen once the rewarded ad calls back. ShowSkipStageButton is the question and SkipStage the
 * action; the second does not repeat the first's check, so callers ask first.
 */
#pragma once
// Skipping a stage for a rewarded ad after three retries (normal and VIP stages), and the variant of
// challenge stages, which never offers it.
#include <memory>
#include <stdexcept>

#include "contracts/Contracts.h"
#include "engine/di/Container.h"

namespace VCT::Domain {

class StageSkipDomain final : public IStageSkip {
public:
    static constexpr int RetryCountToSkip = 3;
    using Deps = Engine::DI::Deps<Core::Domain::IRetryCounter, Core::Service::IAdsController, IVellumcrestScreen,
                                  Core::Domain::ISendAnalyticsEvent, SDM::IObservableStageProgress>;
    StageSkipDomain(std::shared_ptr<Core::Domain::IRetryCounter> retryCounter,
                    std::shared_ptr<Core::Service::IAdsController> adsController, std::shared_ptr<IVellumcrestScreen> screen,
                    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEventSender,
                    std::shared_ptr<SDM::IObservableStageProgress> stageProgress)
        : _retryCounter(std::move(retryCounter)), _adsController(std::move(adsController)), _screen(std::move(screen)),
          _analyticsEvent(std::move(analyticsEventSender)), _stageProgress(std::move(stageProgress)) {}

    // Both conditions must hold: 2 retries give false even with an ad ready, and 3 give true only
    // when one is ready.
    bool ShowSkipStageButton() const override {
        return _retryCounter->RetryCount() >= RetryCountToSkip && _adsController->IsRewardedAdsReady();
    }
    void SkipStage() override {
        auto events = _analyticsEvent;
        auto progress = _stageProgress;
        // Held weakly so that a callback kept by the ads controller does not keep the screen
        // alive. If the screen is gone, the event is still sent but nothing is cleared.
        std::weak_ptr<IVellumcrestScreen> screen = _screen;
        _adsController->ShowRewardedAds(
            [events, progress, screen] {
                // Sent before GameClear, because a normal clear increments the progress: skipping
                // stage 12 must report 12, not 13.
                events->SendWatchRewardForSkipLevel(progress->GetProgress());
                if (auto s = screen.lock()) s->GameClear();
            },
            [] {});
    }

private:
    std::shared_ptr<Core::Domain::IRetryCounter> _retryCounter;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<IVellumcrestScreen> _screen;
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _analyticsEvent;
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
};

// Because the answer is always false, the button's DisplayCheck hides it. A SkipStage call is
// therefore a programming error and throws instead of being ignored.
class EmptyStageSkipDomain final : public IStageSkip {
public:
    bool ShowSkipStageButton() const override { return false; }
    void SkipStage() override { throw std::logic_error("challenge stages cannot be skipped"); }
};

}  // namespace VCT::Domain
