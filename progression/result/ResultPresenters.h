/*
 * Declares independent presenters that share no state with each other and meet only through the
 * phase triggers and the injected services. Fields hands each scene reference to a visitor under a
 * string key equal to the member name, odd spellings included, so renaming a key changes what the
 * visitor is asked for. Services arrive separately through Inject, and Awake then joins the two.
 * References may be empty, and the implementations test them before use.
 */
#pragma once
// What surrounds the play of one stage: the retry button while playing, the game-over window, the
// clear text, the coin result with its rewarded-ad coin buttons, the next-stage button and the home
// button. Each shows itself by the phase and forwards its presses to the scene's flow.
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/core/Named.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"

namespace VCT::Presenter {

// Shows the clear reward and offers at most one rewarded-ad button, ordinary or special, depending
// on ad readiness, challenge mode and stage progress.
class GetCoinResultPresenter final : public Engine::Named<GetCoinResultPresenter> {
public:
    static constexpr std::string_view TypeName = "GetCoinResultPresenter";
    template <class F>
    void Fields(F& f) {
        f("_gameClearTrigger", _gameClearTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_text", _text);
        f("_coinRewardButton", _coinRewardButton);
        f("_specialCoinRewardButton", _specialCoinRewardButton);
        f("_buttonEffects", _buttonEffects);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    // Ends the special button's growth, so the tween does not go on while the component is
    // disabled.
    void OnDisable() override;

private:
    void Show();
    void Hide();
    void ShowCoinRewardButtonCheck();
    void ShowCoinRewardButton();
    void ShowSpecialCoinRewardButton();
    // Starts every effect in _buttonEffects after the same delay, whichever button is being shown.
    void PlayEffects(float delay);
    void StopEffects();

    std::shared_ptr<Core::Domain::IBanker> _banker;
    // Read when the result opens, to tell whether this stage earns the special button.
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    std::shared_ptr<VCT::Domain::IChallengeStage> _challenge;
    // Entry into its phase opens the coin result and exit closes it; both handlers are attached in
    // Awake.
    Engine::Ref<GPM::GamePhaseTriggerBase> _gameClearTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Button> _coinRewardButton;
    Engine::Ref<Engine::Button> _specialCoinRewardButton;
    std::vector<Engine::Ref<ScalingButtonEffectPresenter>> _buttonEffects;
    // Kept so that OnDisable can kill the tween; it is set only when the special button is shown.
    Engine::Tween::TweenHandle _specialCoinButtonTween;
};

// Pops the clear image up from zero scale with a bounce on entering the clear phase. It has no
// Inject because it needs nothing beyond its two references.
class ClearTextEffectPresenter final : public Engine::Named<ClearTextEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "ClearTextEffectPresenter";
    template <class F>
    void Fields(F& f) {
        f("_gameClearTrigger", _gameClearTrigger);
        f("_image", _image);
    }
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<GPM::GamePhaseTriggerBase> _gameClearTrigger;
    Engine::Ref<Engine::Transform> _image;
    // The latest growth, killed before a new one starts and on disable, so that one tween at a
    // time drives the image.
    Engine::Tween::TweenHandle _tween;
};

// Follows the phase stream itself instead of a single trigger, since it has to be visible in
// several phases. A press goes to the title.
class HomeButtonPresenter final : public Engine::Named<HomeButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "HomeButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_fadePresenter", _fadePresenter);
        f("_button", _button);
        f("_noticeIcon", _noticeIcon);
        f("_homeButtonImage", _homeButtonImage);
        f("_challengeModeHomeButtomSprite", _challengeModeHomeButtomSprite);
        f("_vipStageHomuButtonSprite", _vipStageHomuButtonSprite);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    void Show();
    void Hide();

    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    // Asked only whether a special skin is affordable, which decides the notice icon.
    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
    std::shared_ptr<VCT::Domain::IChallengeStage> _challengeStage;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _noticeIcon;
    Engine::Ref<Engine::Image> _homeButtonImage;
    // Optional, like the sprite below: an empty pointer leaves the image to the next choice or to
    // its present sprite.
    std::shared_ptr<Engine::Sprite> _challengeModeHomeButtomSprite;
    std::shared_ptr<Engine::Sprite> _vipStageHomuButtonSprite;
};

// Holds two alternative buttons for the same step. Awake picks one from the challenge state and
// hides the other for good, so the choice does not follow later changes.
class NextStageButtonPresenter final : public Engine::Named<NextStageButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "NextStageButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_clearTrigger", _clearTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_nextStageButton", _nextStageButton);
        f("_challengeStageMenuButton", _challengeStageMenuButton);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    std::shared_ptr<VCT::Domain::IChallengeStage> _challenge;
    Engine::Ref<GPM::GamePhaseTriggerBase> _clearTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _nextStageButton;
    Engine::Ref<Engine::Button> _challengeStageMenuButton;
};

// The game-over window.
class ResultWindowPresenter final : public Engine::Named<ResultWindowPresenter> {
public:
    static constexpr std::string_view TypeName = "ResultWindowPresenter";
    template <class F>
    void Fields(F& f) {
        f("_gameOverTrigger", _gameOverTrigger);
        f("_fadePresenter", _fadePresenter);
    }
    void Awake() override;

private:
    // Only entry into this trigger's phase is used; it fades the window in.
    Engine::Ref<GPM::GamePhaseTriggerBase> _gameOverTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
};

// Visible during play unless the playing UI is hidden. In a challenge stage that is no longer
// playable it switches its whole object off in Awake.
class RetryButtonPresenter final : public Engine::Named<RetryButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "RetryButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_playingTrigger", _playingTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_button", _button);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    std::shared_ptr<VCT::Domain::IChallengeStage> _challenge;
    // Entry fades the button in if the setting allows it, and exit fades it out.
    Engine::Ref<GPM::GamePhaseTriggerBase> _playingTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _button;
};

}  // namespace VCT::Presenter
