#pragma once
// The challenge menu: twenty entries, a cleared stage starts at once, an uncleared one after a
// rewarded ad. Uncleared entries are playable once an ad is ready; the menu checks every frame until
// one is (never back to false).
//
// The menu is left once: after the first PlayStage or BackToTitle has asked for the next scene, the
// buttons stay live until the scene goes, and a second tap (or an ad that pays out late) does nothing,
// so no stage is marked played and no second scene is asked for.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "contracts/frame/ISceneController.h"
#include "contracts/progression/IChallengeStageMenu.h"
#include "contracts/services/IAdsController.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "frame/state/GlobalValueDomain.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace Engine {
class InstallerRegistry;
}

namespace VCT::Domain {

class ChallengeStageMenuItemDomain final : public IChallengeStageMenuItem {
public:
    ChallengeStageMenuItemDomain(int stageIndex, bool cleared, bool played, Engine::Rx::Observable<bool> playable,
                                 std::function<void(int)> playStage)
        : _stageIndex(stageIndex), _cleared(cleared), _played(played), _playable(std::move(playable)),
          _playStage(std::move(playStage)) {}

    int StageIndex() const override { return _stageIndex; }
    bool Cleared() const override { return _cleared; }
    bool Played() const override { return _played; }
    void PlayStage() override { _playStage(_stageIndex); }
    Engine::Rx::Observable<bool> ObservablePlayable() const override { return _playable; }

private:
    int _stageIndex;
    bool _cleared;
    bool _played;
    Engine::Rx::Observable<bool> _playable;
    std::function<void(int)> _playStage;
};

class ChallengeStageMenuDomain final : public IChallengeStageMenu {
public:
    using Deps = Engine::DI::Deps<ChallengeStageDataDomain, GSM::ISceneController, Core::Service::IAdsController,
                                  Core::Domain::GlobalValueDomain, Engine::Rx::CompositeDisposable,
                                  Core::Domain::ISendAnalyticsEvent, Engine::Runtime>;
    ChallengeStageMenuDomain(std::shared_ptr<ChallengeStageDataDomain> challengeStageData,
                             std::shared_ptr<GSM::ISceneController> sceneController,
                             std::shared_ptr<Core::Service::IAdsController> adsController,
                             std::shared_ptr<Core::Domain::GlobalValueDomain> globalValueDomain,
                             std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                             std::shared_ptr<Core::Domain::ISendAnalyticsEvent> sendAnalyticsEvent,
                             std::shared_ptr<Engine::Runtime> runtime);
    ~ChallengeStageMenuDomain() override { *_alive = false; }
    ChallengeStageMenuDomain(const ChallengeStageMenuDomain&) = delete;
    ChallengeStageMenuDomain& operator=(const ChallengeStageMenuDomain&) = delete;

    std::vector<std::shared_ptr<IChallengeStageMenuItem>> Items() const override;
    void BackToTitle() override;

    void PlayStage(int stageIndex);
    // Nothing without a ready ad, or when the ad does not pay out.
    void PlayStageWithAds(int stageIndex);
    bool Left() const { return _left; }

private:
    // Ends the menu's subscriptions and asks for the next scene; only the first call does.
    bool Leave();

    std::array<std::shared_ptr<ChallengeStageMenuItemDomain>, ChallengeStageDataDomain::MaxStageCount> _items;
    Engine::Rx::ReactiveProperty<bool> _observablePlayable;
    std::shared_ptr<ChallengeStageDataDomain> _challengeStageData;
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<Core::Domain::GlobalValueDomain> _globalValueDomain;
    std::shared_ptr<Engine::Rx::CompositeDisposable> _disposable;
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _sendAnalyticsEvent;
    bool _left = false;
    // An ad's outcome comes on a later frame, maybe after the menu is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// "ChallengeStageMenuInstaller": the menu scene's bag of subscriptions and its domain.
void BindChallengeStageMenu(Engine::DI::Container& container);
void RegisterInstallers(Engine::InstallerRegistry& installers);

}  // namespace VCT::Domain
