#pragma once
// The player's coins.
#include "engine/Forward.h"

namespace Core::Domain {

class IWallet {
public:
    virtual ~IWallet() = default;

    virtual int Coin() const = 0;
    virtual Engine::Rx::Observable<int> ObservableCoin() const = 0;
    virtual void AddCoin(int amount) = 0;
    // False, and nothing spent, when the balance is too small.
    virtual bool ConsumeCoin(int amount) = 0;
};

}  // namespace Core::Domain
