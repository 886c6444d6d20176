#include "progression/challenge/ChallengeStageMenuPresenter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

namespace {

std::string ApplyFormat(std::string format, int number) {
    const std::string value = std::to_string(number);
    const std::size_t at = format.find("{0}");
    if (at == std::string::npos) return value;
    return format.replace(at, 3, value);
}

void SetLook(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite, Engine::Color color) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite);
    image->SetColor(color);
}

}  // namespace

void MenuButtonPresenter::SetState(std::shared_ptr<Domain::IChallengeStageMenuItem> item) {
    _item = std::move(item);
    if (!_item) return;
    const bool cleared = _item->Cleared();
    const bool played = _item->Played();
    if (cleared)
        SetLook(_frame.Get(), _clearedFrame, _clearedFrameColor);
    else if (played)
        SetLook(_frame.Get(), _playedFrame, _playedFrameColor);
    if (Engine::Text* text = _stageIndex.Get()) {
        if (cleared)
            text->SetColor(_clearedStageIndexColor);
        else if (played)
            text->SetColor(_playedStageIndexColor);
        text->SetText(std::to_string(_item->StageIndex()));
    }
    if (cleared)
        SetLook(_playButtonImage.Get(), _clearedButtonSprite, _clearedButtonColor);
    else if (played)
        SetLook(_playButtonImage.Get(), _playedButtonSprite, _playedButtonColor);
    else
        SetLook(_playButtonImage.Get(), _playButtonSprite, _playButtonColor);

    Engine::Button* button = _playButton.Get();
    if (button) button->OnClickAsObservable().Subscribe([item = _item] { item->PlayStage(); }).AddTo(Lifetime());
    if (Engine::Localization* localization = GetRuntime().GetSystem<Engine::Localization>()) {
        localization->ObservableString(_stageIndexFormat)
            .Subscribe([this, stage = _item->StageIndex()](const std::string& format) {
                if (Engine::Text* text = _stageIndex.Get()) text->SetText(ApplyFormat(format, stage));
            })
            .AddTo(Lifetime());
    }
    if (!cleared && button) {
        _item->ObservablePlayable()
            .Subscribe([this](bool playable) {
                if (Engine::Button* b = _playButton.Get()) b->SetInteractable(playable);
            })
            .AddTo(Lifetime());
    }
}

float ChallengeStageMenuPresenter::ScrollViewHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 1100;
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    const float t = std::clamp((ratio - 1.7777f) / 0.38896012f, 0.0f, 1.0f);
    return 1100 + 100 * t;
}

void ChallengeStageMenuPresenter::Inject(Engine::DI::Container& container) {
    _menu = container.Resolve<Domain::IChallengeStageMenu>();
}

void ChallengeStageMenuPresenter::Awake() {
    Engine::Runtime& rt = GetRuntime();
    if (!_menu) {
        rt.GetLog().Error("ChallengeStageMenuPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    Engine::RectTransform* root = _scrollViewRoot.Get();
    if (!root || !_menuButtonBase) {
        rt.GetLog().Error("ChallengeStageMenuPresenter on '" + GetGameObject().Name() + "': no button template or content");
        return;
    }
    Engine::InstantiateOptions options;
    options.parent = &root->GetGameObject().GetTransform();
    // A column from the top of the content, each copy one row below the last.
    float y = 0;
    for (const auto& item : _menu->Items()) {
        Engine::GameObject* copy = Engine::Instantiate(rt, _menuButtonBase, options);
        if (!copy) continue;
        if (auto* rect = copy->GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -y});
            y += rect->SizeDelta().y + RowSpacing;
        }
        if (auto* button = copy->GetComponent<MenuButtonPresenter>()) button->SetState(item);
    }
    root->SetSizeDelta({root->SizeDelta().x, y});
    if (Engine::RectTransform* rect = _scrollViewRect.Get()) {
        int width = Engine::Camera::DefaultScreenWidth, height = Engine::Camera::DefaultScreenHeight;
        if (auto* renderer = rt.GetSystem<Engine::Renderer>()) {
            width = renderer->ScreenWidth();
            height = renderer->ScreenHeight();
        }
        rect->SetSizeDelta({ScrollViewWidth, ScrollViewHeight(width, height)});
    }
}

void ChallengeStageClearRateTextPresenter::Inject(Engine::DI::Container& container) {
    _challengeStageData = container.Resolve<Domain::ChallengeStageDataDomain>();
}

void ChallengeStageClearRateTextPresenter::Awake() {
    if (!_challengeStageData) {
        GetRuntime().GetLog().Error("ChallengeStageClearRateTextPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    if (Engine::Text* text = _clearRateText.Get())
        text->SetText(std::to_string(_challengeStageData->ClearedStageCount()) + "/" +
                      std::to_string(Domain::ChallengeStageDataDomain::MaxStageCount));
}

void BackToTitleButton::Inject(Engine::DI::Container& container) {
    _challengeStageMenu = container.Resolve<Domain::IChallengeStageMenu>();
}

void BackToTitleButton::Awake() {
    if (!_challengeStageMenu) {
        GetRuntime().GetLog().Error("BackToTitleButton on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    if (Engine::Button* button = _button.Get())
        button->OnClickAsObservable().Subscribe([menu = _challengeStageMenu] { menu->BackToTitle(); }).AddTo(Lifetime());
}

}  // namespace VCT::Presenter
