#pragma once
// The window that asks whether to buy a special skin: its picture, the price, and buy or back. When
// the coins fall short a disabled button stands where the buy button was. A purchase leads to the
// bonus gift 2.5 s later, while the coin counter rolls down.
#include <memory>
#include <string_view>

#include "contracts/progression/IBuyCharacter.h"
#include "engine/core/Named.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/phase/GamePhaseTriggerBase.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"

namespace VCT::Presenter {

class GetBuySkinConfirmWindowPresenter final : public Engine::Named<GetBuySkinConfirmWindowPresenter> {
public:
    static constexpr std::string_view TypeName = "GetBuySkinConfirmWindowPresenter";
    static constexpr std::string_view PriceText = "1000";
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float HideSeconds = 0.6f;
    static constexpr float GiftDelaySeconds = 2.5f;
    static constexpr float TurnDegreesPerFrame = 0.5f;

    template <class F>
    void Fields(F& f) {
        f("_confimBuySkinTrigger", _confimBuySkinTrigger);
        f("_fadePresenter", _fadePresenter);
        f("_characterParticleImage", _characterParticleImage);
        f("_priceText", _priceText);
        f("_buyButton", _buyButton);
        f("_disalbedButton", _disalbedButton);
        f("_backButton", _backButton);
        f("_characterImageObject", _characterImageObject);
        f("_characterIcon", _characterIcon);
        f("_buttonScaleEffect", _buttonScaleEffect);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void Update() override;

    bool Displaying() const { return _displaying; }
    bool CanPurchase() const { return _canPurchase; }

private:
    void Show();
    void Hide();
    void InitBuyButton();
    void BackToSkinList();
    void BuySkin();
    Engine::Tasks::Task<> GetBonusGift();

    std::shared_ptr<Core::Domain::IBuyCharacter> _buyCharacter;
    Engine::Ref<GPM::GamePhaseTriggerBase> _confimBuySkinTrigger;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::Transform> _characterParticleImage;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::GameObject> _disalbedButton;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::GameObject> _characterImageObject;
    // The skin's icon stands in the window's view of the skin until a live view covers it.
    Engine::Ref<Engine::Image> _characterIcon;
    Engine::Ref<ScalingButtonEffectPresenter> _buttonScaleEffect;
    bool _displaying = false;
    bool _canPurchase = false;
};

}  // namespace VCT::Presenter
