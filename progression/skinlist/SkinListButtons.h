#pragma once
// The skin list's buttons: one per skin kind, built six to a block by SkinListButtonInitializer; the
// random normal skin button; the page indicator of the normal list.
//
// The buttons are plain copies of their template (no injection): Initialize hands them the wardrobe
// and the purchase. They follow the wardrobe by themselves: the selection moves the selected frame,
// a gained skin releases its button.
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/gameplay/IVellumcrestScreen.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/progression/IWardrobe.h"
#include "contracts/services/IAdsController.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "progression/skinlist/AdsorptionScrollPresenter.h"

namespace VCT::Presenter {

class SkinButtonPresenterBase : public Engine::Component {
public:
    virtual void Initialize(Core::Domain::SkinKind kind, std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                            std::shared_ptr<Core::Domain::IBuyCharacter> buyCharacter);
    Core::Domain::SkinKind Kind() const { return _skinKind; }
    bool IsSelectedFrameShown() const;

protected:
    // The button's kind has just been gained.
    virtual void OnReleaseButton() = 0;
    virtual void OnClick() = 0;
    bool HasSkin() const { return _wardrobe && _wardrobe->HasSkin(_skinKind); }
    void SelectSkin() {
        if (_wardrobe) _wardrobe->SelectSkin(_skinKind);
    }
    template <class F>
    void BaseFields(F& f) {
        f("_selectedFrame", _selectedFrame);
        f("_characterImage", _characterImage);
        f("_selectSkinButton", _selectSkinButton);
    }

    Engine::Ref<Engine::Image> _selectedFrame;
    Engine::Ref<Engine::Image> _characterImage;
    Engine::Ref<Engine::Button> _selectSkinButton;
    Core::Domain::SkinKind _skinKind{};
    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
};

class NormalSkinButtonPresenter final : public Engine::Named<NormalSkinButtonPresenter, SkinButtonPresenterBase> {
public:
    static constexpr std::string_view TypeName = "NormalSkinButtonPresenter";
    template <class F>
    void Fields(F& f) {
        BaseFields(f);
    }
    void Initialize(Core::Domain::SkinKind kind, std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                    std::shared_ptr<Core::Domain::IBuyCharacter> buyCharacter) override;

protected:
    void OnReleaseButton() override;
    void OnClick() override { SelectSkin(); }
};

class SpecialSkinButtonPresenter final : public Engine::Named<SpecialSkinButtonPresenter, SkinButtonPresenterBase> {
public:
    static constexpr std::string_view TypeName = "SpecialSkinButtonPresenter";
    template <class F>
    void Fields(F& f) {
        BaseFields(f);
        f("_focusImage", _focusImage);
        f("_disableColor", _disableColor);
    }
    void Initialize(Core::Domain::SkinKind kind, std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                    std::shared_ptr<Core::Domain::IBuyCharacter> buyCharacter) override;

protected:
    void OnReleaseButton() override;
    void OnClick() override;

private:
    Engine::Ref<Engine::Image> _focusImage;
    Engine::Color _disableColor{0.35f, 0.35f, 0.35f, 1};
    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
};

class SkinListButtonInitializer final : public Engine::Named<SkinListButtonInitializer> {
public:
    static constexpr std::string_view TypeName = "SkinListButtonInitializer";
    static constexpr int ButtonsPerBlock = 6;
    static constexpr int ButtonsPerRow = 3;
    static constexpr float ButtonSpacing = 24;
    template <class F>
    void Fields(F& f) {
        f("_content", _content);
        f("_buttonBase", _buttonBase);
        f("_buttonBlockBase", _buttonBlockBase);
    }
    void Inject(Engine::DI::Container& container) override;
    // Builds the buttons once; later calls do nothing.
    void Initialize(const std::vector<Core::Domain::SkinKind>& kinds);
    const std::vector<SkinButtonPresenterBase*>& Buttons() const { return _buttons; }

private:
    Engine::Transform* InstantiateNewBlock();
    static void PlaceInBlock(Engine::GameObject& button, int slot);

    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
    Engine::Ref<Engine::Transform> _content;
    Engine::TemplateRef _buttonBase;
    Engine::TemplateRef _buttonBlockBase;
    bool _initialized = false;
    int _blocks = 0;
    std::vector<SkinButtonPresenterBase*> _buttons;
};

// Gone for the rest of the scene once every normal skin is owned: no ad watched for nothing. That is
// also checked again whenever a skin is gained here, so the last normal skin takes the button away.
class GetSkinWithRewardButtonPresenter final : public Engine::Named<GetSkinWithRewardButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "GetSkinWithRewardButtonPresenter";
    template <class F>
    void Fields(F& f) {
        f("_button", _button);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> _screen;
    std::shared_ptr<Core::Domain::IWardrobe> _wardrobe;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    Engine::Ref<Engine::Button> _button;
};

class ScrollPagerPresenter final : public Engine::Named<ScrollPagerPresenter> {
public:
    static constexpr std::string_view TypeName = "ScrollPagerPresenter";
    template <class F>
    void Fields(F& f) {
        f("_scroll", _scroll);
        f("_toggles", _toggles);
    }
    void Awake() override;

private:
    Engine::Ref<AdsorptionScrollPresenter> _scroll;
    std::vector<Engine::Ref<Engine::Toggle>> _toggles;
};

}  // namespace VCT::Presenter
