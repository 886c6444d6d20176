#pragma once
// The developer window: controls bound to the run-time switches (stage number, background and its
// override, green back, no-draw areas, hidden play UI, ad and challenge stages), the selected skin,
// a progress overwrite and a reload of the game scene. Developer builds only.
#include <memory>
#include <optional>
#include <string_view>

#include "contracts/frame/ISceneController.h"
#include "contracts/frame/IStageProgressController.h"
#include "contracts/progression/IWardrobe.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VCT::Presenter {

class DebugWindowUiPresenter final : public Engine::Named<DebugWindowUiPresenter> {
public:
    static constexpr std::string_view TypeName = "DebugWindowUiPresenter";
    template <class F>
    void Fields(F& f) {
        f("_setStageIndexInputField", _setStageIndexInputField);
        f("_selectSkinDropdown", _selectSkinDropdown);
        f("_hidePlayingUiToggle", _hidePlayingUiToggle);
        f("_overwriteBackgroundToggle", _overwriteBackgroundToggle);
        f("_removeUndrawableAreaToggle", _removeUndrawableAreaToggle);
        f("_backgroundDropDown", _backgroundDropDown);
        f("_greenBackToggle", _greenBackToggle);
        f("_overwriteStageProgressDataInputField", _overwriteStageProgressDataInputField);
        f("_overwriteStageProgressDataButton", _overwriteStageProgressDataButton);
        f("_reloadButton", _reloadButton);
        f("_loadAdsStageToggle", _loadAdsStageToggle);
        f("_loadChallengeStageToggle", _loadChallengeStageToggle);
    }

    void Inject(Engine::DI::Container& container) override;
    void OverwriteStageProgressData();
    // A whole 32-bit decimal number, sign allowed; nothing for anything else.
    static std::optional<int> ParseInt32(std::string_view text);

    void Awake() override;

private:
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
    std::shared_ptr<SDM::IStageProgressController> _stageProgressController;
    Engine::Ref<Engine::InputField> _setStageIndexInputField;
    Engine::Ref<Engine::Dropdown> _selectSkinDropdown;
    Engine::Ref<Engine::Toggle> _hidePlayingUiToggle;
    Engine::Ref<Engine::Toggle> _overwriteBackgroundToggle;
    Engine::Ref<Engine::Toggle> _removeUndrawableAreaToggle;
    Engine::Ref<Engine::Dropdown> _backgroundDropDown;
    Engine::Ref<Engine::Toggle> _greenBackToggle;
    Engine::Ref<Engine::InputField> _overwriteStageProgressDataInputField;
    Engine::Ref<Engine::Button> _overwriteStageProgressDataButton;
    Engine::Ref<Engine::Button> _reloadButton;
    Engine::Ref<Engine::Toggle> _loadAdsStageToggle;
    Engine::Ref<Engine::Toggle> _loadChallengeStageToggle;
};

}  // namespace VCT::Presenter

namespace Hacking::Presenter {

// Opens the developer window. It hides its own object (the opening button) when created; developer
// builds call Open() from a key (F12).
class DebugWindowPresenter final : public Engine::Named<DebugWindowPresenter> {
public:
    static constexpr std::string_view TypeName = "DebugWindowPresenter";
    template <class F>
    void Fields(F& f) {
        f("_openWindowButton", _openWindowButton);
        f("_debugWindow", _debugWindow);
        f("_debugWindowParent", _debugWindowParent);
    }

    void Inject(Engine::DI::Container& container) override { _diContainer = &container; }
    // A new window under the parent, its components injected from the opener's container.
    Engine::GameObject* Open();

    void Awake() override;

private:
    Engine::DI::Container* _diContainer = nullptr;
    Engine::Ref<Engine::Button> _openWindowButton;
    Engine::TemplateRef _debugWindow;
    Engine::Ref<Engine::Transform> _debugWindowParent;
};

}  // namespace Hacking::Presenter
