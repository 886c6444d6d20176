#pragma once
// The player's coin balance, kept under the unprefixed integer "playerCoin" (0 when absent). Every
// change is written and saved before anyone hears of it, so a subscriber that shows the new balance
// never shows coins a kill at that moment would lose.
//
// The balance never leaves 0..INT_MAX: a negative amount is refused (with a log line) by both
// operations, adding past the top stops there, and a negative stored count loads as 0.
#include <memory>
#include <string_view>

#include "contracts/progression/IWallet.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/rx/ReactiveProperty.h"

namespace Core::Domain {

class WalletDomain final : public IWallet {
public:
    static constexpr std::string_view CoinPlayerPrefsKey = "playerCoin";

    using Deps = Engine::DI::Deps<Engine::PlayerPrefs, Engine::Log>;
    // Reads the balance once; from then on it lives in memory and in every save.
    WalletDomain(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Log> log);

    int Coin() const override { return _coin.Value(); }
    // The balance at once, then every changed balance.
    Engine::Rx::Observable<int> ObservableCoin() const override;
    // AddCoin(0) publishes nothing but still writes and saves.
    void AddCoin(int amount) override;
    // A balance exactly equal to the amount is enough.
    bool ConsumeCoin(int amount) override;

private:
    void Store(int coin);

    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Log> _log;
    Engine::Rx::ReactiveProperty<int> _coin;
};

}  // namespace Core::Domain
