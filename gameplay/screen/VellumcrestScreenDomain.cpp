/*
 * Drives a game scene by turning player actions into phase changes, service calls and scene
 * changes. A clear sets the GameClear phase and starts a timer that ends in the virtual
 * ShowResult, where the stage kind chooses the next phase. An action that leaves the scene first
 * passes BeginLeaving, then sets the phase and any flags meant for the next scene, and calls the
 * scene controller last. Callbacks given to the ads controller capture the services they need, and
 * the timers hold the screen weakly, so neither keeps the screen alive.
 */
#include "gameplay/screen/VellumcrestScreenDomain.h"

#include <algorithm>

#include "contracts/PhaseConversions.h"
#include "engine/di/Container.h"
#include "engine/tasks/Tasks.h"
#include "frame/state/GameSettings.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace VCT::Domain {

using Definition::VellumcrestGamePhase;

VellumcrestScreenDomain::Collaborators VellumcrestScreenDomain::Collaborators::Resolve(Engine::DI::Container& c) {
    Collaborators out;
    out.sceneController = c.Resolve<GSM::ISceneController>();
    out.adsController = c.Resolve<Core::Service::IAdsController>();
    out.eventSender = c.Resolve<Core::Domain::ISendAnalyticsEvent>();
    out.stageProgress = c.Resolve<SDM::IObservableStageProgress>();
    out.stageProgressController = c.Resolve<SDM::IStageProgressController>();
    out.gamePhaseController = c.Resolve<GPM::IGamePhaseController>();
    out.fadeDomain = c.Resolve<Core::Domain::SceneFadeDomain>();
    out.globalValueDomain = c.Resolve<Core::Domain::GlobalValueDomain>();
    out.retryCounter = c.Resolve<Core::Domain::IRetryCounter>();
    out.requestReviewService = c.Resolve<::Service::RequestReviewService>();
    out.banker = c.Resolve<Core::Domain::IBanker>();
    out.wardrobe = c.Resolve<Core::Domain::IWardrobe>();
    out.gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
    out.rewardAdsSkin = c.Resolve<VCT::Presenter::IRewardAdsSkin>();
    out.loadStageIndexProvider = c.Resolve<ILoadStageIndexProvider>();
    out.sceneDisposable = c.Resolve<Engine::Rx::CompositeDisposable>();
    out.scheduler = c.Resolve<Engine::Tasks::Scheduler>();
    out.leaveLatch = c.Resolve<Core::Domain::SceneLeaveLatch>();
    return out;
}

// The action captures the cancellation source by shared pointer instead of this, so it can still
// run when the disposable outlives the screen.
VellumcrestScreenDomain::VellumcrestScreenDomain(Collaborators collaborators) : _c(std::move(collaborators)) {
    // The waits below end when the scene's disposable goes, that is when the scene unloads.
    _c.sceneDisposable->Add(Engine::Rx::Disposable::FromAction([sceneEnded = _sceneEnded] { sceneEnded->Cancel(); }));
}

void VellumcrestScreenDomain::StartScene() {
    SendGameStart();
    _c.fadeDomain->FadeOut();
    // AutoLoad is a one-shot flag left by Retry or NextStage of the scene before. It is cleared
    // once used, or later scenes would also go straight into play.
    if (_c.globalValueDomain->AutoLoad) {
        SetPhase(VellumcrestGamePhase::Playing);
        _c.globalValueDomain->AutoLoad = false;
    }
    // The flag is lowered right after the request, so one raised flag leads to one request and not
    // to one at each scene start.
    if (_c.requestReviewService->RequestReviewFlag()) {
        _c.requestReviewService->RequestReview();
        _c.requestReviewService->DisableRequestReviewFlag();
    }
}

void VellumcrestScreenDomain::SendGameStart() { _c.eventSender->SendGameStart(_c.stageProgress->GetProgress()); }

VellumcrestGamePhase VellumcrestScreenDomain::Phase() const {
    return _c.gamePhasePresenter->Phase<VellumcrestGamePhase>();
}

void VellumcrestScreenDomain::SetPhase(VellumcrestGamePhase phase) { _c.gamePhaseController->SetPhase(phase); }

bool VellumcrestScreenDomain::BeginLeaving() { return _c.leaveLatch->TryLeave(); }

void VellumcrestScreenDomain::Retry() {
    // The phase is tested before the latch: a call during the Retry phase returns without touching
    // it, and the latch is taken only when the scene will really be left.
    if (Phase() == VellumcrestGamePhase::Retry || !BeginLeaving()) return;
    SetPhase(VellumcrestGamePhase::Retry);
    _c.globalValueDomain->AutoLoad = true;
    // Clears reset this count, so it measures retries since the last clear. Going from 0, the
    // third retry brings it to 3, the value StageSkipDomain compares against.
    _c.retryCounter->Increment();
    ReloadAfterFade(weak_from_this()).Forget(*_c.scheduler, {}, _sceneEnded->Token());
}

// Static and given a weak pointer, so the waiting coroutine does not own the screen. Each step
// locks it anew and no strong pointer lives across the co_await; if the screen dies during the
// wait, the reload is skipped.
Engine::Tasks::Task<> VellumcrestScreenDomain::ReloadAfterFade(std::weak_ptr<VellumcrestScreenDomain> self) {
    if (auto screen = self.lock()) screen->_c.fadeDomain->FadeIn();
    // The wait gives the fade time to show before the reload. It runs on scaled time, so at half
    // game speed the 250 ms last 500 ms of real time.
    co_await Engine::Tasks::DelayMs(ReloadDelayMilliseconds, Engine::TimeKind::Scaled);
    if (auto screen = self.lock()) screen->_c.sceneController->ReloadScene();
}

void VellumcrestScreenDomain::GoToTitle() {
    if (Phase() == VellumcrestGamePhase::Retry || !BeginLeaving()) return;
    // Must be read before SetPhase overwrites it, since it decides the way out below: from
    // ShowResult an interstitial comes first, from Playing the scene changes at once.
    const VellumcrestGamePhase before = Phase();
    // The Retry phase doubles as the mark of a scene being left; the guards in Retry and NextStage
    // test for it.
    SetPhase(VellumcrestGamePhase::Retry);
    _c.globalValueDomain->DisplayTitle = true;
    auto scenes = _c.sceneController;
    if (before == VellumcrestGamePhase::ShowResult)
        _c.adsController->ShowInterstitial([scenes] { scenes->NextScene(); });
    else
        scenes->NextScene();
}

void VellumcrestScreenDomain::ShowCoinRewardAds() {
    auto banker = _c.banker;
    // The coin is added only inside the first callback. The second is empty, so when that one runs
    // the balance stays as it was.
    _c.adsController->ShowRewardedAds([banker] { banker->AddRewardedCoin(); }, [] {});
}

void VellumcrestScreenDomain::ShowSpecialCoinRewardAds() {
    auto banker = _c.banker;
    _c.adsController->ShowRewardedAds([banker] { banker->AddSpecialRewardedCoin(); }, [] {});
}

void VellumcrestScreenDomain::ShowGetRandomNormalSkinRewardAds() {
    auto wardrobe = _c.wardrobe;
    auto events = _c.eventSender;
    auto progress = _c.stageProgress;
    // The progress is read when the callback runs, not when the ad is requested, so the event
    // carries the stage number of that moment. The skin is granted before either event is sent.
    _c.adsController->ShowRewardedAds(
        [wardrobe, events, progress] {
            wardrobe->GetRandomNormalSkin();
            events->SendWatchRewardForRandomNormalSkin(progress->GetProgress());
            events->SendGetNormalSkinWithReward();
        },
        [] {});
}

void VellumcrestScreenDomain::ShowSkinList() { SetPhase(VellumcrestGamePhase::SkinList); }

void VellumcrestScreenDomain::ShowResultAfter(float seconds) {
    // Needs an object already owned by a shared pointer; otherwise weak_from_this is empty and the
    // result would never appear. The token ends the wait together with the scene.
    ShowResultLater(weak_from_this(), seconds).Forget(*_c.scheduler, {}, _sceneEnded->Token());
}

// The seconds are passed by value and so live in the coroutine's frame across the wait. ShowResult
// is virtual, so one timer serves each stage kind.
Engine::Tasks::Task<> VellumcrestScreenDomain::ShowResultLater(std::weak_ptr<VellumcrestScreenDomain> self,
                                                               float seconds) {
    co_await Engine::Tasks::Delay(seconds, Engine::TimeKind::Scaled);
    if (auto screen = self.lock()) screen->ShowResult();
}

// --- normal stages -----------------------------------------------------------------------------------

NormalStageScreenDomain::NormalStageScreenDomain(Collaborators collaborators,
                                                 std::shared_ptr<Core::Domain::IRemoteConfig> remoteConfig)
    : VellumcrestScreenDomain(std::move(collaborators)), _remoteConfig(std::move(remoteConfig)) {}

// The stage number is read once, before the progress is incremented, and used for all the events.
// Clearing stage 12 sends the level end for 12, moves the progress on, then sends the level start
// for 13. Reading the progress again after the increment would shift the numbers by one.
void NormalStageScreenDomain::GameClear() {
    const int n = _c.stageProgress->GetProgress();
    const std::vector<int> milestones = _remoteConfig->CpeStageNumbers();
    // A stage number on the remote list sends one extra event; an empty list sends none.
    if (std::find(milestones.begin(), milestones.end(), n) != milestones.end()) _c.eventSender->SendCpeStageNumber(n);
    _c.banker->AddClearReward();
    _c.requestReviewService->NotifyStageClear(n);
    _c.eventSender->SendLevelEnd(n);
    _c.sceneController->GameClear();
    _c.stageProgressController->IncrementStageProgress();
    _c.eventSender->SendLevelStart(n + 1);
    SetPhase(VellumcrestGamePhase::GameClear);
    _c.retryCounter->ResetCount();
    _c.loadStageIndexProvider->ResetRandomStageIndex();
    ShowResultAfter(ShowResultDelaySeconds);
}

void NormalStageScreenDomain::ShowResult() {
    if (_c.rewardAdsSkin->ShouldShowRewardAdsSkinOffer()) {
        // The skin is drawn before the phase changes, so whoever reacts to RewardAdsCharacter
        // finds the draw already made.
        _c.rewardAdsSkin->LotterySkin();
        SetPhase(VellumcrestGamePhase::RewardAdsCharacter);
    } else {
        SetPhase(VellumcrestGamePhase::ShowResult);
    }
}

void NormalStageScreenDomain::NextStage() {
    if (Phase() == VellumcrestGamePhase::Retry || !BeginLeaving()) return;
    SetPhase(VellumcrestGamePhase::Retry);
    _c.globalValueDomain->AutoLoad = true;
    auto scenes = _c.sceneController;
    // The scene changes only from the ad's callback. The lambda owns the scene controller, so it
    // works even if the screen is gone by then.
    _c.adsController->ShowInterstitial([scenes] { scenes->NextScene(); });
}

// --- challenge stages --------------------------------------------------------------------------------

ChallengeStageScreenDomain::ChallengeStageScreenDomain(Collaborators collaborators,
                                                       std::shared_ptr<ChallengeStageDataDomain> challengeStageDataDomain)
    : VellumcrestScreenDomain(std::move(collaborators)), _challengeStageDataDomain(std::move(challengeStageDataDomain)) {}

// Leaves the normal stage progress alone and sends no level events; the clear is recorded under
// the current stage index instead.
void ChallengeStageScreenDomain::GameClear() {
    _c.banker->AddClearReward();
    _c.sceneController->GameClear();
    SetPhase(VellumcrestGamePhase::GameClear);
    _c.retryCounter->ResetCount();
    _challengeStageDataDomain->MarkCleared(Core::GameSettings::StageIndex);
    ShowResultAfter(ShowResultDelaySeconds);
}

void ChallengeStageScreenDomain::ShowResult() { SetPhase(VellumcrestGamePhase::ShowResult); }

void ChallengeStageScreenDomain::NextStage() {
    if (Phase() == VellumcrestGamePhase::Retry || !BeginLeaving()) return;
    SetPhase(VellumcrestGamePhase::Retry);
    _c.globalValueDomain->AutoLoad = true;
    // The way on leads to a menu where another stage can be chosen, so retries of this stage must
    // not count towards the next one.
    _c.retryCounter->ResetCount();
    _c.sceneController->ChallengeStageMenu();
}

void ChallengeStageScreenDomain::GoToTitle() {
    // The latch alone guards this path. After Retry or NextStage it is already taken, so the call
    // returns before the phase could fall back to WaitStart.
    if (!BeginLeaving()) return;
    SetPhase(VellumcrestGamePhase::WaitStart);
    _c.retryCounter->ResetCount();
    // Unlike the base version, this shows no interstitial and sets neither DisplayTitle nor
    // AutoLoad.
    _c.sceneController->ChallengeStageMenu();
}

// --- VIP stages --------------------------------------------------------------------------------------

VipStageScreenDomain::VipStageScreenDomain(Collaborators collaborators,
                                           std::shared_ptr<Vip::Repository::IVipStageClearedRepository> vipStageCleared)
    : VellumcrestScreenDomain(std::move(collaborators)), _vipStageCleared(std::move(vipStageCleared)) {}

// Follows the order of the challenge variant, but records the clear in the VIP repository. The
// phase changes before the clear is stored, so a listener that runs at once on GameClear does not
// see it yet.
void VipStageScreenDomain::GameClear() {
    _c.banker->AddClearReward();
    _c.sceneController->GameClear();
    SetPhase(VellumcrestGamePhase::GameClear);
    _c.retryCounter->ResetCount();
    _vipStageCleared->MarkCleared(Core::GameSettings::StageIndex);
    ShowResultAfter(ShowResultDelaySeconds);
}

void VipStageScreenDomain::ShowResult() { SetPhase(VellumcrestGamePhase::ShowResult); }

void VipStageScreenDomain::NextStage() {
    if (Phase() == VellumcrestGamePhase::Retry || !BeginLeaving()) return;
    SetPhase(VellumcrestGamePhase::Retry);
    // Read and cleared by the next StartScene, which then goes straight to Playing.
    _c.globalValueDomain->AutoLoad = true;
    _c.retryCounter->ResetCount();
    _c.sceneController->VipStageMenu();
}

void VipStageScreenDomain::GoToTitle() {
    // The phase has no guard here (it goes back to WaitStart); the scene's leave latch is the guard.
    if (!BeginLeaving()) return;
    // WaitStart rather than Retry, so the phase itself no longer marks the scene as being left;
    // only the latch does.
    SetPhase(VellumcrestGamePhase::WaitStart);
    _c.retryCounter->ResetCount();
    _c.sceneController->VipStageMenu();
}

}  // namespace VCT::Domain
