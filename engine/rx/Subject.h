#pragma once
// A stream the owner pushes values into. Safe to destroy while subscriptions to it are alive: their
// Dispose becomes a no-op.
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"

namespace Engine::Rx {

template <class T>
class Subject {
public:
    Subject() : _list(std::make_shared<Detail::SubscriberList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    void OnNext(const T& value) {
        if (auto list = _list) list->Publish(value);  // a subscriber may destroy this Subject
    }
    // Ends every subscription; later values are ignored and later subscribers complete at once.
    void OnCompleted() {
        if (auto list = _list) list->Complete();
    }

    Observable<T> AsObservable() const {
        return Observable<T>::Create([weak = std::weak_ptr<Detail::SubscriberList<T>>(_list)](ObserverPtr<T> observer) {
            auto list = weak.lock();
            if (!list) return Disposable{};
            return Detail::SubscriberList<T>::Add(list, std::move(observer));
        });
    }

    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

    std::size_t ObserverCount() const { return _list ? _list->Count() : 0; }
    bool HasObservers() const { return ObserverCount() > 0; }

private:
    std::shared_ptr<Detail::SubscriberList<T>> _list;
};

}  // namespace Engine::Rx
