/*
 * Declares the components that show the VIP stages and lead into and out of their menu.
 * VipStageMenuPresenter fills the scroll view with copies of a template, and each copy's
 * VipStageButtonPresenter hands its stage number to the action it was given, so the buttons know
 * nothing of the screen domain. Scene references come in through Fields and services through
 * Inject; they have to be set before Awake, which does the wiring.
 */
#pragma once
// The components of the "VipStageMenu" scene: its installer, the list of 300 stage buttons, one stage
// button, the back button; and the title's button that opens the menu.
#include <functional>
#include <memory>
#include <string_view>

#include "contracts/Contracts.h"
#include "engine/core/Named.h"
#include "engine/data/MonoInstaller.h"
#include "engine/data/TemplateRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"

namespace Core::Domain { class SceneLeaveLatch; }

namespace InGame::Presenter {

class VipStageMenuInstaller final : public Engine::Named<VipStageMenuInstaller, Engine::MonoInstaller> {
public:
    static constexpr std::string_view TypeName = "VipStageMenuInstaller";
    template <class F>
    void Fields(F&) {}
    void InstallBindings(Engine::DI::Container& container) override;
};

}  // namespace InGame::Presenter

namespace Vip::Presenter {

// One button of the list. Payload and action are read only when a press arrives, so they may be
// set before or after Awake, and setting them again replaces the old ones.
class VipStageButtonPresenter final : public Engine::Named<VipStageButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "VipStageButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_button", _button);
        f("_stageIndexText", _stageIndexText);
        f("_clearedIcon", _clearedIcon);
    }
    void Awake() override;
    void SetPayload(ValueObject::VipStagePayload payload);
    void SetOnClickAction(std::function<void(int)> action) { _onClicked = std::move(action); }
    // Passes on the stage number held in the payload, not a position in the list. With no action
    // set, a press does nothing.
    void OnClicked() const {
        if (_onClicked) _onClicked(_payload.Index);
    }

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _stageIndexText;
    Engine::Ref<Engine::GameObject> _clearedIcon;
    ValueObject::VipStagePayload _payload;
    std::function<void(int)> _onClicked;
};

class VipStageMenuPresenter final : public Engine::Named<VipStageMenuPresenter> {
public:
    static constexpr std::string_view TypeName = "VipStageMenuPresenter";
    static constexpr int Columns = 4;
    // Side of one square cell. Four columns take 680 of the 700 units the scroll view is made
    // wide, so a change to either constant has to keep their product within that width.
    static constexpr float Cell = 170;
    template <class F>
    void Fields(F& f) {
        f("_stageButtonBase", _stageButtonBase);
        f("_scrollViewRoot", _scrollViewRoot);
        f("_scrollViewRect", _scrollViewRect);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    // Depends on the two sizes alone; Awake passes 540 x 960 when there is no Application system
    // to ask.
    static float ScrollViewHeight(float width, float height);

private:
    std::shared_ptr<Domain::IVipStageScreen> _vipStageScreen;
    // A copy without a VipStageButtonPresenter gets a place but no number and no action.
    Engine::TemplateRef _stageButtonBase;
    Engine::Ref<Engine::RectTransform> _scrollViewRoot;
    Engine::Ref<Engine::RectTransform> _scrollViewRect;
};

class BackToTitleButtonPresenter final : public Engine::Named<BackToTitleButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "BackToTitleButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_button", _button);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Domain::IVipStageScreen> _vipScreen;
    Engine::Ref<Engine::Button> _button;
};

// The title's way into the VIP stages: shown with the title, it opens the VIP menu scene.
class VipStageMenuButtonPresenter final : public Engine::Named<VipStageMenuButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "VipStageMenuButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_waitStartTrigger", _waitStartTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_button", _button);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    // Taken before the phase is changed and the menu scene opened, so a second press does not open
    // it twice.
    std::shared_ptr<Core::Domain::SceneLeaveLatch> _leaveLatch;
    Engine::Ref<GPM::GamePhaseTriggerBase> _waitStartTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Vip::Presenter
