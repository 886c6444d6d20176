/*
 * Fills a skin list with buttons and keeps them in step with the wardrobe.
 * SkinListButtonInitializer takes the two services in Inject, lays out the blocks in Initialize
 * and passes the services on to the buttons it creates. From then on a button reacts to the
 * wardrobe's selection and gained-skin streams, and a tap goes back to the wardrobe or to the
 * purchase window. The random skin button follows ownership and ad readiness, and the page
 * indicator follows the scroll view.
 */
#include "progression/skinlist/SkinListButtons.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"
#include "engine/ui/RectTransform.h"
#include "progression/wardrobe/LoadSkinButtonIconService.h"

namespace VCT::Presenter {

using Core::Domain::SkinKind;

// The overrides call this first and then paint the button for its ownership. Without a wardrobe it
// stores the kind and stops: no subscriptions and no icon.
void SkinButtonPresenterBase::Initialize(SkinKind kind, std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                                         std::shared_ptr<Core::Domain::IBuyCharacter>) {
    _skinKind = kind;
    _wardrobe = std::move(wardrobe);
    if (!_wardrobe) return;
    _wardrobe->ObservableSelectSkin()
        .Subscribe([this](SkinKind selected) {
            // Runs in each button on a selection, so the newly selected one turns its frame on and
            // the previous one turns its own off; the buttons need not know one another.
            if (Engine::Image* frame = _selectedFrame.Get()) frame->GetGameObject().SetActive(selected == _skinKind);
        })
        .AddTo(Lifetime());
    _wardrobe->ObservableGetNewSkin()
        .Subscribe([this](SkinKind gained) {
            if (gained == _skinKind) OnReleaseButton();
        })
        .AddTo(Lifetime());
    if (Engine::Image* image = _characterImage.Get()) {
        if (auto* resources = GetRuntime().GetSystem<Engine::Resources>()) {
            image->SetSprite(Service::LoadSkinButtonIconService::Load(*resources, kind));
            if (image->GetSprite()) image->SetNativeSize();
        }
    }
    if (Engine::Button* button = _selectSkinButton.Get())
        button->OnClickAsObservable().Subscribe([this] { OnClick(); }).AddTo(Lifetime());
}

bool SkinButtonPresenterBase::IsSelectedFrameShown() const {
    const Engine::Image* frame = _selectedFrame.Get();
    return frame && frame->GetGameObject().ActiveSelf();
}

void NormalSkinButtonPresenter::Initialize(SkinKind kind, std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                                           std::shared_ptr<Core::Domain::IBuyCharacter> buyCharacter) {
    // Has to come first: HasSkin reads the kind and the wardrobe that the base stores. With no
    // wardrobe it answers false, and the button ends up locked.
    SkinButtonPresenterBase::Initialize(kind, std::move(wardrobe), std::move(buyCharacter));
    if (HasSkin()) return;
    // A silhouette that cannot be tapped.
    if (Engine::Image* image = _characterImage.Get()) image->SetColor({0, 0, 0, 1});
    if (Engine::Button* button = _selectSkinButton.Get()) {
        button->SetEnabled(false);
        button->SetInteractable(false);
    }
}

void NormalSkinButtonPresenter::OnReleaseButton() {
    if (Engine::Image* image = _characterImage.Get()) image->SetColor({1, 1, 1, 1});
    if (Engine::Button* button = _selectSkinButton.Get()) {
        button->SetEnabled(true);
        button->SetInteractable(true);
    }
}

void SpecialSkinButtonPresenter::Initialize(SkinKind kind, std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                                            std::shared_ptr<Core::Domain::IBuyCharacter> buyCharacter) {
    // Copied before the next line moves the pointer away; the base ignores this argument, so this
    // class keeps its own for OnClick.
    _buyCharacter = buyCharacter;
    SkinButtonPresenterBase::Initialize(kind, std::move(wardrobe), std::move(buyCharacter));
    const bool owned = HasSkin();
    // Unlike a normal skin, an unowned special one keeps its button enabled, since a tap must
    // still open the purchase window. Only the look differs.
    if (Engine::Image* focus = _focusImage.Get()) focus->GetGameObject().SetActive(!owned);
    if (Engine::Image* image = _characterImage.Get()) image->SetColor(owned ? Engine::Color{1, 1, 1, 1} : _disableColor);
}

void SpecialSkinButtonPresenter::OnReleaseButton() {
    if (Engine::Image* focus = _focusImage.Get()) focus->GetGameObject().SetActive(false);
    if (Engine::Image* image = _characterImage.Get()) image->SetColor({1, 1, 1, 1});
}

void SpecialSkinButtonPresenter::OnClick() {
    // Ownership is asked at the tap, so the same subscription offers the purchase before the skin
    // is gained and selects it after.
    if (HasSkin())
        SelectSkin();
    else if (_buyCharacter)
        _buyCharacter->OpenConfirmWindow(_skinKind);
}

void SkinListButtonInitializer::Inject(Engine::DI::Container& container) {
    _wardrobe = container.Resolve<Core::Domain::IWardrobe>();
    _buyCharacter = container.Resolve<Core::Domain::IBuyCharacter>();
}

// Blocks stand side by side, one page wide each; a block holds its buttons in rows of three.
Engine::Transform* SkinListButtonInitializer::InstantiateNewBlock() {
    Engine::InstantiateOptions options;
    options.parent = _content.Get();
    Engine::GameObject* block = Engine::Instantiate(GetRuntime(), _buttonBlockBase, options);
    if (!block) return nullptr;
    if (auto* rect = block->GetComponent<Engine::RectTransform>()) {
        // _blocks does not count this block yet. With blocks 750 wide, the third gets x = 2 * 750
        // = 1500 and the content grows to 3 * 750 = 2250.
        rect->SetAnchoredPosition({static_cast<float>(_blocks) * rect->SizeDelta().x, rect->AnchoredPosition().y});
        if (auto* content = _content.Get() ? _content.Get()->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr)
            content->SetSizeDelta({static_cast<float>(_blocks + 1) * rect->SizeDelta().x, content->SizeDelta().y});
    }
    ++_blocks;
    return &block->GetTransform();
}

void SkinListButtonInitializer::PlaceInBlock(Engine::GameObject& button, int slot) {
    auto* rect = button.GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::Vector2 size = rect->SizeDelta();
    // Columns are counted from the middle one, and rows go down from 0. With buttons of 200 by
    // 200, slot 0 lands at (-224, 0) and slot 5 at (224, -224).
    const float column = static_cast<float>(slot % ButtonsPerRow) - (ButtonsPerRow - 1) / 2.0f;
    const float row = static_cast<float>(slot / ButtonsPerRow);
    rect->SetAnchoredPosition({column * (size.x + ButtonSpacing), -row * (size.y + ButtonSpacing)});
}

void SkinListButtonInitializer::Initialize(const std::vector<SkinKind>& kinds) {
    if (_initialized) return;
    _initialized = true;
    if (!_content.Get() || !_buttonBase || !_buttonBlockBase) {
        GetRuntime().GetLog().Error("SkinListButtonInitializer on '" + GetGameObject().Name() +
                                    "': _content, _buttonBase or _buttonBlockBase is not set");
        return;
    }
    _buttons.reserve(kinds.size());
    Engine::Transform* block = InstantiateNewBlock();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The first block exists already, hence i > 0. Twelve kinds open a second block at i = 6
        // and no third; an empty list still leaves one empty block.
        if (i > 0 && i % ButtonsPerBlock == 0) block = InstantiateNewBlock();
        if (!block) return;
        Engine::InstantiateOptions options;
        options.parent = block;
        Engine::GameObject* copy = Engine::Instantiate(GetRuntime(), _buttonBase, options);
        if (!copy) continue;
        // The slot comes from the index in kinds, so a copy that fails leaves a gap and the others
        // keep their places. Buttons() is then shorter than kinds.
        PlaceInBlock(*copy, static_cast<int>(i % ButtonsPerBlock));
        auto* button = copy->GetComponent<SkinButtonPresenterBase>();
        if (!button) continue;
        button->Initialize(kinds[i], _wardrobe, _buyCharacter);
        _buttons.push_back(button);
    }
}

void GetSkinWithRewardButtonPresenter::Inject(Engine::DI::Container& container) {
    _screen = container.Resolve<VCT::Domain::IVellumcrestScreen>();
    _wardrobe = container.Resolve<Core::Domain::IWardrobe>();
    _adsController = container.Resolve<Core::Service::IAdsController>();
}

void GetSkinWithRewardButtonPresenter::Awake() {
    if (!_screen || !_wardrobe || !_adsController) {
        GetRuntime().GetLog().Error("GetSkinWithRewardButtonPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    if (_wardrobe->HasAllNormalSkis()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (Engine::Button* button = _button.Get())
        button->OnClickAsObservable().Subscribe([screen = _screen] { screen->ShowGetRandomNormalSkinRewardAds(); }).AddTo(Lifetime());
    _wardrobe->ObservableGetNewSkin()
        .Subscribe([this](SkinKind) {
            if (_wardrobe->HasAllNormalSkis()) GetGameObject().SetActive(false);
        })
        .AddTo(Lifetime());
}

void GetSkinWithRewardButtonPresenter::Update() {
    if (!_adsController) return;
    // Polled per frame, as the readiness of an ad can change without a stream here reporting it.
    if (Engine::Button* button = _button.Get()) button->SetEnabled(_adsController->IsRewardedAdsReady());
}

void ScrollPagerPresenter::Awake() {
    AdsorptionScrollPresenter* scroll = _scroll.Get();
    if (!scroll) return;
    scroll->ObservablePageIndex()
        .Subscribe([this](int page) {
            // Pages run from 0 down and toggles from 0 up: page -2 lights toggle 2 and turns the
            // others off. A page with no matching toggle leaves them all off.
            const std::size_t lit = static_cast<std::size_t>(std::abs(page));
            for (std::size_t i = 0; i < _toggles.size(); ++i)
                if (Engine::Toggle* toggle = _toggles[i].Get()) toggle->SetIsOn(i == lit);
        })
        .AddTo(Lifetime());
}

}  // namespace VCT::Presenter
