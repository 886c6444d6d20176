#pragma once
// Lifetimes and weak handles. A scene object owns a Lifetime; everything that must not outlive it
// (tasks, subscriptions, tweens, other objects' fields) holds a LifetimeToken or an Engine::Ref.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

class Lifetime;
class LifetimeHook;

namespace LifetimeDetail {

// A link of an intrusive ring; a lone link is a ring of one. Unlinking needs neither the ring's head
// nor a search, so a hook can leave whatever ring it is on (even one moved elsewhere) in constant time.
class RingLink {
public:
    RingLink() = default;
    RingLink(const RingLink&) = delete;
    RingLink& operator=(const RingLink&) = delete;
    ~RingLink() { Unlink(); }

    bool Linked() const { return _next != this; }
    void Unlink() {
        _prev->_next = _next;
        _next->_prev = _prev;
        _prev = _next = this;
    }

protected:
    friend class Engine::LifetimeHook;
    friend class Engine::Lifetime;
    void LinkBefore(RingLink& at) {
        Unlink();
        _prev = at._prev;
        _next = &at;
        _prev->_next = this;
        at._prev = this;
    }
    // Moves every other link of `from`'s ring onto this lone link's ring.
    void TakeRing(RingLink& from) {
        if (!from.Linked()) return;
        _next = from._next;
        _prev = from._prev;
        _next->_prev = this;
        _prev->_next = this;
        from._prev = from._next = &from;
    }
    RingLink* _prev = this;
    RingLink* _next = this;
};

struct LifetimeState {
    RingLink hooks;  // the ring's head: every other link on it is a LifetimeHook
};

}  // namespace LifetimeDetail

// Something that must end with a lifetime (a subscription): told once, when the lifetime ends, unless it
// has unhooked itself (or been destroyed) first. Hooking and unhooking cost the same however many
// hooks a lifetime holds.
class LifetimeHook : private LifetimeDetail::RingLink {
public:
    LifetimeHook() = default;
    void Unhook() { Unlink(); }
    bool Hooked() const { return Linked(); }

protected:
    virtual ~LifetimeHook() = default;
    // Runs after the lifetime has ended: its tokens already read as gone.
    virtual void OnLifetimeEnded() = 0;

private:
    friend class LifetimeToken;
    friend class Lifetime;
};

class LifetimeToken {
public:
    // An unbound token belongs to nothing and is always alive.
    LifetimeToken() = default;
    bool IsAlive() const { return !_bound || !_state.expired(); }
    bool IsBound() const { return _bound; }

    // Hooks `hook` to the owner's end (moving it off any lifetime it was on). False when the owner has
    // already gone; an unbound token never ends, so it hooks nothing and answers true.
    bool Hook(LifetimeHook& hook) const {
        if (!_bound) return true;
        auto state = _state.lock();
        if (!state) return false;
        hook.LinkBefore(state->hooks);
        return true;
    }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::weak_ptr<LifetimeDetail::LifetimeState> state) : _state(std::move(state)), _bound(true) {}
    std::weak_ptr<LifetimeDetail::LifetimeState> _state;
    bool _bound = false;
};

class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<LifetimeDetail::LifetimeState>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }
    LifetimeToken Token() const { return LifetimeToken(_alive); }
    // Tokens read as gone from here on; then every hook still on this lifetime is told, in the order
    // they were hooked. A hook may unhook or destroy others, or the object holding this lifetime.
    void End() {
        if (!_alive) return;
        LifetimeDetail::RingLink pending;
        pending.TakeRing(_alive->hooks);
        _alive.reset();
        while (pending.Linked()) {
            auto* hook = static_cast<LifetimeHook*>(pending._next);
            hook->Unhook();
            hook->OnLifetimeEnded();
        }
    }
    bool Ended() const { return _alive == nullptr; }
    const std::shared_ptr<LifetimeDetail::LifetimeState>& Raw() const { return _alive; }

private:
    std::shared_ptr<LifetimeDetail::LifetimeState> _alive;
};

// Base of everything a Ref can point at (game objects, components).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _lifetime.End(); }
    LifetimeToken Lifetime() const { return _lifetime.Token(); }
    bool IsDestroyed() const { return _lifetime.Ended(); }

protected:
    // Called by the owner when the object is torn down, before its memory goes.
    void EndLifetime() { _lifetime.End(); }

private:
    template <class T> friend class Ref;
    Engine::Lifetime _lifetime;
};

// Weak handle to a scene object: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _ptr(p) {  // NOLINT: implicit on purpose, like assigning a reference in a scene
        if (p) _alive = static_cast<const Object*>(p)->_lifetime.Raw();
        if (_alive.expired()) _ptr = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : _ptr(o.Get()), _alive(o._alive) {}

    T* Get() const { return _alive.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _ptr = nullptr; _alive.reset(); }

    // Cast to a derived type; null when the object is not one.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    template <class U> friend class Ref;
    T* _ptr = nullptr;
    std::weak_ptr<const void> _alive;
};

}  // namespace Engine
