/*
 * Draws a coin gift, announces the result at once and pays it later through a scheduled coroutine.
 * OpenBonusGift drives the whole path: Lottery picks the result, the subject tells the listeners,
 * and PlayOpenGiftEffect adds the coins and then changes the phase. The enum value of the result
 * is itself the number of coins.
 */
#include "progression/bonus/BonusGiftDomain.h"

#include "contracts/PhaseConversions.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/tasks/Tasks.h"

namespace VCT::Domain {

BonusGiftDomain::BonusGiftDomain(std::shared_ptr<Core::Domain::IWallet> wallet,
                                 std::shared_ptr<GPM::IGamePhaseController> gamePhaseController,
                                 std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Random> random,
                                 std::shared_ptr<Engine::Tasks::Scheduler> scheduler)
    : _wallet(std::move(wallet)),
      _gamePhaseController(std::move(gamePhaseController)),
      _prefs(std::move(prefs)),
      _random(std::move(random)),
      _scheduler(std::move(scheduler)) {}

BonusResult BonusGiftDomain::ResultOfDraw(int draw) {
    if (draw <= 5) return BonusResult::Big;
    if (draw <= 8) return BonusResult::Middle;
    return BonusResult::Small;
}

BonusResult BonusGiftDomain::Lottery() {
    // The flag is set before the result is returned, so the guaranteed Big is given once and later
    // calls reach the random draw.
    if (_prefs->GetInt(GotFirstGiftFlagPrefsKey, 0) == 0) {
        _prefs->SetInt(GotFirstGiftFlagPrefsKey, 1);
        return BonusResult::Big;
    }
    // The upper bound is exclusive, giving 1 to 10; a draw of 6, for example, becomes Middle.
    return ResultOfDraw(_random->Range(1, 11));
}

void BonusGiftDomain::OpenBonusGift() {
    const BonusResult result = Lottery();
    _getCoinSubject.OnNext(result);
    _scheduler->Run(PlayOpenGiftEffect(_wallet, _gamePhaseController, static_cast<int>(result)));
}

Engine::Tasks::Task<> BonusGiftDomain::PlayOpenGiftEffect(std::shared_ptr<Core::Domain::IWallet> wallet,
                                                          std::weak_ptr<GPM::IGamePhaseController> phases,
                                                          int coins) {
    // The coroutine is static and takes its pointers by value, so it does not touch this object
    // after a delay.
    co_await Engine::Tasks::DelayMs(AddCoinDelayMilliseconds, Engine::TimeKind::Scaled);
    wallet->AddCoin(coins);
    co_await Engine::Tasks::DelayMs(BackToSkinListDelayMilliseconds, Engine::TimeKind::Scaled);
    if (auto controller = phases.lock()) controller->SetPhase(Definition::VellumcrestGamePhase::SkinList);
}

}  // namespace VCT::Domain
