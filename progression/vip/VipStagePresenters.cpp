/*
 * Builds the VIP stage menu and wires its buttons and the title's entry to it. The list asks the
 * screen domain for its stages, copies a template once for each, and gives the copy a payload and
 * an action; a press then runs from the button through that action to PlayVipStage. The back
 * button calls the same domain interface. The title's entry works apart from it, with the phase
 * and scene controllers, and takes the leave latch itself.
 */
#include "progression/vip/VipStagePresenters.h"

#include <algorithm>
#include <string>

#include "contracts/PhaseConversions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "frame/scene/SceneLeaveLatch.h"
#include "progression/vip/VipStageScreenDomain.h"

namespace InGame::Presenter {

void VipStageMenuInstaller::InstallBindings(Engine::DI::Container& c) {
    c.Bind<Engine::Rx::CompositeDisposable>().AsCached();
    // The list and the back button each resolve the screen, which takes this latch as a
    // dependency; one cached latch lets the first way out block the other.
    c.Bind<Core::Domain::SceneLeaveLatch>().AsCached();
    c.Bind<Vip::Domain::IVipStageScreen>().To<Vip::Domain::VipStageScreenDomain>().AsCached();
}

}  // namespace InGame::Presenter

namespace Vip::Presenter {

using VCT::Definition::VellumcrestGamePhase;

// --- one stage button ----------------------------------------------------------------------------------

void VipStageButtonPresenter::Awake() {
    if (auto* button = _button.Get()) button->OnClickAsObservable().Subscribe([this] { OnClicked(); }).AddTo(Lifetime());
}

void VipStageButtonPresenter::SetPayload(ValueObject::VipStagePayload payload) {
    _payload = payload;
    if (auto* text = _stageIndexText.Get()) text->SetText(std::to_string(payload.Index));
    if (auto* icon = _clearedIcon.Get()) icon->SetActive(payload.Cleared);
}

// --- the list --------------------------------------------------------------------------------------------

void VipStageMenuPresenter::Inject(Engine::DI::Container& c) { _vipStageScreen = c.Resolve<Domain::IVipStageScreen>(); }

float VipStageMenuPresenter::ScrollViewHeight(float width, float height) {
    // The height grows from 1100 to 1200 as the screen gets taller for its width. At 1080 x 2160
    // the ratio is 2, t is about 0.57 and the result about 1157; at 540 x 960 it stays at about
    // 1100. A width of zero or less skips the division and gives 1100.
    const float t = width > 0 ? std::clamp((height / width - 1.7777f) / 0.38896012f, 0.0f, 1.0f) : 0.0f;
    return 1100 + 100 * t;
}

void VipStageMenuPresenter::Awake() {
    if (auto* rect = _scrollViewRect.Get()) {
        float w = 540, h = 960;
        if (auto* app = GetRuntime().GetSystem<Engine::Application>()) {
            w = static_cast<float>(app->ScreenWidth());
            h = static_cast<float>(app->ScreenHeight());
        }
        rect->SetSizeDelta({700, ScrollViewHeight(w, h)});
    }
    auto* root = _scrollViewRoot.Get();
    if (!root || !_stageButtonBase.Get()) {
        GetRuntime().GetLog().Error("VipStageMenuPresenter: _stageButtonBase or _scrollViewRoot is not set; no stage to pick");
        return;
    }
    if (!_vipStageScreen) {
        GetRuntime().GetLog().Error("VipStageMenuPresenter: not injected; no stage to pick");
        return;
    }
    const auto stages = _vipStageScreen->Stages();
    // Rounds up so a part-filled last row still counts: 300 stages make 75 rows and a content of
    // 680 by 12835, the extra half cell being spare room shared by top and bottom.
    const int rows = (static_cast<int>(stages.size()) + Columns - 1) / Columns;
    root->SetSizeDelta({Columns * Cell, rows * Cell + Cell / 2});
    // The actions hold the screen weakly, so the buttons do not keep it alive and a press after it
    // is gone does nothing.
    std::weak_ptr<Domain::IVipStageScreen> screen = _vipStageScreen;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        Engine::InstantiateOptions options;
        options.parent = &root->GetTransform();
        Engine::GameObject* copy = Engine::Instantiate(GetRuntime(), _stageButtonBase, options);
        if (!copy) continue;
        if (auto* rect = copy->GetComponent<Engine::RectTransform>()) {
            const int column = static_cast<int>(i) % Columns, row = static_cast<int>(i) / Columns;
            // Anchored to the top left corner, so y runs negative going down. With i = 5 the copy
            // falls in column 1, row 1 and is placed at (255, -297.5); the quarter cell is the top
            // half of the spare room.
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetAnchoredPosition({Cell * (static_cast<float>(column) + 0.5f), -Cell * (static_cast<float>(row) + 0.5f) - Cell / 4});
        }
        if (auto* button = copy->GetComponent<VipStageButtonPresenter>()) {
            button->SetPayload(stages[i]);
            button->SetOnClickAction([screen](int index) {
                if (auto s = screen.lock()) s->PlayVipStage(index);
            });
        }
        copy->SetActive(true);
    }
}

// --- back ------------------------------------------------------------------------------------------------

void BackToTitleButtonPresenter::Inject(Engine::DI::Container& c) { _vipScreen = c.Resolve<Domain::IVipStageScreen>(); }

void BackToTitleButtonPresenter::Awake() {
    if (auto* button = _button.Get())
        button->OnClickAsObservable().Subscribe([this] { _vipScreen->BackToTitle(); }).AddTo(Lifetime());
}

// --- the title's entry -----------------------------------------------------------------------------------

void VipStageMenuButtonPresenter::Inject(Engine::DI::Container& c) {
    _sceneController = c.Resolve<GSM::ISceneController>();
    _gamePhaseController = c.Resolve<GPM::IGamePhaseController>();
    _gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
    _leaveLatch = c.Resolve<Core::Domain::SceneLeaveLatch>();
}

void VipStageMenuButtonPresenter::Awake() {
    if (_gamePhasePresenter->Phase<VellumcrestGamePhase>() != VellumcrestGamePhase::WaitStart)
        if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0, 0);
    if (auto* trigger = _waitStartTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] {
            if (auto* fade = _fadePresenter.Get()) fade->FadeIn(0.5f, 0);
        }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] {
            if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0.5f, 0);
        }).AddTo(Lifetime());
    }
    if (auto* button = _button.Get())
        button->OnClickAsObservable()
            .Subscribe([this] {
                // The phase is tested before the latch: a press while the title is already fading
                // out must not use up the scene's one leave.
                if (_gamePhasePresenter->Phase<VellumcrestGamePhase>() != VellumcrestGamePhase::WaitStart) return;
                if (!_leaveLatch->TryLeave()) return;
                _gamePhaseController->SetPhase(VellumcrestGamePhase::Retry);
                _sceneController->VipStageMenu();
            })
            .AddTo(Lifetime());
}

}  // namespace Vip::Presenter
