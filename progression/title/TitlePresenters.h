#pragma once
// The title, the stage number and the settings of a game scene, and the small components that fit a
// scene to the device.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Contracts.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/localization/LocalizedReference.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"
#include "frame/state/GlobalValueDomain.h"

namespace VCT::Presenter {

// The game's name over the title: once per request (the first title of a run, and after the home
// button of a normal stage).
class TitleImagePresenter final : public Engine::Named<TitleImagePresenter> {
public:
    static constexpr std::string_view TypeName = "TitleImagePresenter";
    template <class F>
    void Fields(F& f) {
        f("_waitStartPhaseTrigger", _waitStartPhaseTrigger);
        f("_fadePresenter", _fadePresenter);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Core::Domain::GlobalValueDomain> _globalValueDomain;
    Engine::Ref<GPM::GamePhaseTriggerBase> _waitStartPhaseTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
};

class TapToStartPresenter final : public Engine::Named<TapToStartPresenter> {
public:
    static constexpr std::string_view TypeName = "TapToStartPresenter";
    template <class F>
    void Fields(F& f) {
        f("_waitStartTrigger", _waitStartTrigger);
        f("_canvasFadePresenter", _canvasFadePresenter);
    }
    void Awake() override;

private:
    Engine::Ref<GPM::GamePhaseTriggerBase> _waitStartTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _canvasFadePresenter;
};

// The settings button of the title. A scene that does not open on the title hides it at once: its
// trigger's first exit would fade it out only half a second into play.
class SettingButtonPresenter final : public Engine::Named<SettingButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "SettingButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_waitStartTrigger", _waitStartTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_button", _button);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Core::Domain::GlobalValueDomain> _globalValue;
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    Engine::Ref<GPM::GamePhaseTriggerBase> _waitStartTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _button;
};

class SettingWindowPresenter final : public Engine::Named<SettingWindowPresenter> {
public:
    static constexpr std::string_view TypeName = "SettingWindowPresenter";
    template <class F>
    void Fields(F& f) {
        f("_settingTrigger", _settingTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_coloseButton", _coloseButton);
        f("_hapticToggle", _hapticToggle);
        f("_soundToggle", _soundToggle);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    std::shared_ptr<Service::IHaptic> _haptic;
    std::shared_ptr<Core::Service::ISound> _sound;
    Engine::Ref<GPM::GamePhaseTriggerBase> _settingTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _coloseButton;
    Engine::Ref<Engine::Toggle> _hapticToggle;
    Engine::Ref<Engine::Toggle> _soundToggle;
};

class StageIndexPresenter final : public Engine::Named<StageIndexPresenter> {
public:
    static constexpr std::string_view TypeName = "StageIndexPresenter";
    template <class F>
    void Fields(F& f) {
        f("_stageIndexText", _stageIndexText);
        f("_stageFormat", _stageFormat);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void ApplyStageProgressToText(int progress);

private:
    void Refresh();

    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    Engine::Ref<Engine::Text> _stageIndexText;
    Engine::LocalizedString _stageFormat;
    std::optional<std::string> _format;
    int _progress = 0;
    Engine::Rx::CompositeDisposable _subscription;
};

// The general hint of play ("Draw a line to help!"). The title has its own word ("Tap to start") and a
// stage with a hint of its own already says where to draw, so this shows only once play has begun on
// a stage without one, and goes with the first stroke and when play ends (clear, fail, retry).
class PlayHintPresenter final : public Engine::Named<PlayHintPresenter> {
public:
    static constexpr std::string_view TypeName = "PlayHintPresenter";
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float FadeOutSeconds = 0.25f;
    template <class F>
    void Fields(F& f) {
        f("_playingTrigger", _playingTrigger);
        f("_fadePresenter", _fadePresenter);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    bool StageHasHintOfItsOwn() const;

    std::shared_ptr<Domain::IDrawLine> _drawLine;
    Engine::Ref<GPM::GamePhaseTriggerBase> _playingTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    bool _strokeBegun = false;
};

// Deactivates its own object when the phase trigger on the same object is entered.
class TriggerdFadePresenter final : public Engine::Named<TriggerdFadePresenter> {
public:
    static constexpr std::string_view TypeName = "TriggerdFadePresenter";
    template <class F>
    void Fields(F&) {}
    void Awake() override;
};

// A medium vibration for a press of the button on its own object.
class HapTicButtonPresenter final : public Engine::Named<HapTicButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "HapTicButtonPresenter";
    template <class F>
    void Fields(F&) {}
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Service::IHaptic> _haptic;
};

// Matches the canvas to the width on tall screens and to the height on squat ones.
class CanvasScalePresenter final : public Engine::Named<CanvasScalePresenter> {
public:
    static constexpr std::string_view TypeName = "CanvasScalePresenter";
    template <class F>
    void Fields(F& f) {
        f("_canvasScaler", _canvasScaler);
    }
    void Awake() override;
    static float MatchFor(float width, float height);

private:
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
};

// Frames the stage above the banner. The banner stands at the bottom of the screen for the whole game
// and takes every touch on it, so a stroke begun on the floor of a slot at the bottom of a stage was
// never drawn. The camera's own size and position are the stage's frame; the view grows downward by
// the banner's band, so the frame's top and its width on screen stay where they were.
class CameraSafeAreaPresenter final : public Engine::Named<CameraSafeAreaPresenter> {
public:
    static constexpr std::string_view TypeName = "CameraSafeAreaPresenter";
    template <class F>
    void Fields(F&) {}
    void Awake() override;
    void LateUpdate() override;

    struct Framing {
        float orthographicSize;
        float centerY;
    };
    // The view that shows the frame (centre y, half height) in a screen of `height` pixels less a
    // band of `band` pixels at its bottom.
    static Framing FrameAbove(float frameHalfHeight, float frameCenterY, float height, float band);

private:
    void Apply();

    Engine::Ref<Engine::Camera> _camera;
    float _frameHalfHeight = 5;
    float _frameCenterY = 0;
    Engine::Vector2 _framedScreen{};
};

}  // namespace VCT::Presenter
