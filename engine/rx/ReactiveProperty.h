#pragma once
// A value that publishes its changes. A new subscriber hears the current value at once, then every
// change; setting the value it already holds (operator==) publishes nothing.
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"

namespace Engine::Rx {

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _core(std::make_shared<Core>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _core->value; }

    void SetValue(T value) {
        if (_core->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto core = _core;  // a subscriber may destroy this property
        core->value = std::move(value);
        // A copy, so that a subscriber setting a new value does not change what the later ones hear.
        T published = core->value;
        core->list.Publish(published);
    }

    Observable<T> AsObservable() const {
        return Observable<T>::Create([weak = std::weak_ptr<Core>(_core)](ObserverPtr<T> observer) {
            auto core = weak.lock();
            if (!core) return Disposable{};
            std::shared_ptr<Detail::SubscriberList<T>> list(core, &core->list);
            Disposable subscription = Detail::SubscriberList<T>::Add(list, observer);
            T current = core->value;
            observer->OnNext(current);
            return subscription;
        });
    }

    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

    std::size_t ObserverCount() const { return _core->list.Count(); }

private:
    struct Core {
        explicit Core(T v) : value(std::move(v)) {}
        T value;
        Detail::SubscriberList<T> list;
    };
    std::shared_ptr<Core> _core;
};

}  // namespace Engine::Rx
