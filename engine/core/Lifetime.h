#pragma once
// Lifetimes and weak handles. A scene object owns a Lifetime; everything that must not outlive it
// (tasks, subscriptions, tweens, other objects' fields) holds a LifetimeToken or an Engine::Ref.
#include <memory>
#include <type_traits>

namespace Engine {

class LifetimeToken {
public:
    // An unbound token belongs to nothing and is always alive.
    LifetimeToken() = default;
    explicit LifetimeToken(std::weak_ptr<const void> alive) : _alive(std::move(alive)), _bound(true) {}
    bool IsAlive() const { return !_bound || !_alive.expired(); }
    bool IsBound() const { return _bound; }

private:
    std::weak_ptr<const void> _alive;
    bool _bound = false;
};

class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<const char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    LifetimeToken Token() const { return LifetimeToken(_alive); }
    void End() { _alive.reset(); }
    bool Ended() const { return _alive == nullptr; }
    const std::shared_ptr<const char>& Raw() const { return _alive; }

private:
    std::shared_ptr<const char> _alive;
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
