#pragma once
// How many times the current stage has been retried.

namespace Core::Domain {

class IRetryCounter {
public:
    virtual ~IRetryCounter() = default;

    virtual int RetryCount() const = 0;
    virtual void ResetCount() = 0;
    virtual void Increment() = 0;
};

}  // namespace Core::Domain
