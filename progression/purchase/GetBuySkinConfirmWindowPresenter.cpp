/*
 * Drives the purchase confirmation from phase entry to the bonus gift. Entering the phase runs
 * Show, which picks the icon and lets InitBuyButton choose between the buy and the disabled
 * button; leaving it runs Hide. A successful purchase clears the controls and starts a delayed
 * task that asks for the gift phase. _displaying gates the turning picture in Update.
 */
#include "progression/purchase/GetBuySkinConfirmWindowPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/tasks/Tasks.h"
#include "progression/wardrobe/LoadSkinButtonIconService.h"

namespace VCT::Presenter {

namespace {

// Accepts a game object directly or a component, whose owning object is switched instead. An empty
// reference is skipped.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
    if (auto* target = ref.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            target->SetActive(active);
        else
            target->GetGameObject().SetActive(active);
    }
}

}  // namespace

void GetBuySkinConfirmWindowPresenter::Inject(Engine::DI::Container& container) {
    _buyCharacter = container.Resolve<Core::Domain::IBuyCharacter>();
}

void GetBuySkinConfirmWindowPresenter::Awake() {
    // Without the domain nothing below is subscribed, so Show never runs and Update keeps
    // returning early.
    if (!_buyCharacter) {
        GetRuntime().GetLog().Error("GetBuySkinConfirmWindowPresenter on '" + GetGameObject().Name() +
                                    "': not injected");
        return;
    }
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0);
    if (auto* trigger = _confimBuySkinTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] { Show(); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { Hide(); }).AddTo(Lifetime());
    }
    if (auto* price = _priceText.Get()) price->SetText(std::string(PriceText));
    if (auto* back = _backButton.Get())
        back->OnClickAsObservable().Subscribe([this] { BackToSkinList(); }).AddTo(Lifetime());
    if (auto* buy = _buyButton.Get()) buy->OnClickAsObservable().Subscribe([this] { BuySkin(); }).AddTo(Lifetime());
}

void GetBuySkinConfirmWindowPresenter::Update() {
    if (!_displaying) return;
    if (auto* image = _characterParticleImage.Get()) image->Rotate({0, 0, TurnDegreesPerFrame});
}

void GetBuySkinConfirmWindowPresenter::Show() {
    if (auto* fade = _fadePresenter.Get()) fade->FadeIn(ShowSeconds, 0);
    // InitBuyButton, called further down, has the last word and hides this button again when the
    // coins fall short.
    SetActive(_buyButton, true);
    // The price text's parent is switched, so the whole tag comes and goes with it. BuySkin hides
    // the same parent.
    if (auto* price = _priceText.Get())
        if (auto* tag = price->GetTransform().Parent()) tag->GetGameObject().SetActive(true);
    SetActive(_backButton, true);
    SetActive(_characterImageObject, true);
    if (auto* icon = _characterIcon.Get())
        if (auto* resources = GetRuntime().GetSystem<Engine::Resources>())
            icon->SetSprite(Service::LoadSkinButtonIconService::Load(*resources, _buyCharacter->TargetSkinKind()));
    InitBuyButton();
    _displaying = true;
}

void GetBuySkinConfirmWindowPresenter::InitBuyButton() {
    // Read afresh at each opening, since the balance may have changed since the last one.
    _canPurchase = _buyCharacter->CanPurchaseSpecialSkin();
    if (auto* buy = _buyButton.Get()) {
        buy->SetInteractable(_canPurchase);
        buy->GetGameObject().SetActive(_canPurchase);
    }
    SetActive(_disalbedButton, !_canPurchase);
    if (_canPurchase)
        if (auto* pulse = _buttonScaleEffect.Get()) pulse->Play(0);
}

void GetBuySkinConfirmWindowPresenter::Hide() {
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(HideSeconds, 0);
    if (auto* pulse = _buttonScaleEffect.Get()) pulse->Stop();
    _displaying = false;
}

void GetBuySkinConfirmWindowPresenter::BackToSkinList() {
    SetActive(_characterImageObject, false);
    _buyCharacter->BackToSkinList();
}

void GetBuySkinConfirmWindowPresenter::BuySkin() {
    // A refused purchase leaves the window as it is, with back still usable.
    if (!_buyCharacter->BuySkin()) return;
    // The controls vanish for the wait, so neither a second purchase nor back can be pressed
    // before the gift. Show restores them.
    SetActive(_buyButton, false);
    if (auto* price = _priceText.Get())
        if (auto* tag = price->GetTransform().Parent()) tag->GetGameObject().SetActive(false);
    SetActive(_backButton, false);
    GetBonusGift().Forget(GetRuntime().Scheduler(), Lifetime());
}

Engine::Tasks::Task<> GetBuySkinConfirmWindowPresenter::GetBonusGift() {
    co_await Engine::Tasks::Delay(GiftDelaySeconds, Engine::TimeKind::Scaled);
    SetActive(_characterImageObject, false);
    _buyCharacter->GetBonusGift();
}

}  // namespace VCT::Presenter
