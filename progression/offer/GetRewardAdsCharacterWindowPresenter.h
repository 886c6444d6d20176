#pragma once
// The skin offer window, shown while the phase is RewardAdsCharacter: the title and background of a
// normal or a special skin, the skin's picture over a turning light, the watch button with its pulse,
// a price tag for a special skin, and the "no thanks" text that becomes a button after 3 s.
//
// A press of watch holds the reveal back while the ad plays. When the skin was not paid after all (no
// ad ready, or it failed or closed early) the reveal comes back at its 3 s mark, or at once when that
// has passed, so the player always has a way on to the result. Presses while an ad is under way are
// ignored.
#include <memory>
#include <string_view>

#include "contracts/progression/IRewardAdsSkin.h"
#include "engine/core/Named.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"

namespace VCT::Presenter {

class GetRewardAdsCharacterWindowPresenter final : public Engine::Named<GetRewardAdsCharacterWindowPresenter> {
public:
    static constexpr std::string_view TypeName = "GetRewardAdsCharacterWindowPresenter";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float RevealNoThanksSeconds = 3.0f;
    static constexpr float NoThanksAlpha = 0.5f;
    static constexpr float GoToResultSeconds = 2.5f;
    static constexpr float ParticleDegreesPerFrame = 0.5f;

    template <class F>
    void Fields(F& f) {
        f("_rewardAdsTrigger", _rewardAdsTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_watchRewardButton", _watchRewardButton);
        f("_characterParticleImage", _characterParticleImage);
        f("_goToResultButton", _goToResultButton);
        f("_background", _background);
        f("_normalSkinBackgroundColor", _normalSkinBackgroundColor);
        f("_normalSkinBackgroundSprite", _normalSkinBackgroundSprite);
        f("_specialSkinBackgroundColor", _specialSkinBackgroundColor);
        f("_specialSkinBackgroundSprite", _specialSkinBackgroundSprite);
        f("_specialSkinTitle", _specialSkinTitle);
        f("_normalSkinTitle", _normalSkinTitle);
        f("_scalingButtonEffectPresenter", _scalingButtonEffectPresenter);
        f("_incitingWords", _incitingWords);
        f("_priceTag", _priceTag);
        f("_skinImage", _skinImage);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    bool Displaying() const { return _displaying; }
    // Whether the no-thanks text has been revealed and takes touches.
    bool NoThanksRevealed() const { return _noThanksRevealed; }

private:
    void Show();
    void Hide();
    void WatchReward();
    void GoToResult();
    void OnRewardPaid();
    void OnRewardNotWatched();
    void InitBackground();
    void InitTitle();
    void InitSkinImage();
    void HideNoThanks();
    void RevealNoThanks();
    void StartReveal(double seconds);
    void CancelReveal();
    Engine::Tasks::Task<> DelayShowButton(double seconds, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> DelayGoToResult();
    double Now();

    std::shared_ptr<IRewardAdsSkin> _rewardAdsSkin;
    Engine::Ref<GPM::GamePhaseTriggerBase> _rewardAdsTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _watchRewardButton;
    Engine::Ref<Engine::Transform> _characterParticleImage;
    Engine::Ref<Engine::Button> _goToResultButton;
    Engine::Ref<Engine::Image> _background;
    Engine::Color _normalSkinBackgroundColor{1, 1, 1, 1};
    std::shared_ptr<Engine::Sprite> _normalSkinBackgroundSprite;
    Engine::Color _specialSkinBackgroundColor{1, 1, 1, 1};
    std::shared_ptr<Engine::Sprite> _specialSkinBackgroundSprite;
    Engine::Ref<Engine::GameObject> _specialSkinTitle, _normalSkinTitle;
    Engine::Ref<ScalingButtonEffectPresenter> _scalingButtonEffectPresenter;
    Engine::Ref<Engine::GameObject> _incitingWords;
    Engine::Ref<Engine::GameObject> _priceTag;
    Engine::Ref<Engine::Image> _skinImage;  // the offered skin's icon, until the live preview covers it

    bool _displaying = false;
    bool _noThanksRevealed = false;
    bool _waitingForAd = false;  // from a press of watch until the ad's outcome
    double _revealAt = 0;  // scaled game time of the no-thanks reveal of the offer shown
    std::unique_ptr<Engine::Tasks::CancellationTokenSource> _cancellationTokenSource;
    Engine::Ref<Engine::Text> _noThanksText;
    Engine::Tween::TweenHandle _noThanksTextFadeTween;
};

}  // namespace VCT::Presenter
