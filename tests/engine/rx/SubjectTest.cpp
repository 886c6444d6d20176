/*
 * Checks who hears a value when subscriptions come and go, above all while a delivery is under
 * way. OnNext calls the subscribers before it returns, so the records can be compared straight
 * after it. Subscribe yields a Disposable that owns the subscription; a CompositeDisposable or a
 * Lifetime token can take over the decision when it ends. ObserverCount shows whether ended
 * subscriptions have really left the subject.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"

using namespace Engine;
using Engine::Rx::Disposable;
using Engine::Rx::Subject;

namespace {

TEST(Subject, DeliversSynchronouslyInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> heard;
    auto a = subject.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    auto c = subject.Subscribe([&](int v) { heard.push_back("c" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1"}));
    b.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Subject, SubscriberAddedDuringDeliveryHearsOnlyLaterValues) {
    Subject<int> subject;
    std::vector<int> late;
    // Lives outside the callback, because a handle local to it would end the new subscription as
    // soon as the callback returned.
    Disposable lateSub;
    auto first = subject.Subscribe([&](int v) {
        // The new subscriber joins while 1 is being delivered and must not be handed that value.
        // The test on v keeps the second delivery from subscribing again.
        if (v == 1) lateSub = subject.Subscribe([&](int w) { late.push_back(w); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST(Subject, SubscriberDisposedDuringDeliveryHearsNothingMore) {
    Subject<int> subject;
    std::vector<std::string> heard;
    // Declared before the subscriptions so that the callbacks can refer to handles that are
    // assigned later.
    Disposable b, self;
    auto a = subject.Subscribe([&](int v) {
        heard.push_back("a" + std::to_string(v));
        // b stands behind a in the same delivery and so never hears 1. On the second value this is
        // a repeated Dispose, which does nothing.
        b.Dispose();
    });
    b = subject.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    self = subject.Subscribe([&](int v) {
        heard.push_back("self" + std::to_string(v));
        self.Dispose();  // frees nothing it is still running in
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "self1", "a2"}));
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(Subject, MayBeDestroyedWhileSubscriptionsLive) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> heard;
    auto kept = subject->Subscribe([&](int v) { heard.push_back(v); });
    // A subscriber that destroys the subject mid-delivery: the rest of the delivery still completes.
    auto killer = subject->Subscribe([&](int) { subject.reset(); });
    auto after = subject->Subscribe([&](int v) { heard.push_back(v * 10); });
    // The reset happens while this call is still running on the subject, so delivery must not
    // depend on the subject object staying alive: the last subscriber still gets its 1 and records
    // 10.
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    kept.Dispose();  // the source is gone: a no-op
    EXPECT_TRUE(kept.IsDisposed());
}

TEST(Subject, CompletionEndsEverySubscription) {
    Subject<int> subject;
    int values = 0, completions = 0;
    auto sub = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    subject.OnNext(1);
    subject.OnCompleted();
    // A value raised after completion is dropped, so the count stays at 1.
    subject.OnNext(2);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sub.IsDisposed());
    // A subscriber that comes after completion is told of it at once and is not kept.
    auto late = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Disposable, EndsItsSubscriptionWhenDroppedDisposedOrReplaced) {
    Subject<int> subject;
    int heard = 0;
    { auto dropped = subject.Subscribe([&](int) { ++heard; }); }
    auto disposed = subject.Subscribe([&](int) { ++heard; });
    disposed.Dispose();
    disposed.Dispose();  // harmless
    auto replaced = subject.Subscribe([&](int) { ++heard; });
    // Assigning over a live handle ends the subscription it held. The sum tells them apart: each
    // ended one that still listened would add 1 to the 100.
    replaced = subject.Subscribe([&](int) { heard += 100; });
    Disposable empty;
    empty.Dispose();
    subject.OnNext(0);
    EXPECT_EQ(heard, 100);
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(CompositeDisposable, DisposesEverythingAddedAndEverythingAddedLater) {
    Subject<int> subject;
    int heard = 0;
    Rx::CompositeDisposable bag;
    subject.Subscribe([&](int) { ++heard; }).AddTo(bag);
    subject.Subscribe([&](int) { ++heard; }).AddTo(bag);
    // Clear ends the two subscriptions but leaves the bag open, whereas Dispose further down
    // closes it for good.
    bag.Clear();
    subject.OnNext(0);
    EXPECT_EQ(heard, 0);
    subject.Subscribe([&](int) { ++heard; }).AddTo(bag);  // still usable after Clear
    subject.OnNext(0);
    EXPECT_EQ(heard, 1);
    bag.Dispose();
    subject.Subscribe([&](int) { ++heard; }).AddTo(bag);  // disposed at once
    subject.OnNext(0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Disposable, AddToOwnerEndsTheSubscriptionWithTheOwner) {
    Subject<int> subject;
    std::vector<int> heard;
    Lifetime owner;
    subject.Subscribe([&](int v) { heard.push_back(v); }).AddTo(owner.Token());
    subject.OnNext(1);
    owner.End();
    subject.OnNext(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(subject.ObserverCount(), 0u);  // dropped at the first delivery after the owner went

    Lifetime dead;
    dead.End();
    // With an owner that has already ended, AddTo ends the subscription itself; unlike above, no
    // delivery is needed to remove it.
    subject.Subscribe([&](int v) { heard.push_back(v); }).AddTo(dead.Token());
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

}  // namespace
