/*
 * Keeps the coin balance in a reactive value that is loaded once from the preferences. Both
 * operations check their amount first and then go through Store, the one place that writes a
 * changed balance.
 */
#include "progression/wallet/WalletDomain.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/rx/Observable.h"

namespace Core::Domain {

namespace {

int LoadCoin(const Engine::PlayerPrefs& prefs, Engine::Log& log) {
    const int stored = prefs.GetInt(WalletDomain::CoinPlayerPrefsKey, 0);
    // A negative count is replaced in memory only; the stored one stays until the next Store.
    if (stored >= 0) return stored;
    log.Warning("Wallet: the stored coin count " + std::to_string(stored) + " is negative; starting from 0");
    return 0;
}

}  // namespace

// _coin is declared last, so _prefs and _log are already set when LoadCoin reads through them.
WalletDomain::WalletDomain(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Log> log)
    : _prefs(std::move(prefs)), _log(std::move(log)), _coin(LoadCoin(*_prefs, *_log)) {}

Engine::Rx::Observable<int> WalletDomain::ObservableCoin() const { return _coin.AsObservable(); }

void WalletDomain::AddCoin(int amount) {
    if (amount < 0) {
        _log->Warning("Wallet: AddCoin(" + std::to_string(amount) + ") refused: a negative amount");
        return;
    }
    const int coin = Coin();
    // Comparing with the room left avoids a signed overflow in coin + amount. At 2147483600 the
    // room is 47, so AddCoin(100) stores 2147483647.
    const int room = std::numeric_limits<int>::max() - coin;
    Store(amount > room ? std::numeric_limits<int>::max() : coin + amount);
}

bool WalletDomain::ConsumeCoin(int amount) {
    if (amount < 0) {
        _log->Warning("Wallet: ConsumeCoin(" + std::to_string(amount) + ") refused: a negative amount");
        return false;
    }
    if (Coin() < amount) return false;
    Store(Coin() - amount);
    return true;
}

void WalletDomain::Store(int coin) {
    _prefs->SetInt(CoinPlayerPrefsKey, coin);
    _prefs->Save();
    _coin.SetValue(coin);
}

}  // namespace Core::Domain
