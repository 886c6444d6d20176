/*
 * Exercises the dependency injection container: binding, resolving, scopes, parent and child
 * lookup, eager start, release and error texts. Small classes name their constructor arguments in
 * a Deps list, and the container resolves those to build them. Several of them write to a shared
 * Journal when they are built, disposed or destroyed, so a test can compare whole sequences of
 * events. The fixture binds that Journal in a root container, and most tests add bindings to it or
 * to a child made from it.
 */
#include "engine/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace Core::Domain {
// Sits in a named namespace, outside the anonymous one, so that the error tests can expect the
// full name Core::Domain::IWallet.
class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Coin() const = 0;
};
}  // namespace Core::Domain

namespace {

using Engine::DI::Container;
using Engine::DI::Deps;
using Engine::DI::Id;
using Engine::DI::ResolveError;

// Records construction, Dispose() and destruction, in order, across every class below.
struct Journal {
    std::vector<std::string> lines;
};

class IA {
public:
    virtual ~IA() = default;
    virtual std::string Name() const = 0;
};
class IB {
public:
    virtual ~IB() = default;
    virtual int Value() const = 0;
};

// Held as a member by the classes whose lifetime is tested. Copying is disabled, so each "new"
// line belongs to exactly one "delete" line and no hidden copy can add extra ones.
class Recorded {
public:
    // The body uses the member _journal, because the parameter of similar name has been moved from
    // by then.
    Recorded(std::shared_ptr<Journal> journal, std::string name) : _journal(std::move(journal)), _name(std::move(name)) {
        _journal->lines.push_back("new " + _name);
    }
    // Owns a share of the journal, so this line can be written however late the object dies.
    ~Recorded() { _journal->lines.push_back("delete " + _name); }
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;
    // Only writes a line and releases nothing, which keeps "dispose" and "delete" apart in the
    // journal.
    void Dispose() { _journal->lines.push_back("dispose " + _name); }

private:
    std::shared_ptr<Journal> _journal;
    std::string _name;
};

// Implements both interfaces; the second base sits at a non-zero offset, so a bad cast shows.
class Both final : public IA, public IB {
public:
    using Deps = Engine::DI::Deps<Journal>;
    // Takes the Journal from the container, so Both can be built only where a Journal is bound. It
    // has no Dispose of its own and therefore logs just "new" and "delete".
    explicit Both(std::shared_ptr<Journal> journal) : _rec(std::move(journal), "Both") {}
    std::string Name() const override { return "both"; }
    int Value() const override { return 42; }

private:
    Recorded _rec;
};

class NamedA final : public IA {
public:
    // There is no Deps list, and the tests build it by hand. The name tells which binding
    // answered.
    explicit NamedA(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }

private:
    std::string _name;
};

// Has neither Deps nor a constructor to fill, so an empty container without a parent can build it.
class Plain {
public:
    int value = 7;
};

class Wallet final : public Core::Domain::IWallet {
public:
    int Coin() const override { return 10; }
};

class Banker {
public:
    using Deps = Engine::DI::Deps<Core::Domain::IWallet, Id<IA, "Normal">, Id<IA, "Special">>;
    // The order of the parameters must match Deps entry by entry. The two IA entries have the same
    // type, so swapping them would compile and only the names in the test would show it. In each
    // initialiser the outer name is the member and the inner one the parameter.
    Banker(std::shared_ptr<Core::Domain::IWallet> wallet, std::shared_ptr<IA> normal, std::shared_ptr<IA> special)
        : wallet(std::move(wallet)), normal(std::move(normal)), special(std::move(special)) {}
    std::shared_ptr<Core::Domain::IWallet> wallet;
    std::shared_ptr<IA> normal;
    std::shared_ptr<IA> special;
};

// Asks for the wallet with id "Normal", which no test binds, so building it fails even where a
// wallet without an id exists.
class NeedsWallet {
public:
    using Deps = Engine::DI::Deps<Id<Core::Domain::IWallet, "Normal">>;
    explicit NeedsWallet(std::shared_ptr<Core::Domain::IWallet> wallet) : wallet(std::move(wallet)) {}
    std::shared_ptr<Core::Domain::IWallet> wallet;
};

class Outer {
public:
    using Deps = Engine::DI::Deps<NeedsWallet>;
    // Drops its argument; it is there to put one more level between the request and the missing
    // wallet.
    explicit Outer(std::shared_ptr<NeedsWallet>) {}
};

// Services that log construction and release, for ordering tests.
template <int N>
class Service {
public:
    using Deps = Engine::DI::Deps<Journal>;
    // Each N is a type of its own and can be bound separately; Service<3> logs as "S3".
    explicit Service(std::shared_ptr<Journal> journal) : _rec(std::move(journal), "S" + std::to_string(N)) {}
    void Dispose() { _rec.Dispose(); }

private:
    Recorded _rec;
};

// S2 depends on S1, the way a presenter-facing service subscribes to a domain.
class Dependent {
public:
    using Deps = Engine::DI::Deps<Journal, Service<1>>;
    // The members are destroyed in reverse order of declaration, so _rec logs "delete Dependent"
    // before _first lets go of S1. Swapping the two could put S1's lines first.
    Dependent(std::shared_ptr<Journal> journal, std::shared_ptr<Service<1>> first)
        : _first(std::move(first)), _rec(std::move(journal), "Dependent") {}
    void Dispose() { _rec.Dispose(); }

private:
    std::shared_ptr<Service<1>> _first;
    Recorded _rec;
};

// A -> B -> C -> A.
class CycleB;
// Both forward declarations are needed because each Deps list names a class that is defined later;
// a shared_ptr parameter accepts an incomplete type.
class CycleC;
class CycleA {
public:
    using Deps = Engine::DI::Deps<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Deps = Engine::DI::Deps<CycleC>;
    explicit CycleB(std::shared_ptr<CycleC>) {}
};
class CycleC {
public:
    using Deps = Engine::DI::Deps<CycleA>;
    explicit CycleC(std::shared_ptr<CycleA>) {}
};

// GoogleTest makes a new fixture for each test, so journal and root start fresh every time.
class DiContainer : public ::testing::Test {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Shared rather than a plain member, because a child container is given a shared_ptr to its
    // parent and keeps it alive.
    std::shared_ptr<Container> root = std::make_shared<Container>();

    // A container built without root as its ancestor has no Journal, so it can only build classes
    // that do not ask for one.
    void SetUp() override { root->Bind<Journal>().FromInstance(journal); }
    // Compares whole lines, not prefixes.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal->lines.begin(), journal->lines.end(), line));
    }
};

// Gives the text of a ResolveError, or a marker text if nothing was thrown, so that a missing
// error shows up as a failed comparison. Any other exception passes through and fails the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ResolveError& error) {
        return error.what();
    }
    return "<no ResolveError>";
}

// --- sharing and scopes ---------------------------------------------------------------------------

TEST_F(DiContainer, InterfacesOfOneBindingShareOneInstance) {
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and the braced list could not be deduced.
    for (auto bind : {+[](Container& c) { c.Bind<IA, IB>().To<Both>().AsSingle(); },
                      +[](Container& c) { c.Bind<IA, IB>().To<Both>().AsCached(); },
                      +[](Container& c) { c.BindInterfacesTo<Both, IA, IB>(); }}) {
        // A new child for each pass keeps the three ways of binding from colliding, while the
        // Journal still comes from root.
        auto c = std::make_shared<Container>(root);
        bind(*c);
        auto a = c->Resolve<IA>();
        auto b = c->Resolve<IB>();
        // The IA and IB parts of one object lie at different addresses, so both are cast back to
        // Both before they are compared.
        EXPECT_EQ(dynamic_cast<Both*>(a.get()), dynamic_cast<Both*>(b.get()));
        EXPECT_EQ(b->Value(), 42);
        EXPECT_EQ(c->Resolve<IA>(), a);
    }
    // Three passes with three resolves each give only three objects, one per pass.
    EXPECT_EQ(Count("new Both"), 3);
}

TEST_F(DiContainer, AsSingleSharesTheClassAcrossStatementsAndAsCachedDoesNot) {
    auto single = std::make_shared<Container>(root);
    single->Bind<IA>().To<Both>().AsSingle();
    single->Bind<IB>().To<Both>().AsSingle();
    EXPECT_EQ(dynamic_cast<Both*>(single->Resolve<IA>().get()), dynamic_cast<Both*>(single->Resolve<IB>().get()));
    // Two statements name the same class, and AsSingle still builds it once.
    EXPECT_EQ(Count("new Both"), 1);

    auto cached = std::make_shared<Container>(root);
    cached->Bind<IA>().To<Both>().AsCached();
    cached->Bind<IB>().To<Both>().AsCached();
    EXPECT_NE(dynamic_cast<Both*>(cached->Resolve<IA>().get()), dynamic_cast<Both*>(cached->Resolve<IB>().get()));
    // One from the single container plus two from the cached one, where each statement keeps its
    // own instance.
    EXPECT_EQ(Count("new Both"), 3);
}

TEST_F(DiContainer, TransientBuildsEveryTimeAndSelfBindingNeedsNoTo) {
    root->Bind<Plain>().AsTransient();
    // Both results live until the end of the statement, so the second cannot be given the address
    // of the first.
    EXPECT_NE(root->Resolve<Plain>(), root->Resolve<Plain>());
    auto other = std::make_shared<Container>();
    // Without a scope call the binding shares its instance, as the equality below shows.
    other->Bind<Plain>();
    EXPECT_EQ(other->Resolve<Plain>(), other->Resolve<Plain>());
    EXPECT_EQ(other->Resolve<Plain>()->value, 7);
}

TEST_F(DiContainer, FromInstanceAndFromMethod) {
    auto given = std::make_shared<NamedA>("given");
    root->Bind<IA>().FromInstance(given);
    int calls = 0;
    // Captures a local by reference, so the method may run only while this test body does.
    root->Bind<IB>().FromMethod([&calls](Container& c) {
        ++calls;
        return c.Instantiate<Both>();  // the method sees the container
    });
    EXPECT_EQ(root->Resolve<IA>(), given);
    EXPECT_EQ(root->Resolve<IB>()->Value(), 42);
    root->Resolve<IB>();
    // Two resolves, one call: the result of the method is kept.
    EXPECT_EQ(calls, 1);
    // A null instance is refused when it is bound, not later when someone resolves it.
    EXPECT_THROW(root->Bind<Plain>().FromInstance(std::shared_ptr<Plain>()), ResolveError);
}

// --- identifiers ----------------------------------------------------------------------------------

TEST_F(DiContainer, IdsKeepBindingsOfOneInterfaceApart) {
    root->Bind<IA>().WithId("Normal").FromInstance(std::make_shared<NamedA>("normal"));
    root->Bind<IA>().WithId("Special").FromInstance(std::make_shared<NamedA>("special"));
    // The binding without an id is a third, separate one, not a default for the other two.
    root->Bind<IA>().FromInstance(std::make_shared<NamedA>("plain"));
    root->Bind<Core::Domain::IWallet>().To<Wallet>().AsSingle();

    EXPECT_EQ(root->Resolve<IA>("Normal")->Name(), "normal");
    EXPECT_EQ(root->Resolve<IA>("Special")->Name(), "special");
    EXPECT_EQ(root->Resolve<IA>()->Name(), "plain");
    // An unknown id gives null and does not fall back to the binding without an id.
    EXPECT_EQ(root->TryResolve<IA>("Other"), nullptr);

    auto banker = root->Instantiate<Banker>();  // Deps with Id entries, unbound class
    EXPECT_EQ(banker->wallet->Coin(), 10);
    EXPECT_EQ(banker->normal->Name(), "normal");
    EXPECT_EQ(banker->special->Name(), "special");
    EXPECT_NE(root->Instantiate<Banker>(), banker);  // the caller owns each one
}

// --- parents and children -------------------------------------------------------------------------

TEST_F(DiContainer, ChildFindsParentBindingsAndCanHideThem) {
    root->Bind<IA>().FromInstance(std::make_shared<NamedA>("root"));
    root->Bind<IB>().To<Both>().AsSingle();
    auto scene = std::make_shared<Container>(root);
    auto grandChild = std::make_shared<Container>(scene);
    scene->Bind<IA>().FromInstance(std::make_shared<NamedA>("scene"));

    // The nearest container wins: grandChild has no IA of its own and takes the one from scene,
    // while root is unaffected.
    EXPECT_EQ(scene->Resolve<IA>()->Name(), "scene");
    EXPECT_EQ(grandChild->Resolve<IA>()->Name(), "scene");
    EXPECT_EQ(root->Resolve<IA>()->Name(), "root");
    // The instance belongs to the container that holds the binding, so a request from two levels
    // down gives root's object.
    EXPECT_EQ(grandChild->Resolve<IB>(), root->Resolve<IB>());
    // HasBinding looks through the parents too; the binding is two levels up.
    EXPECT_TRUE(grandChild->HasBinding<IB>());
    EXPECT_FALSE(root->HasBinding<Plain>());
}

class UsesA {
public:
    using Deps = Engine::DI::Deps<IA>;
    explicit UsesA(std::shared_ptr<IA> a) : a(std::move(a)) {}
    std::shared_ptr<IA> a;
};

TEST_F(DiContainer, ParentServicesAreBuiltFromTheParentsBindings) {
    root->Bind<IA>().FromInstance(std::make_shared<NamedA>("root"));
    root->Bind<UsesA>().AsSingle();
    auto scene = std::make_shared<Container>(root);
    scene->Bind<IA>().FromInstance(std::make_shared<NamedA>("scene"));

    // UsesA is bound in root, so its IA is looked up from root even though scene was asked. A
    // service shared by several scenes must not hold an object of one of them.
    EXPECT_EQ(scene->Resolve<UsesA>()->a->Name(), "root");
    // Instantiate builds on behalf of the container it is called on, so here scene's own IA is
    // used.
    EXPECT_EQ(scene->Instantiate<UsesA>()->a->Name(), "scene");
}

TEST_F(DiContainer, ChildKeepsItsParentAliveAndFailsCleanlyAfterParentDisposal) {
    root->Bind<IA>().FromInstance(std::make_shared<NamedA>("root"));
    auto scene = std::make_shared<Container>(root);
    // Watches the parent without owning it, so the check below sees whether the child does.
    std::weak_ptr<Container> weakRoot = root;
    root.reset();
    ASSERT_FALSE(weakRoot.expired());
    EXPECT_EQ(scene->Resolve<IA>()->Name(), "root");

    // Disposal works on a container that is still referenced; the object lives on but no longer
    // resolves.
    weakRoot.lock()->Dispose();
    EXPECT_THAT(MessageOf([&] { scene->Resolve<IA>(); }), ::testing::HasSubstr("disposed"));
    // The scene still holds root, so lock() gives a valid pointer and the throw is about disposal,
    // not about null.
    EXPECT_THROW(std::make_shared<Container>(weakRoot.lock()), ResolveError);
}

// --- eager bindings -------------------------------------------------------------------------------

TEST_F(DiContainer, StartBuildsEagerBindingsInBindingOrderOnce) {
    // Bound in the order 3, 1, 2, 4 so that binding order and number order differ. S1 is not
    // marked NonLazy and must stay out of Start.
    root->Bind<Service<3>>().AsSingle().NonLazy();
    root->Bind<Service<1>>().AsCached();
    root->Bind<Service<2>>().NonLazy();
    root->Bind<Service<4>>().AsTransient().NonLazy();
    // NonLazy by itself builds nothing.
    EXPECT_TRUE(journal->lines.empty());

    root->Start();
    // The second call must add no lines, not even for the transient S4.
    root->Start();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"new S3", "new S2", "new S4"}));

    root->Resolve<Service<1>>();
    EXPECT_EQ(journal->lines.back(), "new S1");
    // A binding added after Start is picked up by the next Start, and the earlier ones are not
    // built again.
    root->Bind<Service<5>>().NonLazy();
    root->Start();
    EXPECT_EQ(journal->lines.back(), "new S5");
    EXPECT_EQ(Count("new S3"), 1);
}

// --- release ------------------------------------------------------------------------------------

TEST_F(DiContainer, DisposeReleasesInReverseCreationOrder) {
    auto scene = std::make_shared<Container>(root);
    // Bound before the S1 it depends on, so binding order cannot be mistaken for creation order.
    scene->Bind<Dependent>().AsCached();
    scene->Bind<Service<1>>().AsCached();
    scene->Bind<Service<2>>().AsCached();
    scene->Bind<Service<3>>().AsTransient();
    auto given = std::make_shared<Service<9>>(journal);
    scene->Bind<Service<9>>().FromInstance(given);

    scene->Resolve<Service<2>>();
    scene->Resolve<Dependent>();  // builds S1 first, then Dependent
    // Kept in a local so that S3 is alive during Dispose. The journal then shows that the
    // container leaves transient objects to their owner.
    auto transient = scene->Resolve<Service<3>>();
    scene->Resolve<Service<9>>();
    // Removes the "new" lines, so the comparison below covers release alone.
    journal->lines.clear();

    scene->Dispose();
    // Creation order was S2, S1, Dependent. Each object is disposed and deleted before the next
    // one is touched, so Dependent can still use S1 while it shuts down.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose Dependent", "delete Dependent", "dispose S1", "delete S1",
                                                        "dispose S2", "delete S2"}));
    EXPECT_EQ(given.use_count(), 1);  // released, never disposed by the container
    // A second Dispose must be harmless.
    scene->Dispose();
    EXPECT_THROW(scene->Resolve<Service<2>>(), ResolveError);
}

TEST_F(DiContainer, DestructorReleasesLikeDispose) {
    {
        // The closing brace destroys this container, and nothing calls Dispose by hand.
        Container byValue(root);
        byValue.Bind<Service<1>>().AsSingle();
        byValue.Bind<Dependent>().AsSingle().NonLazy();
        // Only Dependent is eager, but S1 is built first because Dependent needs it.
        byValue.Start();
    }
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"new S1", "new Dependent", "dispose Dependent",
                                                        "delete Dependent", "dispose S1", "delete S1"}));
}

// --- errors ---------------------------------------------------------------------------------------

TEST_F(DiContainer, MissingBindingNamesTheTypeIdAndWhatNeededIt) {
    struct Case {
        const char* name;
        std::function<void(Container&)> action;
        std::string expected;
    };
    // The messages are compared in full. The part after "while building" lists the classes from
    // the outermost request inwards, so Outer comes before NeedsWallet.
    const std::vector<Case> cases = {
        {"plain", [](Container& c) { c.Resolve<Core::Domain::IWallet>(); }, "No binding for Core::Domain::IWallet"},
        {"with id",
         [](Container& c) { c.Resolve<Core::Domain::IWallet>("Normal"); },
         "No binding for Core::Domain::IWallet with id \"Normal\""},
        {"as a dependency",
         [](Container& c) { c.Instantiate<NeedsWallet>(); },
         "No binding for Core::Domain::IWallet with id \"Normal\", while building (anonymous namespace)::NeedsWallet"},
        {"nested",
         [](Container& c) {
             // Outer is not bound and NeedsWallet is, so the failure happens inside a bound
             // dependency of an unbound class.
             c.Bind<NeedsWallet>().AsCached();
             c.Instantiate<Outer>();
         },
         "No binding for Core::Domain::IWallet with id \"Normal\", while building (anonymous namespace)::Outer -> "
         "(anonymous namespace)::NeedsWallet"},
    };
    for (const Case& test : cases) {
        // A new child per case, so the binding added by the nested case stays out of the others.
        auto scene = std::make_shared<Container>(root);
        EXPECT_EQ(MessageOf([&] { test.action(*scene); }), test.expected) << test.name;
    }
    auto scene = std::make_shared<Container>(root);
    // TryResolve turns the missing binding into null where Resolve would throw.
    EXPECT_EQ(scene->TryResolve<Core::Domain::IWallet>(), nullptr);
}

// The three classes use three different scopes, so the cycle has to be found whichever way an
// instance is kept.
TEST_F(DiContainer, CycleIsReportedWithItsTypesAndLeavesTheContainerUsable) {
    root->Bind<CycleA>().AsSingle();
    root->Bind<CycleB>().AsCached();
    root->Bind<CycleC>().AsTransient();
    root->Bind<Plain>();
    // The second attempt must fail with the same chain. If the first one left its classes marked
    // as under construction, the message would differ.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string message = MessageOf([&] { root->Resolve<CycleB>(); });
        EXPECT_THAT(message, ::testing::HasSubstr("cycle")) << message;
        // MatchesRegex has to match the whole text, hence the leading ".*". The chain starts and
        // ends with the class that was asked for.
        EXPECT_THAT(message, ::testing::MatchesRegex(".*CycleB -> .*CycleC -> .*CycleA -> .*CycleB")) << message;
    }
    EXPECT_EQ(root->Resolve<Plain>()->value, 7);
}

TEST_F(DiContainer, BindingMistakesAreReported) {
    root->Bind<IA>().FromInstance(std::make_shared<NamedA>("one"));
    root->Bind<IA>().FromInstance(std::make_shared<NamedA>("two"));
    // Duplicates are reported at the first resolve, even though Plain has nothing to do with IA.
    EXPECT_THAT(MessageOf([&] { root->Resolve<Plain>(); }), ::testing::HasSubstr("Duplicate binding for "));

    auto other = std::make_shared<Container>();
    // IB is abstract and the binding names no class, instance or method to make it from.
    other->Bind<IB>();
    EXPECT_THAT(MessageOf([&] { other->Resolve<IB>(); }), ::testing::HasSubstr("IB has nothing to build from"));

    auto sealed = std::make_shared<Container>();
    // The builder is kept past the first resolve. The binding is fixed from then on, so changing
    // its scope must throw.
    auto builder = sealed->Bind<Plain>();
    sealed->Resolve<Plain>();
    EXPECT_THROW(builder.AsTransient(), ResolveError);

    auto nullMethod = std::make_shared<Container>();
    // A method may return null only at run time, so this is found on Resolve and not when binding.
    // The typed null pointer gives the lambda its return type.
    nullMethod->Bind<IA>().FromMethod([](Container&) { return std::shared_ptr<NamedA>(); });
    EXPECT_THAT(MessageOf([&] { nullMethod->Resolve<IA>(); }), ::testing::HasSubstr("returned null for"));
}

// --- components -----------------------------------------------------------------------------------

TEST_F(DiContainer, ComponentInjectResolvesThroughTheSceneContainer) {
    // Stands in for a component: it is made outside the container and pulls what it needs through
    // Inject.
    struct Presenter {
        void Inject(Container& c) {
            wallet = c.Resolve<Core::Domain::IWallet>();
            // Uses TryResolve because this service is optional; with Resolve the missing binding
            // would throw.
            special = c.TryResolve<IA>("Special");
        }
        std::shared_ptr<Core::Domain::IWallet> wallet;
        std::shared_ptr<IA> special;
    };
    root->Bind<Core::Domain::IWallet>().To<Wallet>().AsSingle();
    auto scene = std::make_shared<Container>(root);
    Presenter presenter;
    presenter.Inject(*scene);
    // The scene has no wallet of its own, so the presenter gets the one instance that root shares.
    EXPECT_EQ(presenter.wallet, root->Resolve<Core::Domain::IWallet>());
    EXPECT_EQ(presenter.special, nullptr);
}

}  // namespace
