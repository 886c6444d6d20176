/*
 * Declares two components that present one IBonusGift, each with its own phase trigger and its own
 * tweens. The scene references are filled through Fields and the service through Inject, both
 * needed before Awake connects them. After that the components are driven by events alone, which
 * is why their working methods are private.
 */
#pragma once
// The bonus gift on screen: the window with its open button and the "+300" that bounces in, and the
// treasure chest that shakes until it is opened, then throws its lid back and spills coins.
#include <memory>
#include <string_view>

#include "contracts/progression/IBonusGift.h"
#include "engine/core/Named.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"

namespace VCT::Presenter {

// Keeps no record of the draw: the result arrives as an event and goes straight into the text.
class BonusGiftPresenter final : public Engine::Named<BonusGiftPresenter> {
public:
    static constexpr std::string_view TypeName = "BonusGiftPresenter";
    static constexpr float ShowSeconds = 0.1f;
    static constexpr float HideSeconds = 0.5f;
    // Delay and pop together take 1.5 seconds, which must stay below BonusGiftDomain's 2 second
    // wait if the amount is to be read before the coins are added.
    static constexpr float ResultDelaySeconds = 1.0f;
    static constexpr float ResultPopSeconds = 0.5f;

    // Hands each reference to the visitor together with its name. The strings are the keys for the
    // data, so renaming a member does not require changing its key, while changing a key breaks
    // the match with existing data.
    template <class F>
    void Fields(F& f) {
        f("_bonusGiftTrigger", _bonusGiftTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_openGiftButton", _openGiftButton);
        f("_bonusResultText", _bonusResultText);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();
    void OpenBonusGift();
    void OnGetCoin(Domain::BonusResult result);

    std::shared_ptr<Domain::IBonusGift> _bonusGift;
    Engine::Ref<GPM::GamePhaseTriggerBase> _bonusGiftTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _openGiftButton;
    Engine::Ref<Engine::Text> _bonusResultText;
    // Kept so that a new result or OnDisable can stop the running pop.
    Engine::Tween::TweenHandle _resultTween;
};

// Sits on the chest's own object, which it shows and hides.
class TreasureBoxPreviewPresenter final : public Engine::Named<TreasureBoxPreviewPresenter> {
public:
    static constexpr std::string_view TypeName = "TreasureBoxPreviewPresenter";
    // Length of one shake round, which repeats until the chest is opened.
    static constexpr float ShakeSeconds = 2.0f;
    // Applied to the x axis only, in the local units of the chest body.
    static constexpr float ShakeStrength = 0.05f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90;
    static constexpr float LidOpenSeconds = 0.3f;
    // Rotation about the local x axis, measured from the closed lid at identity.
    static constexpr float LidOpenDegrees = -45;

    template <class F>
    void Fields(F& f) {
        f("_bonusGiftPhase", _bonusGiftPhase);
        f("_coinEffect", _coinEffect);
        f("_chestLid", _chestLid);
        f("_treasureBoxBody", _treasureBoxBody);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
    void Hide();
    void ApplyBonusResult();
    void StopShake();

    std::shared_ptr<Domain::IBonusGift> _bonusGift;
    Engine::Ref<GPM::GamePhaseTriggerBase> _bonusGiftPhase;
    Engine::Ref<Engine::ParticleSystem> _coinEffect;
    Engine::Ref<Engine::Transform> _chestLid;
    Engine::Ref<Engine::Transform> _treasureBoxBody;
    Engine::Tween::TweenHandle _shakeTween;
    Engine::Tween::TweenHandle _lidTween;
    // Set in OnDestroy and read by Hide, which may still be called by a late phase event.
    bool _destroyed = false;
};

}  // namespace VCT::Presenter
