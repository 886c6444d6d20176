/*
 * Connects the debug window's controls to the static GameSettings, the wardrobe and the stage
 * progress. Awake first shows the current value in each control it finds and then subscribes, so
 * that filling the window changes no setting. Inject supplies the services, and Awake already
 * reads the wardrobe, so injection has to come first for the selected skin to show. The second
 * class, DebugWindowPresenter, creates the window on request.
 */
#include "frame/devtools/DebugWindowUiPresenter.h"

#include <charconv>
#include <string>
#include <vector>

#include "contracts/gameplay/BackgroundKind.h"
#include "contracts/progression/SkinKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "frame/state/GameSettings.h"

namespace VCT::Presenter {

namespace {

template <std::size_t N>
std::vector<std::string> Names(const std::array<std::string_view, N>& names) {
    return {names.begin(), names.end()};
}

}  // namespace

std::optional<int> DebugWindowUiPresenter::ParseInt32(std::string_view text) {
    // from_chars does not accept a leading plus, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number in range: "+12" gives 12, while "12a", "" and
    // "99999999999" give nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void DebugWindowUiPresenter::Inject(Engine::DI::Container& container) {
    // Each service may be absent and is then null, so every use tests its pointer first.
    _sceneController = container.TryResolve<GSM::ISceneController>();
    _wardrobe = container.TryResolve<Core::Domain::IWardrobe>();
    _stageProgressController = container.TryResolve<SDM::IStageProgressController>();
}

void DebugWindowUiPresenter::OverwriteStageProgressData() {
    Engine::InputField* field = _overwriteStageProgressDataInputField.Get();
    const std::optional<int> progress = field ? ParseInt32(field->GetText()) : std::nullopt;
    if (!progress || !_stageProgressController) return;
    // Progress is overwritten before the reload, so the new scene starts from the new value. Text
    // that is not a number leaves both undone.
    _stageProgressController->OverwriteStageProgressForDebug(*progress);
    if (_sceneController) _sceneController->ReloadScene();
}

void DebugWindowUiPresenter::Awake() {
    using Core::GameSettings;
    const Engine::LifetimeToken owner = GetGameObject().Lifetime();
    const auto bindToggle = [&](Engine::Ref<Engine::Toggle>& ref, bool& target) {
        Engine::Toggle* toggle = ref.Get();
        if (!toggle) return;
        toggle->SetIsOnWithoutNotify(target);
        // The lambda holds a reference to the setting itself, not to a local copy. That works
        // because the targets passed in are static members, which outlive the window; a local
        // variable must not be bound this way.
        toggle->OnValueChangedAsObservable().Subscribe([&target](bool on) { target = on; }).AddTo(owner);
    };

    if (Engine::InputField* field = _setStageIndexInputField.Get()) {
        field->SetTextWithoutNotify(std::to_string(GameSettings::StageIndex));
        field->OnValueChangedAsObservable()
            .Subscribe([](const std::string& text) {
                // An unknown stage number is kept: the stage loader then finds no stage, which cannot be cleared.
                if (const auto index = ParseInt32(text)) GameSettings::StageIndex = *index;
            })
            .AddTo(owner);
    }
    if (Engine::Dropdown* skins = _selectSkinDropdown.Get()) {
        skins->SetOptions(Names(Core::Domain::SkinKindNames));
        if (_wardrobe) skins->SetValueWithoutNotify(static_cast<int>(_wardrobe->SelectedSkin()));
        skins->OnValueChangedAsObservable()
            .Subscribe([this](int value) {
                // The option index is used as the enum value, so the names must stand in enum
                // order. An index outside the list, such as -1, is ignored.
                if (_wardrobe && value >= 0 && value < static_cast<int>(Core::Domain::SkinKindNames.size()))
                    _wardrobe->SelectSkin(static_cast<Core::Domain::SkinKind>(value));
            })
            .AddTo(owner);
    }
    bindToggle(_hidePlayingUiToggle, GameSettings::HidePlayingUI);
    bindToggle(_overwriteBackgroundToggle, GameSettings::OverwriteBackground);
    bindToggle(_removeUndrawableAreaToggle, GameSettings::RemoteUndrawableAreas);
    if (Engine::Dropdown* backgrounds = _backgroundDropDown.Get()) {
        backgrounds->SetOptions(Names(VCT::Definition::BackgroundKindNames));
        backgrounds->SetValueWithoutNotify(static_cast<int>(GameSettings::BackgroundKind));
        backgrounds->OnValueChangedAsObservable()
            .Subscribe([](int value) {
                // Checked before the cast, so the setting never receives a value without a name in
                // the list.
                if (value >= 0 && value < static_cast<int>(VCT::Definition::BackgroundKindNames.size()))
                    GameSettings::BackgroundKind = static_cast<VCT::Definition::BackgroundKind>(value);
            })
            .AddTo(owner);
    }
    if (Engine::Button* apply = _overwriteStageProgressDataButton.Get())
        apply->OnClickAsObservable().Subscribe([this] { OverwriteStageProgressData(); }).AddTo(owner);
    bindToggle(_greenBackToggle, GameSettings::UseGreenBackBackground);
    if (Engine::Button* reload = _reloadButton.Get())
        reload->OnClickAsObservable()
            .Subscribe([this] {
                if (_sceneController) _sceneController->ReloadScene();
            })
            .AddTo(owner);
    bindToggle(_loadAdsStageToggle, GameSettings::LoadAdsStage);
    bindToggle(_loadChallengeStageToggle, GameSettings::LoadChallengeStage);
}

}  // namespace VCT::Presenter

namespace Hacking::Presenter {

// The object holding this presenter switches itself off as soon as it wakes.
void DebugWindowPresenter::Awake() { GetGameObject().SetActive(false); }

Engine::GameObject* DebugWindowPresenter::Open() {
    Engine::InstantiateOptions options;
    options.container = _diContainer;
    options.parent = _debugWindowParent.Get();
    // Without a parent the window has no place in a hierarchy to take its scene from, so it is
    // given the scene of this object.
    if (!options.parent) options.scene = &GetGameObject().GetScene();
    return Engine::Instantiate(GetRuntime(), _debugWindow, options);
}

}  // namespace Hacking::Presenter
