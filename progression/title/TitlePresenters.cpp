/*
 * Holds small components of the title and playing screens that mostly react to the game phase.
 * Several subscribe in Awake to a phase trigger and fade their part in and out; the settings
 * button and window hand over to each other by setting the phase. The canvas scale and the camera
 * framing depend on the screen size instead. Apart from the optional _drawLine, the services taken
 * in Inject are used without a null check, so Inject must run before Awake.
 */
#include "progression/title/TitlePresenters.h"

#include <algorithm>

#include "contracts/PhaseConversions.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "frame/state/GameSettings.h"
#include "gameplay/scenery/HelpTextPresenter.h"
#include "progression/title/LocalizedFormat.h"

namespace VCT::Presenter {

using Definition::VellumcrestGamePhase;

namespace {

void FadeIn(const Engine::Ref<Util::CanvasFadePresenter>& fade, float seconds) {
    if (auto* f = fade.Get()) f->FadeIn(seconds, 0);
}
void FadeOut(const Engine::Ref<Util::CanvasFadePresenter>& fade, float seconds) {
    if (auto* f = fade.Get()) f->FadeOut(seconds, 0);
}

}  // namespace

// --- title image ---------------------------------------------------------------------------------------

void TitleImagePresenter::Inject(Engine::DI::Container& c) { _globalValueDomain = c.Resolve<Core::Domain::GlobalValueDomain>(); }

void TitleImagePresenter::Awake() {
    auto* trigger = _waitStartPhaseTrigger.Get();
    if (!trigger) return;
    // The filter reads DisplayTitle at each entry and the handler clears it, so the image shows
    // once, until other code sets the flag again. Leaving the phase hides it whatever the flag
    // says.
    trigger->ObservableEnter()
        .Where([this](Engine::Rx::Unit) { return _globalValueDomain->DisplayTitle; })
        .Subscribe([this] {
            FadeIn(_fadePresenter, 0);
            _globalValueDomain->DisplayTitle = false;
        })
        .AddTo(Lifetime());
    trigger->ObservableExit().Subscribe([this] { FadeOut(_fadePresenter, 0); }).AddTo(Lifetime());
}

// --- tap to start --------------------------------------------------------------------------------------

void TapToStartPresenter::Awake() {
    auto* trigger = _waitStartTrigger.Get();
    if (!trigger) return;
    // No flag here: the prompt comes back at each entry into the phase, unlike the title image.
    trigger->ObservableEnter().Subscribe([this] { FadeIn(_canvasFadePresenter, 0); }).AddTo(Lifetime());
    trigger->ObservableExit().Subscribe([this] { FadeOut(_canvasFadePresenter, 0); }).AddTo(Lifetime());
}

// --- settings button -----------------------------------------------------------------------------------

void SettingButtonPresenter::Inject(Engine::DI::Container& c) {
    _globalValue = c.Resolve<Core::Domain::GlobalValueDomain>();
    _gamePhaseController = c.Resolve<GPM::IGamePhaseController>();
    _gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
}

void SettingButtonPresenter::Awake() {
    // The scene's flow has already consumed the automatic-start flag when this is created, so the phase
    // tells whether the scene opened on the title.
    const bool openedOnTitle = _gamePhasePresenter->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::WaitStart;
    if (_globalValue->AutoLoad || !openedOnTitle) {
        // Set directly on the canvas group, so no fade is seen. Opacity alone could leave an
        // invisible button that still takes taps, so the other two go off with it.
        if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) {
            group->SetAlpha(0);
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    }
    if (auto* trigger = _waitStartTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] { FadeIn(_fadePresenter, 0.5f); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { FadeOut(_fadePresenter, 0.5f); }).AddTo(Lifetime());
    }
    if (auto* button = _button.Get())
        button->OnClickAsObservable()
            .Subscribe([this] { _gamePhaseController->SetPhase(VellumcrestGamePhase::Settings); })
            .AddTo(Lifetime());
}

// --- settings window -----------------------------------------------------------------------------------

void SettingWindowPresenter::Inject(Engine::DI::Container& c) {
    _gamePhaseController = c.Resolve<GPM::IGamePhaseController>();
    _haptic = c.Resolve<Service::IHaptic>();
    _sound = c.Resolve<Core::Service::ISound>();
}

void SettingWindowPresenter::Awake() {
    FadeOut(_fadePresenter, 0.5f);
    if (auto* trigger = _settingTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] { FadeIn(_fadePresenter, 0.5f); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { FadeOut(_fadePresenter, 0.5f); }).AddTo(Lifetime());
    }
    if (auto* close = _coloseButton.Get())
        close->OnClickAsObservable()
            .Subscribe([this] { _gamePhaseController->SetPhase(VellumcrestGamePhase::WaitStart); })
            .AddTo(Lifetime());
    if (auto* toggle = _hapticToggle.Get()) {
        // The current state is shown without a notification, so filling in the toggle does not
        // write it back through SetHapticActive. The sound toggle below works the same way.
        toggle->SetIsOnWithoutNotify(_haptic->IsActive());
        toggle->OnValueChangedAsObservable()
            .Subscribe([this](bool on) { _haptic->SetHapticActive(on); })
            .AddTo(Lifetime());
    }
    if (auto* toggle = _soundToggle.Get()) {
        toggle->SetIsOnWithoutNotify(_sound->IsActive());
        toggle->OnValueChangedAsObservable()
            .Subscribe([this](bool on) { _sound->SetSoundActive(on); })
            .AddTo(Lifetime());
    }
}

// --- stage number --------------------------------------------------------------------------------------

void StageIndexPresenter::Inject(Engine::DI::Container& c) { _stageProgress = c.Resolve<SDM::IObservableStageProgress>(); }

void StageIndexPresenter::Awake() {
    using Core::GameSettings;
    if (GameSettings::LoadChallengeStage) {
        GetGameObject().SetActive(false);
        return;
    }
    // The format and the number arrive separately: each is stored, and Refresh writes the text
    // once both are there. A later format is filled with the stored number again.
    if (auto* localization = GetRuntime().GetSystem<Engine::Localization>())
        localization->ObservableString(_stageFormat)
            .Subscribe([this](const std::string& format) {
                _format = format;
                Refresh();
            })
            .AddTo(_subscription);
    if (GameSettings::HidePlayingUI) {
        GetGameObject().SetActive(false);
        return;
    }
    _progress = GameSettings::ScreenShotMode ? GameSettings::StageIndex : _stageProgress->GetProgress();
    Refresh();
}

// This subscription is held in _subscription and not in Lifetime(), so it has to be ended by hand.
void StageIndexPresenter::OnDestroy() { _subscription.Dispose(); }

void StageIndexPresenter::ApplyStageProgressToText(int progress) {
    _progress = progress;
    Refresh();
}

void StageIndexPresenter::Refresh() {
    // A progress of 0 counts as nothing to show, and the text is left untouched. With the format
    // "Stage {0}" and progress 12 it becomes "Stage 12".
    if (!_format || _progress == 0) return;
    if (auto* text = _stageIndexText.Get()) text->SetText(Util::FormatLocalized(*_format, _progress));
}

// --- hint of play --------------------------------------------------------------------------------------

void PlayHintPresenter::Inject(Engine::DI::Container& c) { _drawLine = c.TryResolve<Domain::IDrawLine>(); }

void PlayHintPresenter::Awake() {
    FadeOut(_fadePresenter, 0);
    if (auto* trigger = _playingTrigger.Get()) {
        trigger->ObservableEnter()
            .Subscribe([this] {
                // Checked at each entry: after a first stroke the hint stays away, as _strokeBegun
                // is not cleared here, and a stage that has a HelpTextPresenter at that moment
                // does without it.
                if (!_strokeBegun && !StageHasHintOfItsOwn()) FadeIn(_fadePresenter, FadeInSeconds);
            })
            .AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { FadeOut(_fadePresenter, 0); }).AddTo(Lifetime());
    }
    // Optional, as it comes from TryResolve. Without it the hint goes away only when the phase is
    // left.
    if (_drawLine)
        _drawLine->ObservableStartDrawing()
            .Subscribe([this](const auto&) {
                _strokeBegun = true;
                FadeOut(_fadePresenter, FadeOutSeconds);
            })
            .AddTo(Lifetime());
}

bool PlayHintPresenter::StageHasHintOfItsOwn() const {
    return !GetRuntime().FindObjectsOfType<HelpTextPresenter>().empty();
}

// --- small ones ----------------------------------------------------------------------------------------

void TriggerdFadePresenter::Awake() {
    // Taken from this same object. Entering the phase switches the whole object off with no fade,
    // and nothing here turns it on again.
    auto* trigger = GetGameObject().GetComponent<GPM::GamePhaseTriggerBase>();
    if (!trigger) return;
    trigger->ObservableEnter().Subscribe([this] { GetGameObject().SetActive(false); }).AddTo(Lifetime());
}

void HapTicButtonPresenter::Inject(Engine::DI::Container& c) { _haptic = c.Resolve<Service::IHaptic>(); }

void HapTicButtonPresenter::Awake() {
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
        button->OnClickAsObservable().Subscribe([this] { _haptic->ImpactMedium(); }).AddTo(Lifetime());
}

float CanvasScalePresenter::MatchFor(float width, float height) {
    if (width <= 0) return 0;
    // Maps the height to width ratio to a match of 0 to 1: 0 at about 16:9 and taller, 1 at about
    // 4:3 and wider. A screen of 1080 by 1728 has ratio 1.6, and (1.6 - 1.77777) / -0.44444 is
    // about 0.4; 1080 by 2400 comes out negative and is clamped to 0.
    return std::clamp((height / width - 1.77777f) / -0.44444f, 0.0f, 1.0f);
}

void CanvasScalePresenter::Awake() {
    auto* scaler = _canvasScaler.Get();
    if (!scaler) return;
    float w = 540, h = 960;
    if (auto* app = GetRuntime().GetSystem<Engine::Application>()) {
        w = static_cast<float>(app->ScreenWidth());
        h = static_cast<float>(app->ScreenHeight());
    }
    scaler->SetMatchWidthOrHeight(MatchFor(w, h));
}

// --- camera above the banner ---------------------------------------------------------------------------

CameraSafeAreaPresenter::Framing CameraSafeAreaPresenter::FrameAbove(float frameHalfHeight, float frameCenterY,
                                                                     float height, float band) {
    // A band of half the screen or more leaves no sensible room: keep the frame as authored.
    if (height <= 0 || band <= 0 || band >= height * 0.5f) return {frameHalfHeight, frameCenterY};
    // Zooms out so that the authored frame fits in the part above the band. Half height 5, height
    // 1000 and band 200 give 5 * 1000 / 800 = 6.25.
    const float size = frameHalfHeight * height / (height - band);
    // Keeps the top edge in place and lets the added room go below. With the old centre at 0 the
    // new one is 0 + 5 - 6.25 = -1.25: the top stays at 5, the bottom moves to -7.5, and the
    // band's 200 of 1000 pixels cover 2.5 units, up to the old bottom at -5.
    return {size, frameCenterY + frameHalfHeight - size};
}

void CameraSafeAreaPresenter::Awake() {
    auto* camera = GetGameObject().GetComponent<Engine::Camera>();
    if (!camera) {
        GetRuntime().GetLog().Error("CameraSafeAreaPresenter on '" + GetGameObject().Name() + "' has no camera");
        return;
    }
    _camera = camera;
    // Apply works from this authored framing and not from the camera's present values; otherwise
    // the zoom would add up with each change of size.
    _frameHalfHeight = camera->OrthographicSize();
    _frameCenterY = GetGameObject().GetTransform().Position().y;
    Apply();
}

// A window may be resized while a stage is up.
void CameraSafeAreaPresenter::LateUpdate() { Apply(); }

void CameraSafeAreaPresenter::Apply() {
    auto* camera = _camera.Get();
    if (!camera) return;
    const Engine::Vector2 screen{static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    // LateUpdate comes here each frame, so the work below is done only after the pixel size has
    // changed.
    if (screen.x == _framedScreen.x && screen.y == _framedScreen.y) return;
    _framedScreen = screen;
    // With no ad network the band is 0, and FrameAbove returns the authored frame.
    const auto* ads = GetRuntime().GetSystem<Engine::AdNetwork>();
    // The band is kept whether or not a banner has loaded yet: the stage must not jump when one comes.
    const float band = ads ? ads->BannerRect(screen).YMax() : 0;
    const Framing framing = FrameAbove(_frameHalfHeight, _frameCenterY, screen.y, band);
    camera->SetOrthographicSize(framing.orthographicSize);
    Engine::Transform& transform = GetGameObject().GetTransform();
    Engine::Vector3 position = transform.Position();
    position.y = framing.centerY;
    transform.SetPosition(position);
}

}  // namespace VCT::Presenter
