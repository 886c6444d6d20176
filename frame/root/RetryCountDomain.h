#pragma once
// Retries of the current stage. Kept by the root for the whole run, so it survives the game scene's
// reloads, and lost when the process ends.
#include "contracts/frame/IRetryCounter.h"

namespace Core::Domain {

class RetryCountDomain final : public IRetryCounter {
public:
    int RetryCount() const override { return _retryCount; }
    void ResetCount() override { _retryCount = 0; }
    void Increment() override { ++_retryCount; }

private:
    int _retryCount = 0;
};

}  // namespace Core::Domain
