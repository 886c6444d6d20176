#pragma once
// Buying a special skin with coins: the confirmation, the purchase and the phases around it.
#include <memory>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/progression/IBanker.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/progression/IWardrobe.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/di/Container.h"

namespace Core::Domain {

class BuyCharacterDomain final : public IBuyCharacter {
public:
    using Deps = Engine::DI::Deps<GPM::IGamePhaseController, IBanker, IWardrobe, ISendAnalyticsEvent>;
    BuyCharacterDomain(std::shared_ptr<GPM::IGamePhaseController> gamePhaseController, std::shared_ptr<IBanker> banker,
                       std::shared_ptr<IWardrobe> wardrobe, std::shared_ptr<ISendAnalyticsEvent> analyticsEvent);

    SkinKind TargetSkinKind() const override { return _targetSkinKind; }
    bool CanPurchaseSpecialSkin() const override;
    void OpenConfirmWindow(SkinKind skinKind) override;
    void BackToSkinList() override;
    void GetBonusGift() override;
    // The wallet and the wardrobe save before they tell anyone, so the coins and the skin are on
    // disk before the screens hear of the purchase.
    bool BuySkin() override;

private:
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    std::shared_ptr<IBanker> _banker;
    std::shared_ptr<IWardrobe> _wardrobe;
    std::shared_ptr<ISendAnalyticsEvent> _analyticsEvent;
    SkinKind _targetSkinKind{};
};

}  // namespace Core::Domain
