/*
 * Declares three components that do not call one another: what joins them is the game phase. A tap
 * on the title's button or on the close button goes to IVellumcrestScreen, and the window and both
 * buttons fade when their phase triggers report an enter or an exit. In each, Inject takes the
 * services, then Awake checks them and subscribes. References listed in Fields may be unset, in
 * which case the part they serve is left out.
 */
#pragma once
// The skin list window of the game scene, shown while the phase is SkinList: two tab pages (normal and
// special skins), built the first time the window shows; the title's button that opens it and the
// close button that leads back to the title.
#include <memory>
#include <string_view>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/progression/IWardrobe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/ui/Button.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"
#include "progression/skinlist/AdsorptionScrollPresenter.h"
#include "progression/skinlist/SkinListButtons.h"

namespace VCT::Presenter {

// Visibility has two layers: the canvas fade shows or hides the whole window with the phase, and
// the tab objects decide which list is in front inside it. Switching tabs leaves the fade alone.
class SkinListPresenter final : public Engine::Named<SkinListPresenter> {
public:
    static constexpr std::string_view TypeName = "SkinListPresenter";
    // Also the fade time of the title's button and the close button, which share one helper for
    // it.
    static constexpr float FadeSeconds = 0.5f;
    template <class F>
    void Fields(F& f) {
        // The key is the member's name exactly as spelled there; a reference missing from this
        // list is not passed to the visitor.
        f("_skinListTrigger", _skinListTrigger);
        f("_canvasFadePresenter", _canvasFadePresenter);
        f("_normalSkinListObject", _normalSkinListObject);
        f("_specialSkinListObject", _specialSkinListObject);
        f("_normalSkinButtonInitializer", _normalSkinButtonInitializer);
        f("_specialSkinButtonInitailizer", _specialSkinButtonInitailizer);
        f("_normalSkinScrollView", _normalSkinScrollView);
        f("_moveToNormalSkinListButton", _moveToNormalSkinListButton);
        f("_moveToSpecialSkinListButton", _moveToSpecialSkinListButton);
        f("_noticeIcon", _noticeIcon);
        f("_randomOpenButtonScaleEffect", _randomOpenButtonScaleEffect);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

    // Called on the phase trigger's enter, as Hide is on its exit. It reads _wardrobe and
    // _buyCharacter without a check, relying on the one in Awake.
    void Show();
    void Hide();
    void DisplayNormalSkins();
    void DisplaySpecialSkins();
    // True from the first Show on; Hide does not reset it.
    bool Initialized() const { return _initialized; }

private:
    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    Engine::Ref<GPM::GamePhaseTriggerBase> _skinListTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _canvasFadePresenter;
    Engine::Ref<Engine::GameObject> _normalSkinListObject, _specialSkinListObject;
    // One builder for each tab: the first gets the wardrobe's normal skins, the second its special
    // ones.
    Engine::Ref<SkinListButtonInitializer> _normalSkinButtonInitializer, _specialSkinButtonInitailizer;
    Engine::Ref<AdsorptionScrollPresenter> _normalSkinScrollView;
    Engine::Ref<Engine::Button> _moveToNormalSkinListButton, _moveToSpecialSkinListButton;
    Engine::Ref<Engine::GameObject> _noticeIcon;
    Engine::Ref<ScalingButtonEffectPresenter> _randomOpenButtonScaleEffect;
    bool _initialized = false;
};

// Follows the phase through a trigger reference of its own, with a fade separate from the
// window's.
class CloseSkinListButtonPresenter final : public Engine::Named<CloseSkinListButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "CloseSkinListButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_skinListTrigger", _skinListTrigger);
        f("_button", _button);
        f("_fadePresenter", _fadePresenter);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    Engine::Ref<GPM::GamePhaseTriggerBase> _skinListTrigger;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
};

// The title's button to the skin list, with a badge while the player can afford a special skin.
class SkinButtonPresenter final : public Engine::Named<SkinButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "SkinButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_waitStartTrigger", _waitStartTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_button", _button);
        f("_notificationIcon", _notificationIcon);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
    Engine::Ref<GPM::GamePhaseTriggerBase> _waitStartTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _notificationIcon;
};

}  // namespace VCT::Presenter
