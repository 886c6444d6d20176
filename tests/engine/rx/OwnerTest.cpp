// Subscriptions that end with their owner: the whole chain leaves its source when the owner goes, and
// nothing of it runs afterwards, whatever operators it goes through.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "tests/support/FrameDriver.h"

using namespace Engine;
using Engine::Rx::Observable;
using Engine::Rx::Subject;
using Engine::Rx::Unit;

namespace {

// A scene's presenter: its lambdas capture `this`, as presenters' do. A lambda that still ran after
// the presenter is gone reads freed memory (ASan reports it) and counts a run in `runs`.
struct Presenter : Object {
    explicit Presenter(int& runsCounter) : runs(&runsCounter) {}
    bool Touch() {
        ++*runs;
        return true;
    }
    int* runs;
    std::vector<int> heard;
};

struct OperatorCase {
    std::string name;
    // The operator under test, after a filter of the presenter's; its own lambda (if it takes one)
    // belongs to the presenter too.
    std::function<Observable<int>(Observable<int>, Presenter&, Testing::FrameDriver&)> apply;
    // What the presenter hears of 1 and 2 (a chain that has not ended yet when its owner goes).
    std::vector<int> heardOfOneAndTwo;
};

const std::vector<OperatorCase>& Operators() {
    static const std::vector<OperatorCase> cases{
        {"Where", [](Observable<int> s, Presenter& p, auto&) { return s.Where([&p](int) { return p.Touch(); }); },
         {1, 2}},
        {"Select",
         [](Observable<int> s, Presenter& p, auto&) { return s.Select([&p](int v) { return p.Touch() ? v : 0; }); },
         {1, 2}},
        {"AsUnitObservable",
         [](Observable<int> s, Presenter& p, auto&) {
             return s.AsUnitObservable().Select([&p](Unit) { return p.Touch() ? 1 : 0; });
         },
         {1, 1}},
        // Waits for a value of 4 or more, so that it is still attached when its owner goes.
        {"First", [](Observable<int> s, Presenter&, auto&) { return s.Where([](int v) { return v >= 4; }).First(); }, {}},
        {"Skip", [](Observable<int> s, Presenter&, auto&) { return s.Skip(1); }, {2}},
        {"Delay", [](Observable<int> s, Presenter&, Testing::FrameDriver& f) { return s.Delay(0.05, f.scheduler); },
         {1, 2}},
        {"DelayFrame",
         [](Observable<int> s, Presenter&, Testing::FrameDriver& f) { return s.DelayFrame(2, f.scheduler); }, {1, 2}},
    };
    return cases;
}

// How the subscription ends: its owner destroyed, or its handle disposed.
enum class Ending { Owner, Handle };

class EachOperator : public ::testing::TestWithParam<std::tuple<OperatorCase, Ending>> {
protected:
    EachOperator() { kept = subject.Subscribe([this](int v) { keptHeard.push_back(v); }); }

    // filter -> operator under test -> map -> callback, every step the presenter's. `inCallback` runs
    // in the callback after it has recorded the value.
    void Listen(std::function<void()> inCallback = {}) {
        auto& [op, ending] = GetParam();
        Presenter& p = *presenter;
        Rx::Disposable sub = op.apply(subject.AsObservable().Where([&p](int) { return p.Touch(); }), p, f)
                                 .Select([&p](int v) { return p.Touch() ? v : 0; })
                                 .Subscribe([&p, inCallback](int v) {
                                     p.Touch();
                                     p.heard.push_back(v);
                                     if (inCallback) inCallback();
                                 });
        if (ending == Ending::Owner)
            std::move(sub).AddTo(p.Lifetime());
        else
            handle = std::move(sub);
    }
    void End() {
        if (std::get<Ending>(GetParam()) == Ending::Owner)
            presenter.reset();
        else
            handle.Dispose();
    }

    Testing::FrameDriver f;
    Subject<int> subject;  // outlives every scene
    Rx::Disposable kept;   // another subscriber that stays
    std::vector<int> keptHeard;
    int runs = 0;
    std::unique_ptr<Presenter> presenter = std::make_unique<Presenter>(runs);
    Rx::Disposable handle;
};

TEST_P(EachOperator, AfterTheEndNothingOfTheChainRunsAndTheSourceHoldsNothing) {
    Listen();
    subject.OnNext(1);
    subject.OnNext(2);
    f.Steps(5);
    ASSERT_EQ(presenter->heard, std::get<OperatorCase>(GetParam()).heardOfOneAndTwo);  // it works while it lasts
    subject.OnNext(3);                       // a delayed value is on its way at the end
    End();
    EXPECT_EQ(subject.ObserverCount(), 1u);  // at once, not at the next value
    const int runsAtEnd = runs;
    subject.OnNext(4);
    f.Steps(10);
    EXPECT_EQ(runs, runsAtEnd);
    EXPECT_EQ(subject.ObserverCount(), 1u);
    EXPECT_EQ(keptHeard, (std::vector<int>{1, 2, 3, 4}));
}

TEST_P(EachOperator, EndedFromInsideItsOwnCallbackHearsNothingMore) {
    int runsAtEnd = -1;
    Listen([&] {
        End();
        runsAtEnd = runs;
    });
    for (int v : {1, 2, 4}) subject.OnNext(v);
    f.Steps(5);
    subject.OnNext(5);
    f.Steps(10);
    ASSERT_NE(runsAtEnd, -1);  // the callback ran and ended its own subscription
    EXPECT_EQ(runs, runsAtEnd);
    EXPECT_EQ(subject.ObserverCount(), 1u);
    EXPECT_EQ(keptHeard, (std::vector<int>{1, 2, 4, 5}));  // the others still hear every value
}

INSTANTIATE_TEST_SUITE_P(Operators, EachOperator,
                         ::testing::Combine(::testing::ValuesIn(Operators()),
                                            ::testing::Values(Ending::Owner, Ending::Handle)),
                         [](const auto& info) {
                             return std::get<OperatorCase>(info.param).name +
                                    (std::get<Ending>(info.param) == Ending::Owner ? "_Owner" : "_Handle");
                         });

TEST(OwnerGoneDuringAnEmission, NoLaterStepOfItsChainsRuns) {
    // A filter that destroys its own presenter half-way through the chain: the map and the callback
    // after it must not run, nor the presenter's later subscription to the same value.
    Subject<int> subject;
    int runs = 0;
    auto presenter = std::make_unique<Presenter>(runs);
    Presenter& p = *presenter;
    int runsAtEnd = -1;
    subject.AsObservable()
        .Where([&](int) {
            presenter.reset();
            runsAtEnd = runs;
            return true;
        })
        .Select([&p](int v) { return p.Touch() ? v : 0; })
        .Subscribe([&p](int v) { p.heard.push_back(v); })
        .AddTo(p.Lifetime());
    subject.Subscribe([&p](int) { p.Touch(); }).AddTo(p.Lifetime());
    std::vector<int> others;
    auto other = subject.Subscribe([&](int v) { others.push_back(v); });
    subject.OnNext(1);
    EXPECT_EQ(runs, runsAtEnd);
    EXPECT_EQ(others, std::vector<int>{1});
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(OwnedSubscriptions, ScenesComingAndGoingLeaveLongLivedStreamsAsTheyWere) {
    // Long-lived streams that rarely publish (a wardrobe's gains, a phase): scenes subscribe and go
    // without a value between, and the streams must not pile up the gone scenes' chains.
    Testing::FrameDriver f;
    Subject<int> gains;
    Rx::ReactiveProperty<int> phase{0};
    auto keptGain = gains.Subscribe([](int) {});
    auto keptPhase = phase.Subscribe([](int) {});
    int runs = 0;
    for (int scene = 0; scene < 50; ++scene) {
        std::vector<std::unique_ptr<Presenter>> presenters;
        for (int i = 0; i < 4; ++i) {
            auto& p = *presenters.emplace_back(std::make_unique<Presenter>(runs));
            gains.AsObservable()
                .Where([&p](int) { return p.Touch(); })
                .DelayFrame(1, f.scheduler)
                .Subscribe([&p](int v) { p.heard.push_back(v); })
                .AddTo(p.Lifetime());
            gains.AsObservable().First().Subscribe([&p](int) { p.Touch(); }).AddTo(p.Lifetime());
            phase.AsObservable().Skip(1).Select([&p](int v) { return p.Touch() ? v : 0; }).Subscribe([](int) {})
                .AddTo(p.Lifetime());
        }
        EXPECT_EQ(gains.ObserverCount(), 9u);
        f.Step();
        presenters.clear();
        EXPECT_EQ(gains.ObserverCount(), 1u) << "scene " << scene;
        EXPECT_EQ(phase.ObserverCount(), 1u) << "scene " << scene;
    }
    gains.OnNext(1);
    phase.SetValue(1);
    f.Steps(3);
    EXPECT_EQ(runs, 0);
}

TEST(OwnedSubscriptions, ASubscriptionMadeWhileItsOwnerEndsEndsAtOnce) {
    // A teardown that subscribes again for the same owner while the owner is ending.
    Subject<int> subject;
    int heard = 0;
    auto owner = std::make_unique<Lifetime>();
    LifetimeToken token = owner->Token();
    Observable<int>::Create([&](Rx::ObserverPtr<int> observer) {
        Rx::Disposable inner = subject.AsObservable().SubscribeObserver(std::move(observer));
        return Rx::Disposable::FromAction([&, inner = std::move(inner)]() mutable {
            inner.Dispose();
            subject.Subscribe([&](int) { ++heard; }).AddTo(token);
        });
    })
        .Subscribe([&](int) { ++heard; })
        .AddTo(token);
    EXPECT_EQ(subject.ObserverCount(), 1u);
    owner.reset();
    EXPECT_EQ(subject.ObserverCount(), 0u);
    subject.OnNext(1);
    EXPECT_EQ(heard, 0);
}

}  // namespace
