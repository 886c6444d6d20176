/*
 * Carries one skin choice from the confirmation to the purchase: OpenConfirmWindow stores the
 * kind, and BuySkin later spends coins on that stored kind and grants it through the wardrobe.
 * Moves between screens are requested as phase changes.
 */
#include "progression/purchase/BuyCharacterDomain.h"

#include <cctype>
#include <string>
#include <utility>

#include "contracts/frame/VellumcrestGamePhase.h"

namespace Core::Domain {

BuyCharacterDomain::BuyCharacterDomain(std::shared_ptr<GPM::IGamePhaseController> gamePhaseController,
                                       std::shared_ptr<IBanker> banker, std::shared_ptr<IWardrobe> wardrobe,
                                       std::shared_ptr<ISendAnalyticsEvent> analyticsEvent)
    : _gamePhaseController(std::move(gamePhaseController)), _banker(std::move(banker)), _wardrobe(std::move(wardrobe)),
      _analyticsEvent(std::move(analyticsEvent)) {}

bool BuyCharacterDomain::CanPurchaseSpecialSkin() const { return _banker->CanPurchaseSpecialSkin(); }

void BuyCharacterDomain::OpenConfirmWindow(SkinKind skinKind) {
    // Stored before the phase changes, because the confirmation screen reads TargetSkinKind when
    // it opens.
    _targetSkinKind = skinKind;
    _gamePhaseController->SetPhase(VCT::Definition::VellumcrestGamePhase::ConfirmBuyCharacter);
}

void BuyCharacterDomain::BackToSkinList() { _gamePhaseController->SetPhase(VCT::Definition::VellumcrestGamePhase::SkinList); }

void BuyCharacterDomain::GetBonusGift() { _gamePhaseController->SetPhase(VCT::Definition::VellumcrestGamePhase::BonusGift); }

bool BuyCharacterDomain::BuySkin() {
    if (!CanPurchaseSpecialSkin() || _wardrobe->HasSkin(_targetSkinKind)) return false;
    // A refused payment ends here, so neither the event nor the skin follows without the coins.
    if (!_banker->ConsumeCoinForBuySpecialSkin()) return false;
    std::string name(ToString(_targetSkinKind));
    // The unsigned cast matters: tolower is undefined for negative char values.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    _analyticsEvent->SendGetSpecialSkinWithCoin(name);
    _wardrobe->GetSkin(_targetSkinKind);
    return true;
}

}  // namespace Core::Domain
