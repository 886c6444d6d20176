#pragma once
// Observable<T>: a copyable description of a stream. Every Subscribe runs the operator chain afresh,
// so each subscriber gets its own state (its own skip count, its own delay timers, its own replay).
// Delivery is synchronous and in subscription order; only Delay and DelayFrame hop to the frame loop.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "engine/tasks/Scheduler.h"

namespace Engine::Rx {

namespace Detail {

// Lets a stream of signals be subscribed with a callback that takes nothing.
template <class T, class F>
auto AdaptOnNext(F f) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        return f;
    } else {
        static_assert(std::is_invocable_v<F&>, "a subscriber callback takes the value, or nothing");
        return [f = std::move(f)](const T&) mutable { f(); };
    }
}

struct NoCompletion {
    void operator()() const {}
};

// An operator's observer: it passes on the subscription its chain ends in.
template <class T>
class ChainObserver : public Observer<T> {
public:
    const DisposeNode* Chain() const final { return _chain; }

protected:
    explicit ChainObserver(const DisposeNode* chain) : _chain(chain) {}
    bool Ended() const { return _chain && _chain->Disposed(); }

private:
    const DisposeNode* _chain;  // held by the sink at the end of the chain, which this observer holds
};

// The end of every chain: the user's callbacks behind the subscription's check.
template <class T, class NextFn, class DoneFn>
class SinkObserver final : public Observer<T> {
public:
    SinkObserver(std::shared_ptr<SubscriptionNode> subscription, NextFn onNext, DoneFn onCompleted)
        : _subscription(std::move(subscription)), _onNext(std::move(onNext)), _onCompleted(std::move(onCompleted)) {}
    void OnNext(const T& value) override {
        if (!_subscription->Disposed()) _onNext(value);
    }
    void OnCompleted() override {
        if (_subscription->Disposed()) return;
        _onCompleted();
        _subscription->Dispose();
    }
    const DisposeNode* Chain() const override { return _subscription.get(); }

private:
    std::shared_ptr<SubscriptionNode> _subscription;
    NextFn _onNext;
    DoneFn _onCompleted;
};

template <class T, class Pred>
class WhereObserver final : public ChainObserver<T> {
public:
    WhereObserver(ObserverPtr<T> down, Pred pred)
        : ChainObserver<T>(down->Chain()), _down(std::move(down)), _pred(std::move(pred)) {}
    void OnNext(const T& value) override {
        if (!this->Ended() && _pred(value)) _down->OnNext(value);
    }
    void OnCompleted() override { _down->OnCompleted(); }

private:
    ObserverPtr<T> _down;
    Pred _pred;
};

template <class T, class U, class F>
class SelectObserver final : public ChainObserver<T> {
public:
    SelectObserver(ObserverPtr<U> down, F f) : ChainObserver<T>(down->Chain()), _down(std::move(down)), _f(std::move(f)) {}
    void OnNext(const T& value) override {
        if (this->Ended()) return;
        U mapped = _f(value);
        _down->OnNext(mapped);
    }
    void OnCompleted() override { _down->OnCompleted(); }

private:
    ObserverPtr<U> _down;
    F _f;
};

template <class T>
class SkipObserver final : public ChainObserver<T> {
public:
    SkipObserver(ObserverPtr<T> down, int count)
        : ChainObserver<T>(down->Chain()), _down(std::move(down)), _remaining(count) {}
    void OnNext(const T& value) override {
        if (_remaining > 0) {
            --_remaining;
            return;
        }
        _down->OnNext(value);
    }
    void OnCompleted() override { _down->OnCompleted(); }

private:
    ObserverPtr<T> _down;
    int _remaining;
};

template <class T>
class FirstObserver final : public ChainObserver<T> {
public:
    explicit FirstObserver(ObserverPtr<T> down) : ChainObserver<T>(down->Chain()), _down(std::move(down)) {}
    void OnNext(const T& value) override {
        if (_done) return;
        _done = true;
        _down->OnNext(value);
        _down->OnCompleted();
    }
    void OnCompleted() override {
        if (_done) return;
        _done = true;
        _down->OnCompleted();
    }

private:
    ObserverPtr<T> _down;
    bool _done = false;
};

// Each value gets its own frame-loop timer, so values keep their order (and their interleaving with
// other delayed streams) and none is merged. A pending timer holds this observer, so values already
// on their way still arrive after the source is gone; Cancel drops them.
template <class T>
class DelayObserver final : public ChainObserver<T>, public std::enable_shared_from_this<DelayObserver<T>> {
public:
    struct Spec {
        double seconds = 0;
        TimeKind kind = TimeKind::Scaled;
        int frames = 0;  // > 0: count frames instead of time
    };
    DelayObserver(ObserverPtr<T> down, Tasks::Scheduler& scheduler, Spec spec)
        : ChainObserver<T>(down->Chain()), _down(std::move(down)), _scheduler(scheduler), _spec(spec) {}

    void OnNext(const T& value) override {
        if (_cancelled) return;
        ++_pending;
        auto deliver = [self = this->shared_from_this(), value] { self->Deliver(value); };
        if (_spec.frames > 0)
            _scheduler.AfterFrames(_spec.frames, std::move(deliver));
        else
            _scheduler.After(_spec.seconds, _spec.kind, std::move(deliver));
    }
    // Completion waits for the values still on their way.
    void OnCompleted() override {
        if (_cancelled || _completed) return;
        _completed = true;
        if (_pending == 0) _down->OnCompleted();
    }
    void Cancel() { _cancelled = true; }

private:
    void Deliver(const T& value) {
        --_pending;
        if (_cancelled) return;
        _down->OnNext(value);
        if (_completed && _pending == 0 && !_cancelled) _down->OnCompleted();
    }

    ObserverPtr<T> _down;
    Tasks::Scheduler& _scheduler;
    Spec _spec;
    int _pending = 0;
    bool _completed = false;
    bool _cancelled = false;
};

}  // namespace Detail

template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(ObserverPtr<T>)>;

    // A stream that never publishes.
    Observable() = default;

    // `subscribe` attaches one observer to the source and answers the handle that detaches it.
    template <class F>
    static Observable Create(F subscribe) {
        Observable o;
        o._source = std::make_shared<const SubscribeFunction>(std::move(subscribe));
        return o;
    }

    Disposable SubscribeObserver(ObserverPtr<T> observer) const {
        if (!_source) return {};
        return (*_source)(std::move(observer));
    }

    // onNext takes `const T&` (or nothing, handy for signal streams).
    template <class OnNext>
    Disposable Subscribe(OnNext onNext) const {
        return Subscribe(std::move(onNext), Detail::NoCompletion{});
    }
    template <class OnNext, class OnCompleted>
    Disposable Subscribe(OnNext onNext, OnCompleted onCompleted) const {
        auto subscription = std::make_shared<Detail::SubscriptionNode>();
        auto next = Detail::AdaptOnNext<T>(std::move(onNext));
        using Sink = Detail::SinkObserver<T, decltype(next), OnCompleted>;
        subscription->SetUpstream(
            SubscribeObserver(std::make_shared<Sink>(subscription, std::move(next), std::move(onCompleted))));
        return Disposable(subscription);
    }

    template <class Pred>
    Observable Where(Pred pred) const {
        return Create([source = *this, pred = std::move(pred)](ObserverPtr<T> down) {
            return source.SubscribeObserver(std::make_shared<Detail::WhereObserver<T, Pred>>(std::move(down), pred));
        });
    }

    template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F f) const {
        return Observable<U>::Create([source = *this, f = std::move(f)](ObserverPtr<U> down) {
            return source.SubscribeObserver(std::make_shared<Detail::SelectObserver<T, U, F>>(std::move(down), f));
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // The first value, then completion (which ends the subscription).
    Observable First() const {
        return Create([source = *this](ObserverPtr<T> down) {
            return source.SubscribeObserver(std::make_shared<Detail::FirstObserver<T>>(std::move(down)));
        });
    }

    Observable Skip(int count) const {
        return Create([source = *this, count](ObserverPtr<T> down) {
            return source.SubscribeObserver(std::make_shared<Detail::SkipObserver<T>>(std::move(down), count));
        });
    }

    // Every value on its own, `seconds` later on the given clock, delivered from the frame loop and never
    // in the frame it arose (even for 0). A scaled delay stands still while the time scale is 0.
    // Disposing the subscription drops the values still pending. The scheduler must outlive the stream.
    Observable Delay(double seconds, Tasks::Scheduler& scheduler, TimeKind kind = TimeKind::Scaled) const {
        return Delayed(scheduler, {seconds, kind, 0});
    }

    // Every value `frames` frames later (at least one).
    Observable DelayFrame(int frames, Tasks::Scheduler& scheduler) const {
        return Delayed(scheduler, {0, TimeKind::Scaled, frames < 1 ? 1 : frames});
    }

private:
    Observable Delayed(Tasks::Scheduler& scheduler, typename Detail::DelayObserver<T>::Spec spec) const {
        return Create([source = *this, s = &scheduler, spec](ObserverPtr<T> down) {
            auto delay = std::make_shared<Detail::DelayObserver<T>>(std::move(down), *s, spec);
            Disposable upstream = source.SubscribeObserver(delay);
            return Disposable::FromAction(
                [upstream = std::move(upstream), weak = std::weak_ptr<Detail::DelayObserver<T>>(delay)]() mutable {
                    if (auto d = weak.lock()) d->Cancel();
                    upstream.Dispose();
                });
        });
    }

    std::shared_ptr<const SubscribeFunction> _source;
};

}  // namespace Engine::Rx
