#pragma once
// The flow of one game scene, from its start (title or straight into play) to the moment it is left:
// clear, retry, next stage, back to the title, the rewarded-ad actions and the skin list. The base
// holds what every stage kind shares; the normal, challenge and VIP variants add their clear, result,
// next stage and way home.
//
// Leaving: the first of Retry, NextStage and GoToTitle takes the scene's leave latch, so a double tap
// or a late automatic retry never starts a second scene change. The timed steps (the 250 ms before a
// reload, the 2.0 s before the result) end with the scene: they never reach into an unloaded scene.
#include <memory>

#include "contracts/Contracts.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "frame/fade/SceneFadeDomain.h"
#include "services/review/RequestReviewService.h"
#include "frame/scene/SceneLeaveLatch.h"
#include "frame/state/GlobalValueDomain.h"

namespace Engine::DI { class Container; }
namespace Engine::Tasks { class Scheduler; }

namespace VCT::Domain {

class ChallengeStageDataDomain;

class VellumcrestScreenDomain : public IVellumcrestScreen,
                                public std::enable_shared_from_this<VellumcrestScreenDomain> {
public:
    static constexpr int ReloadDelayMilliseconds = 250;
    static constexpr float ShowResultDelaySeconds = 2.0f;

    // Everything the base keeps, resolved from the scene's container.
    struct Collaborators {
        std::shared_ptr<GSM::ISceneController> sceneController;
        std::shared_ptr<Core::Service::IAdsController> adsController;
        std::shared_ptr<Core::Domain::ISendAnalyticsEvent> eventSender;
        std::shared_ptr<SDM::IObservableStageProgress> stageProgress;
        std::shared_ptr<SDM::IStageProgressController> stageProgressController;
        std::shared_ptr<GPM::IGamePhaseController> gamePhaseController;
        std::shared_ptr<Core::Domain::SceneFadeDomain> fadeDomain;
        std::shared_ptr<Core::Domain::GlobalValueDomain> globalValueDomain;
        std::shared_ptr<Core::Domain::IRetryCounter> retryCounter;
        std::shared_ptr<::Service::RequestReviewService> requestReviewService;
        std::shared_ptr<Core::Domain::IBanker> banker;
        std::shared_ptr<Core::Domain::IWardrobe> wardrobe;
        std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter;
        std::shared_ptr<VCT::Presenter::IRewardAdsSkin> rewardAdsSkin;
        std::shared_ptr<ILoadStageIndexProvider> loadStageIndexProvider;
        // The scene's disposable (its timed steps end with it), the frame loop's scheduler and the
        // scene's leave latch.
        std::shared_ptr<Engine::Rx::CompositeDisposable> sceneDisposable;
        std::shared_ptr<Engine::Tasks::Scheduler> scheduler;
        std::shared_ptr<Core::Domain::SceneLeaveLatch> leaveLatch;

        static Collaborators Resolve(Engine::DI::Container& container);
    };

    void Retry() final;
    void NextStage() override {}
    void GameClear() override {}
    void GoToTitle() override;
    void ShowCoinRewardAds() final;
    void ShowSpecialCoinRewardAds() final;
    void ShowGetRandomNormalSkinRewardAds() final;
    void ShowSkinList() final;

    // Runs the scene-start steps (game-start event, fade out, automatic start, review request). Called
    // by the installer right after construction, when the object is owned by a shared pointer.
    void StartScene();

protected:
    explicit VellumcrestScreenDomain(Collaborators collaborators);
    Definition::VellumcrestGamePhase Phase() const;
    void SetPhase(Definition::VellumcrestGamePhase phase);
    // False when the scene is already being left.
    bool BeginLeaving();
    // ShowResult after `seconds` of scaled game time, unless the scene ends first.
    void ShowResultAfter(float seconds);
    virtual void ShowResult() {}
    virtual void SendGameStart();

    Collaborators _c;

private:
    static Engine::Tasks::Task<> ReloadAfterFade(std::weak_ptr<VellumcrestScreenDomain> self);
    static Engine::Tasks::Task<> ShowResultLater(std::weak_ptr<VellumcrestScreenDomain> self, float seconds);
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _sceneEnded =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

class NormalStageScreenDomain final : public VellumcrestScreenDomain {
public:
    NormalStageScreenDomain(Collaborators collaborators, std::shared_ptr<Core::Domain::IRemoteConfig> remoteConfig);
    void GameClear() override;
    void NextStage() override;

protected:
    void ShowResult() override;

private:
    std::shared_ptr<Core::Domain::IRemoteConfig> _remoteConfig;
};

class ChallengeStageScreenDomain final : public VellumcrestScreenDomain {
public:
    ChallengeStageScreenDomain(Collaborators collaborators,
                               std::shared_ptr<ChallengeStageDataDomain> challengeStageDataDomain);
    void GameClear() override;
    void NextStage() override;
    void GoToTitle() override;

protected:
    void ShowResult() override;

private:
    std::shared_ptr<ChallengeStageDataDomain> _challengeStageDataDomain;
};

class VipStageScreenDomain final : public VellumcrestScreenDomain {
public:
    VipStageScreenDomain(Collaborators collaborators,
                         std::shared_ptr<Vip::Repository::IVipStageClearedRepository> vipStageCleared);
    void GameClear() override;
    void NextStage() override;
    void GoToTitle() override;

protected:
    void ShowResult() override;

private:
    std::shared_ptr<Vip::Repository::IVipStageClearedRepository> _vipStageCleared;
};

}  // namespace VCT::Domain
