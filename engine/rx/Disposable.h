#pragma once
// Handles that end subscriptions. A Disposable ends what it holds when it is disposed or destroyed,
// so a subscription nobody keeps ends at once: keep it, AddTo a bag, or AddTo an owner.
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace Engine::Rx {

namespace Detail {

// Shared core of a Disposable. The teardown runs once, whoever asks first.
class DisposeNode {
public:
    virtual ~DisposeNode() = default;
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        OnDispose();
    }
    bool Disposed() const { return _disposed; }
    // Only subscriptions can end with an owner; other teardowns ignore it.
    virtual void BindOwner(const LifetimeToken&) {}

protected:
    virtual void OnDispose() = 0;

private:
    bool _disposed = false;
};

template <class F>
class ActionNode final : public DisposeNode {
public:
    explicit ActionNode(F action) : _action(std::move(action)) {}

private:
    void OnDispose() override {
        F action = std::move(_action);
        action();
    }
    F _action;
};

}  // namespace Detail

class CompositeDisposable;

class [[nodiscard]] Disposable {
public:
    // An empty handle: disposing it does nothing.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<Detail::DisposeNode> node) : _node(std::move(node)) {}
    template <class F>
        requires std::invocable<F&>
    static Disposable FromAction(F action) {
        return Disposable(std::make_shared<Detail::ActionNode<F>>(std::move(action)));
    }

    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    Disposable(Disposable&&) noexcept = default;
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _node = std::move(other._node);
        }
        return *this;
    }
    ~Disposable() { Dispose(); }

    void Dispose() {
        if (auto node = std::move(_node)) node->Dispose();
    }
    bool IsDisposed() const { return !_node || _node->Disposed(); }

    void AddTo(CompositeDisposable& bag) &&;
    // Hands the subscription over to its owner's lifetime: it ends when the owner ends (at once if the
    // owner has already gone), and its whole chain leaves the source then. A teardown that is not a
    // subscription is released without running.
    void AddTo(LifetimeToken owner) &&;

private:
    std::shared_ptr<Detail::DisposeNode> _node;
};

// A bag of subscriptions ended together, typically with the scene or component that made them.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    // Once the bag is disposed, whatever is added is disposed at once.
    void Add(Disposable item);
    // Disposes everything held and every later addition.
    void Dispose();
    // Disposes everything held; the bag stays usable.
    void Clear();
    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

namespace Detail {

// One subscription as its subscriber sees it: the upstream it holds and the owner it ends with. Every
// observer of its chain asks it before running a callback, so once it has ended nothing of the chain
// runs, even later in the emission that ended it.
class SubscriptionNode final : public DisposeNode,
                               public LifetimeHook,
                               public std::enable_shared_from_this<SubscriptionNode> {
public:
    // A source may end the subscription while it is being made (a replayed value completing it at once).
    void SetUpstream(Disposable upstream) {
        if (Disposed())
            upstream.Dispose();
        else
            _upstream = std::move(upstream);
    }
    void BindOwner(const LifetimeToken& owner) override {
        if (!Disposed() && !owner.Hook(*this)) Dispose();
    }

private:
    void OnDispose() override {
        Unhook();
        Disposable upstream = std::move(_upstream);
        upstream.Dispose();
    }
    void OnLifetimeEnded() override {
        auto self = shared_from_this();  // only the chain holds this node, and detaching frees the chain
        Dispose();
    }
    Disposable _upstream;
};

}  // namespace Detail

}  // namespace Engine::Rx
