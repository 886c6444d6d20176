/*
 * Drives the skin list window from the game phase. Entering the phase of _skinListTrigger runs
 * Show, which builds the buttons the first time and fades the canvas in; leaving it runs Hide. The
 * title's button and the close button ask the screen for a change and do not touch the window,
 * which reacts when the phase moves. Inject has to precede Awake, where the subscriptions are made
 * and a missing service ends the setup with a logged error.
 */
#include "progression/skinlist/SkinListPresenter.h"

#include "contracts/PhaseConversions.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

using Core::Domain::SkinKind;
using VCT::Definition::VellumcrestGamePhase;

namespace {

// Fades the object in when its phase is entered and out when it is left.
void FadeWithPhase(const Engine::Ref<GPM::GamePhaseTriggerBase>& trigger,
                   const Engine::Ref<Util::CanvasFadePresenter>& fade, Engine::LifetimeToken lifetime) {
    // The handlers hold their own copies of the fade reference and look it up at each event, so an
    // unset fade is skipped. Without a trigger nothing is subscribed.
    GPM::GamePhaseTriggerBase* phase = trigger.Get();
    if (!phase) return;
    phase->ObservableEnter()
        .Subscribe([fade](Engine::Rx::Unit) {
            if (auto* f = fade.Get()) f->FadeIn(SkinListPresenter::FadeSeconds);
        })
        .AddTo(lifetime);
    phase->ObservableExit()
        .Subscribe([fade](Engine::Rx::Unit) {
            if (auto* f = fade.Get()) f->FadeOut(SkinListPresenter::FadeSeconds);
        })
        .AddTo(lifetime);
}

}  // namespace

void SkinListPresenter::Inject(Engine::DI::Container& container) {
    _wardrobe = container.Resolve<Core::Domain::IWardrobe>();
    _buyCharacter = container.Resolve<Core::Domain::IBuyCharacter>();
    _gamePhasePresenter = container.Resolve<GPM::IGamePhasePresenter>();
}

void SkinListPresenter::Awake() {
    if (!_wardrobe || !_buyCharacter || !_gamePhasePresenter) {
        GetRuntime().GetLog().Error("SkinListPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    // Starts hidden with no transition, before the trigger subscriptions below can fade it in.
    if (auto* fade = _canvasFadePresenter.Get()) fade->FadeOut(0);
    if (auto* trigger = _skinListTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this](Engine::Rx::Unit) { Show(); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this](Engine::Rx::Unit) { Hide(); }).AddTo(Lifetime());
    }
    _wardrobe->ObservableGetNewSkin()
        .Subscribe([this](SkinKind kind) {
            // Turns the normal list to the page of the skin just gained, and only while the list
            // is the current phase; a special skin or a gain elsewhere leaves the scroll position
            // alone.
            if (!_wardrobe->IsNormalSkin(kind)) return;
            if (_gamePhasePresenter->Phase<VellumcrestGamePhase>() != VellumcrestGamePhase::SkinList) return;
            if (auto* scroll = _normalSkinScrollView.Get())
                scroll->MovePage(AdsorptionScrollPresenter::FollowPage(static_cast<int>(kind)));
        })
        .AddTo(Lifetime());
    if (auto* tab = _moveToNormalSkinListButton.Get())
        tab->OnClickAsObservable().Subscribe([this] { DisplayNormalSkins(); }).AddTo(Lifetime());
    if (auto* tab = _moveToSpecialSkinListButton.Get())
        tab->OnClickAsObservable().Subscribe([this] { DisplaySpecialSkins(); }).AddTo(Lifetime());
}

void SkinListPresenter::Show() {
    if (!_initialized) {
        // Both lists are filled before the fade starts, so the window does not come up empty.
        if (auto* normal = _normalSkinButtonInitializer.Get()) normal->Initialize(_wardrobe->NormalSkins());
        if (auto* special = _specialSkinButtonInitailizer.Get()) special->Initialize(_wardrobe->SpecialSkins());
    }
    // On at 1000 coins whether or not a special skin is left to buy.
    if (auto* notice = _noticeIcon.Get()) notice->SetActive(_buyCharacter->CanPurchaseSpecialSkin());
    if (auto* fade = _canvasFadePresenter.Get()) fade->FadeIn(FadeSeconds);
    _initialized = true;
    // Runs until Hide stops it, so the two calls have to stay paired.
    if (auto* pulse = _randomOpenButtonScaleEffect.Get()) pulse->Play(0);
}

// The buttons stay built, and neither this nor Show picks a tab: the next opening has the tab that
// was last in front.
void SkinListPresenter::Hide() {
    if (auto* fade = _canvasFadePresenter.Get()) fade->FadeOut(FadeSeconds);
    if (auto* pulse = _randomOpenButtonScaleEffect.Get()) pulse->Stop();
}

// The two pages overlap; only the one in front is shown.
void SkinListPresenter::DisplayNormalSkins() {
    if (auto* normal = _normalSkinListObject.Get()) normal->SetActive(true);
    if (auto* special = _specialSkinListObject.Get()) special->SetActive(false);
}

void SkinListPresenter::DisplaySpecialSkins() {
    if (auto* special = _specialSkinListObject.Get()) special->SetActive(true);
    if (auto* normal = _normalSkinListObject.Get()) normal->SetActive(false);
}

void CloseSkinListButtonPresenter::Inject(Engine::DI::Container& container) {
    _screen = container.Resolve<VCT::Domain::IVellumcrestScreen>();
}

void CloseSkinListButtonPresenter::Awake() {
    if (!_screen) {
        GetRuntime().GetLog().Error("CloseSkinListButtonPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    // Hidden at once, since FadeWithPhase acts on phase events and sets no starting state of its
    // own.
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0);
    FadeWithPhase(_skinListTrigger, _fadePresenter, Lifetime());
    if (auto* button = _button.Get())
        button->OnClickAsObservable().Subscribe([screen = _screen] { screen->GoToTitle(); }).AddTo(Lifetime());
}

void SkinButtonPresenter::Inject(Engine::DI::Container& container) {
    _screen = container.Resolve<VCT::Domain::IVellumcrestScreen>();
    _buyCharacter = container.Resolve<Core::Domain::IBuyCharacter>();
}

void SkinButtonPresenter::Awake() {
    if (!_screen || !_buyCharacter) {
        GetRuntime().GetLog().Error("SkinButtonPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    // Unlike the close button, this one is not faded out first: its starting look stays until the
    // phase is entered or left.
    FadeWithPhase(_waitStartTrigger, _fadePresenter, Lifetime());
    if (auto* button = _button.Get())
        button->OnClickAsObservable().Subscribe([screen = _screen] { screen->ShowSkinList(); }).AddTo(Lifetime());
    // Set once as the object wakes, from the same check that Show makes at each opening of the
    // list.
    if (auto* icon = _notificationIcon.Get()) icon->SetActive(_buyCharacter->CanPurchaseSpecialSkin());
}

}  // namespace VCT::Presenter
