#pragma once
// The challenge menu scene's components: the column of twenty stage buttons, one stage button, the
// clear rate and the way back to the title.
//
// No sprites ship for the button states yet, so each state also has a colour; a sprite set in the
// scene wins over the template's look, the colour tints it.
#include <memory>
#include <string_view>

#include "contracts/progression/IChallengeStageMenu.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"
#include "engine/localization/LocalizedReference.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace VCT::Presenter {

class MenuButtonPresenter final : public Engine::Named<MenuButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "MenuButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_frame", _frame);
        f("_playedFrame", _playedFrame);
        f("_clearedFrame", _clearedFrame);
        f("_playedFrameColor", _playedFrameColor);
        f("_clearedFrameColor", _clearedFrameColor);
        f("_stageIndex", _stageIndex);
        f("_playedStageIndexColor", _playedStageIndexColor);
        f("_clearedStageIndexColor", _clearedStageIndexColor);
        f("_playButtonSprite", _playButtonSprite);
        f("_playedButtonSprite", _playedButtonSprite);
        f("_clearedButtonSprite", _clearedButtonSprite);
        f("_playButtonColor", _playButtonColor);
        f("_playedButtonColor", _playedButtonColor);
        f("_clearedButtonColor", _clearedButtonColor);
        f("_playButtonImage", _playButtonImage);
        f("_playButton", _playButton);
        f("_stageIndexFormat", _stageIndexFormat);
    }

    void SetState(std::shared_ptr<Domain::IChallengeStageMenuItem> item);
    const std::shared_ptr<Domain::IChallengeStageMenuItem>& Item() const { return _item; }
    Engine::Button* PlayButton() const { return _playButton.Get(); }

private:
    Engine::Ref<Engine::Image> _frame;
    std::shared_ptr<Engine::Sprite> _playedFrame, _clearedFrame;
    Engine::Color _playedFrameColor{1, 1, 1, 1}, _clearedFrameColor{1, 1, 1, 1};
    Engine::Ref<Engine::Text> _stageIndex;
    Engine::Color _playedStageIndexColor{1, 1, 1, 1}, _clearedStageIndexColor{1, 1, 1, 1};
    std::shared_ptr<Engine::Sprite> _playButtonSprite, _playedButtonSprite, _clearedButtonSprite;
    Engine::Color _playButtonColor{1, 1, 1, 1}, _playedButtonColor{1, 1, 1, 1}, _clearedButtonColor{1, 1, 1, 1};
    Engine::Ref<Engine::Image> _playButtonImage;
    Engine::Ref<Engine::Button> _playButton;
    Engine::LocalizedString _stageIndexFormat;
    std::shared_ptr<Domain::IChallengeStageMenuItem> _item;
};

class ChallengeStageMenuPresenter final : public Engine::Named<ChallengeStageMenuPresenter> {
public:
    static constexpr std::string_view TypeName = "ChallengeStageMenuPresenter";
    static constexpr float ScrollViewWidth = 700;
    static constexpr float RowSpacing = 24;
    template <class F>
    void Fields(F& f) {
        f("_menuButtonBase", _menuButtonBase);
        f("_scrollViewRoot", _scrollViewRoot);
        f("_scrollViewRect", _scrollViewRect);
    }

    // 1100 high on 16:9 or wider, 1200 on 19.5:9 or taller, in between along the aspect.
    static float ScrollViewHeight(int screenWidth, int screenHeight);

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Domain::IChallengeStageMenu> _menu;
    Engine::TemplateRef _menuButtonBase;
    Engine::Ref<Engine::RectTransform> _scrollViewRoot;
    Engine::Ref<Engine::RectTransform> _scrollViewRect;
};

class ChallengeStageClearRateTextPresenter final : public Engine::Named<ChallengeStageClearRateTextPresenter> {
public:
    static constexpr std::string_view TypeName = "ChallengeStageClearRateTextPresenter";
    template <class F>
    void Fields(F& f) {
        f("_clearRateText", _clearRateText);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Domain::ChallengeStageDataDomain> _challengeStageData;
    Engine::Ref<Engine::Text> _clearRateText;
};

class BackToTitleButton final : public Engine::Named<BackToTitleButton> {
public:
    static constexpr std::string_view TypeName = "BackToTitleButton";
    template <class F>
    void Fields(F& f) {
        f("_button", _button);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Domain::IChallengeStageMenu> _challengeStageMenu;
    Engine::Ref<Engine::Button> _button;
};

}  // namespace VCT::Presenter
