#pragma once
// The coin gift that follows a skin purchase: 300 coins the first time, then 300, 200 or 100 drawn
// one in ten at a time (five, three and two tens). The coins come two seconds after the chest opens
// and the skin list two seconds after that, both in game time.
#include <memory>
#include <string_view>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/progression/IBonusGift.h"
#include "contracts/progression/IWallet.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace VCT::Domain {

class BonusGiftDomain final : public IBonusGift {
public:
    static constexpr std::string_view GotFirstGiftFlagPrefsKey = "GotFirstGift";
    static constexpr int AddCoinDelayMilliseconds = 2000;
    static constexpr int BackToSkinListDelayMilliseconds = 2000;

    using Deps = Engine::DI::Deps<Core::Domain::IWallet, GPM::IGamePhaseController, Engine::PlayerPrefs,
                                  Engine::Random, Engine::Tasks::Scheduler>;
    BonusGiftDomain(std::shared_ptr<Core::Domain::IWallet> wallet,
                    std::shared_ptr<GPM::IGamePhaseController> gamePhaseController,
                    std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Random> random,
                    std::shared_ptr<Engine::Tasks::Scheduler> scheduler);

    // Draws, tells ObservableGetCoin, then pays and returns to the skin list on its own.
    void OpenBonusGift() override;
    Engine::Rx::Observable<BonusResult> ObservableGetCoin() const override { return _getCoinSubject.AsObservable(); }

    // The flag is written here, unsaved: the wallet's save two seconds later carries it.
    BonusResult Lottery();
    // A draw of 1..10: 1-5 Big, 6-8 Middle, 9-10 Small.
    static BonusResult ResultOfDraw(int draw);

private:
    // The wallet is the root's, so the coins are paid even if this scene went meanwhile; the phase
    // is set only while the scene's phase machine still exists.
    static Engine::Tasks::Task<> PlayOpenGiftEffect(std::shared_ptr<Core::Domain::IWallet> wallet,
                                                    std::weak_ptr<GPM::IGamePhaseController> phases, int coins);

    std::shared_ptr<Core::Domain::IWallet> _wallet;
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Random> _random;
    std::shared_ptr<Engine::Tasks::Scheduler> _scheduler;
    Engine::Rx::Subject<BonusResult> _getCoinSubject;
};

}  // namespace VCT::Domain
