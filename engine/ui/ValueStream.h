#pragma once
// The stream of a control's value as bindings want it: the current value once at subscription,
// then every change published on `changes`. Nothing once the control is gone.
#include "engine/core/Lifetime.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Engine {

template <class T, class Owner, class Get>
Rx::Observable<T> CurrentThenChanges(const Owner& owner, const Rx::Subject<T>& changes, Get get) {
    Ref<const Owner> self(&owner);
    Rx::Observable<T> stream = changes.AsObservable();
    return Rx::Observable<T>::Create([self, stream, get](Rx::ObserverPtr<T> observer) -> Rx::Disposable {
        const Owner* o = self.Get();
        if (!o) return {};
        T current = get(*o);
        Rx::Disposable subscription = stream.SubscribeObserver(observer);
        observer->OnNext(current);
        return subscription;
    });
}

}  // namespace Engine
