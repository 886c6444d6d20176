#pragma once
// Cancellation for frame-loop tasks. A task waiting with a cancelled token is ended at the next Tick:
// its coroutine frames are destroyed without being resumed (locals are destroyed as usual), and no
// exception is thrown into it.
#include <memory>
#include <utility>

#include "engine/core/Lifetime.h"

namespace Engine::Tasks {

class CancellationToken {
public:
    // Never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    // Cancelled once the owner's lifetime has ended.
    static CancellationToken FromLifetime(LifetimeToken owner) {
        CancellationToken t;
        t._owner = std::move(owner);
        return t;
    }

    bool IsCancellationRequested() const { return (_flag && *_flag) || !_owner.IsAlive(); }
    bool CanBeCanceled() const { return _flag != nullptr || _owner.IsBound(); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<const bool> _flag;
    LifetimeToken _owner;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _flag(std::make_shared<bool>(false)) {}
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

    CancellationToken Token() const { return CancellationToken(_flag); }
    void Cancel() {
        if (_flag) *_flag = true;
    }
    bool IsCancellationRequested() const { return _flag && *_flag; }

private:
    std::shared_ptr<bool> _flag;
};

}  // namespace Engine::Tasks
