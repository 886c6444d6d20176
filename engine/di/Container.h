#pragma once
// Dependency-injection container: installers bind interfaces to classes, the container builds them
// on demand from the constructor dependencies each class states once.
//
//   container.Bind<IWallet>().To<WalletDomain>().AsSingle();
//   container.Bind<IA, IB>().To<Both>().AsCached().NonLazy();
//   container.Bind<IPrefab>().WithId("CharacterPrefab").FromInstance(prefab);
//   auto wallet = container.Resolve<IWallet>();
//
// A class states its collaborators with `using Deps = Engine::DI::Deps<IWallet, Id<IPrefab, "Normal">>;`
// and a constructor taking one std::shared_ptr per entry, in that order; a class without Deps is
// default-constructed.
//
// Ownership: a child container is made with `std::make_shared<Container>(parent)` and keeps its
// parent alive, so a child can never reach a freed parent. A disposed container (or a child whose
// parent was disposed) throws ResolveError on every resolve instead of handing out stale services.
// Make a container with std::make_shared when it is to have children; a root with none may live by value.
//
// Lookup: the container's own bindings first, then its parent's, and so on; a child's binding hides
// a parent's for the same interface and id. A binding's class is always built by the container that
// holds the binding, from that container's view: a root service never sees scene bindings.
//
// Scopes (no scope given means AsCached):
//   AsSingle    one instance per class per container: every AsSingle binding of the same class built
//               by its constructor (To<C> or bind-to-self) shares it, across binding statements.
//   AsCached    one instance per binding statement, shared by that statement's interfaces.
//   AsTransient a new instance on every resolve, owned by the caller alone.
// FromInstance ignores the scope: the given object is the instance. FromMethod is called once per
// AsSingle/AsCached binding, or on every resolve for AsTransient.
//
// Start() builds the NonLazy bindings in binding order; calling it again builds only NonLazy bindings
// added since. It does not start parents or children.
//
// Dispose() (and the destructor) releases what the container built in reverse order of creation, so
// a service is let go before the services it was built from. A built class with a `void Dispose()`
// method has it called just before its release (never for FromInstance objects or transients).
// Dispose() must not throw.
//
// Errors: a missing binding, a dependency cycle, a duplicate binding (same interface and id in one
// container) or a binding with nothing to build from throws ResolveError with readable type names.
// Binding mistakes surface at the first Resolve/Start after them, when the container indexes its bindings.
//
// Single-threaded, like the rest of the frame loop.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::DI {

class Container;

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Readable name of a type ("Core::Domain::IWallet").
std::string DemangledName(const std::type_info& type);

// A string literal usable as a template argument: Id<IPrefab, "CharacterPrefab">.
template <std::size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) {  // NOLINT: implicit so that a literal is accepted
        for (std::size_t i = 0; i < N; ++i) value[i] = text[i];
    }
    constexpr std::string_view View() const { return {value, N - 1}; }
};

// A dependency on the binding of T with an identifier.
template <class T, FixedString Name>
struct Id {
    using Type = T;
    static constexpr std::string_view Value() { return Name.View(); }
};

// The constructor dependencies of a class, in constructor order.
template <class... Ts>
struct Deps {};

namespace detail {

using TypeKey = const void*;

// One constant address per type: a hash key with no string work on the hot path.
template <class T>
struct TypeTag {
    static constexpr char value = 0;
};
template <class T>
constexpr TypeKey KeyOf() {
    return &TypeTag<std::remove_cv_t<T>>::value;
}

template <class D>
struct DepTraits {
    using Type = D;
    static constexpr std::string_view Value() { return {}; }
};
template <class T, FixedString Name>
struct DepTraits<Id<T, Name>> {
    using Type = T;
    static constexpr std::string_view Value() { return Name.View(); }
};

template <class T>
struct IsDeps : std::false_type {};
template <class... Ts>
struct IsDeps<Deps<Ts...>> : std::true_type {};

using Factory = std::function<std::shared_ptr<void>(Container&)>;
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);
using Disposer = void (*)(void*);

// The built object of an AsSingle/AsCached binding (or the given one of FromInstance).
struct Slot {
    std::shared_ptr<void> instance;  // points at the concrete class
};

enum class Provider { None, Constructor, Method, Instance };
enum class Scope { Single, Cached, Transient };

struct Binding;

struct Contract {
    TypeKey key = nullptr;
    const std::type_info* type = nullptr;
    Binding* binding = nullptr;
    Caster cast = nullptr;
    std::shared_ptr<void> cached;  // points at the interface; set once the instance is built
};

struct Binding {
    Container* owner = nullptr;
    std::vector<Contract> contracts;
    std::string id;
    Provider provider = Provider::None;
    Scope scope = Scope::Cached;
    bool nonLazy = false;
    bool eagerDone = false;
    bool sealed = false;  // indexed: edits after this would change what callers already hold
    TypeKey concreteKey = nullptr;
    const std::type_info* concreteType = nullptr;
    Factory factory;
    Disposer disposer = nullptr;
    std::shared_ptr<void> given;  // FromInstance
    Slot* slot = nullptr;
};

template <class C, class I>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& concrete) {
    return std::shared_ptr<void>(concrete, static_cast<I*>(static_cast<C*>(concrete.get())));
}

template <class C>
Disposer DisposerOf() {
    if constexpr (requires(C& c) { c.Dispose(); })
        return [](void* p) { static_cast<C*>(p)->Dispose(); };
    else
        return nullptr;
}

template <class T, class D>
struct DepsConstructible : std::false_type {};
template <class T, class... Ds>
struct DepsConstructible<T, Deps<Ds...>>
    : std::bool_constant<std::is_constructible_v<T, std::shared_ptr<typename DepTraits<Ds>::Type>...>> {};

// Whether the container can build T by itself (from its Deps, or by default construction).
template <class T>
constexpr bool Buildable() {
    if constexpr (std::is_abstract_v<T>)
        return false;
    else if constexpr (requires { typename T::Deps; })
        return DepsConstructible<T, typename T::Deps>::value;
    else
        return std::is_default_constructible_v<T>;
}

template <class T>
std::shared_ptr<T> Make(Container& c);

}  // namespace detail

template <class... Is>
class BindBuilder {
    static_assert(sizeof...(Is) > 0, "Bind needs at least one type");

public:
    BindBuilder(Container& container, detail::Binding& binding) : _container(&container), _binding(&binding) {}

    // Built by C's constructor from C's Deps.
    template <class C>
    BindBuilder& To();
    // The given object is the instance for every interface.
    template <class C>
    BindBuilder& FromInstance(std::shared_ptr<C> instance);
    // method(Container&) returns a std::shared_ptr to an object implementing every interface.
    template <class F>
    BindBuilder& FromMethod(F method);

    BindBuilder& AsSingle() { return SetScope(detail::Scope::Single); }
    BindBuilder& AsCached() { return SetScope(detail::Scope::Cached); }
    BindBuilder& AsTransient() { return SetScope(detail::Scope::Transient); }
    BindBuilder& WithId(std::string id) {
        Edit().id = std::move(id);
        return *this;
    }
    BindBuilder& NonLazy() {
        Edit().nonLazy = true;
        return *this;
    }

private:
    detail::Binding& Edit();
    BindBuilder& SetScope(detail::Scope scope) {
        Edit().scope = scope;
        return *this;
    }
    template <class C>
    void SetConcrete(detail::Provider provider);

    Container* _container;
    detail::Binding* _binding;
};

class Container {
public:
    // A root container, or a child of `parent` that looks there for what it does not bind itself.
    explicit Container(std::shared_ptr<Container> parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds one or several interfaces (or a class to itself) to one implementation.
    template <class... Is>
    BindBuilder<Is...> Bind();
    // Shorthand for Bind<Is...>().To<C>().
    template <class C, class... Is>
    BindBuilder<Is...> BindInterfacesTo() {
        auto builder = Bind<Is...>();
        builder.template To<C>();
        return builder;
    }

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        detail::Contract* contract = Find(detail::KeyOf<T>(), id);
        if (!contract) ThrowMissing(typeid(T), id);
        return As<T>(contract);
    }
    // Null when nothing binds T (with that id); a bound T that fails to build still throws.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        detail::Contract* contract = Find(detail::KeyOf<T>(), id);
        return contract ? As<T>(contract) : nullptr;
    }
    template <class T>
    bool HasBinding(std::string_view id = {}) {
        return Find(detail::KeyOf<T>(), id) != nullptr;
    }

    // Builds an unbound class from its Deps through this container; the caller owns it.
    template <class T>
    std::shared_ptr<T> Instantiate() {
        BuildFrame frame(*this, detail::KeyOf<T>(), typeid(T));
        return detail::Make<T>(*this);
    }

    void Start();
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    const std::shared_ptr<Container>& Parent() const { return _parent; }

private:
    template <class...>
    friend class BindBuilder;

    struct Frame {
        const void* token;
        const std::type_info* type;
    };
    // Marks a build in progress so that a cycle is reported instead of recursing forever.
    class BuildFrame {
    public:
        BuildFrame(Container& container, const void* token, const std::type_info& type);
        ~BuildFrame();
        BuildFrame(const BuildFrame&) = delete;
        BuildFrame& operator=(const BuildFrame&) = delete;

    private:
        std::vector<Frame>& _stack;
    };
    struct IndexEntry {
        std::string id;
        detail::Contract* contract;
    };
    struct Created {
        std::shared_ptr<void> instance;
        detail::Disposer disposer;
    };

    template <class T>
    std::shared_ptr<T> As(detail::Contract* contract) {
        if (contract->cached)
            return std::shared_ptr<T>(contract->cached, static_cast<T*>(contract->cached.get()));
        return std::static_pointer_cast<T>(contract->binding->owner->Provide(*contract));
    }

    detail::Binding& AddBinding();
    detail::Contract* Find(detail::TypeKey key, std::string_view id);
    [[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view id) const;
    void CheckUsable() const;
    void Reindex();
    void Seal(detail::Binding& binding);
    std::shared_ptr<void> Provide(detail::Contract& contract);
    std::shared_ptr<void> BuildConcrete(detail::Binding& binding, const void* token);
    std::string Chain() const;

    std::shared_ptr<Container> _parent;
    std::shared_ptr<std::vector<Frame>> _building;  // shared down the tree: a chain crosses containers
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::vector<std::unique_ptr<detail::Slot>> _slots;
    std::unordered_map<detail::TypeKey, detail::Slot*> _singleSlots;
    std::unordered_map<detail::TypeKey, std::vector<IndexEntry>> _index;
    std::vector<Created> _created;
    bool _dirty = false;
    bool _disposed = false;
};

// --- templates -----------------------------------------------------------------------------------

namespace detail {

template <class T, class... Ds>
std::shared_ptr<T> MakeFromDeps(Container& c, Deps<Ds...>) {
    static_assert(std::is_constructible_v<T, std::shared_ptr<typename DepTraits<Ds>::Type>...>,
                  "the constructor must take one std::shared_ptr per Deps entry, in order");
    // Braces resolve left to right, so dependencies are built (and later released) in a known order.
    std::tuple<std::shared_ptr<typename DepTraits<Ds>::Type>...> deps{
        c.Resolve<typename DepTraits<Ds>::Type>(DepTraits<Ds>::Value())...};
    return std::apply([](auto&&... d) { return std::make_shared<T>(std::move(d)...); }, std::move(deps));
}

template <class T>
std::shared_ptr<T> Make(Container& c) {
    static_assert(!std::is_abstract_v<T>, "an interface cannot be built: bind it To<> a class");
    if constexpr (requires { typename T::Deps; }) {
        static_assert(IsDeps<typename T::Deps>::value, "T::Deps must be an Engine::DI::Deps<...>");
        return MakeFromDeps<T>(c, typename T::Deps{});
    } else {
        static_assert(std::is_default_constructible_v<T>, "a class without Deps must be default-constructible");
        (void)c;
        return std::make_shared<T>();
    }
}

}  // namespace detail

template <class... Is>
BindBuilder<Is...> Container::Bind() {
    detail::Binding& binding = AddBinding();
    binding.contracts.reserve(sizeof...(Is));
    (binding.contracts.push_back(detail::Contract{detail::KeyOf<Is>(), &typeid(Is), &binding, nullptr, nullptr}), ...);
    BindBuilder<Is...> builder(*this, binding);
    // Binding a buildable class to itself needs no To<>.
    if constexpr (sizeof...(Is) == 1 && (detail::Buildable<Is>() && ...)) builder.template To<Is...>();
    return builder;
}

template <class... Is>
detail::Binding& BindBuilder<Is...>::Edit() {
    _container->CheckUsable();
    if (_binding->sealed)
        throw ResolveError("Binding for " + DemangledName(*_binding->contracts.front().type) +
                           " changed after the container started using it");
    _container->_dirty = true;
    return *_binding;
}

template <class... Is>
template <class C>
void BindBuilder<Is...>::SetConcrete(detail::Provider provider) {
    static_assert((std::is_convertible_v<C*, Is*> && ...), "the class must implement every bound interface");
    detail::Binding& b = Edit();
    b.provider = provider;
    b.concreteKey = detail::KeyOf<C>();
    b.concreteType = &typeid(C);
    b.disposer = detail::DisposerOf<C>();
    std::size_t i = 0;
    ((b.contracts[i++].cast = &detail::CastTo<C, Is>), ...);
}

template <class... Is>
template <class C>
BindBuilder<Is...>& BindBuilder<Is...>::To() {
    SetConcrete<C>(detail::Provider::Constructor);
    _binding->factory = [](Container& c) -> std::shared_ptr<void> { return detail::Make<C>(c); };
    _binding->given.reset();
    return *this;
}

template <class... Is>
template <class C>
BindBuilder<Is...>& BindBuilder<Is...>::FromInstance(std::shared_ptr<C> instance) {
    if (!instance)
        throw ResolveError("FromInstance was given null for " + DemangledName(*_binding->contracts.front().type));
    SetConcrete<C>(detail::Provider::Instance);
    _binding->factory = nullptr;
    _binding->given = std::move(instance);
    return *this;
}

template <class... Is>
template <class F>
BindBuilder<Is...>& BindBuilder<Is...>::FromMethod(F method) {
    using Result = std::invoke_result_t<F&, Container&>;
    using C = typename Result::element_type;
    static_assert(std::is_same_v<Result, std::shared_ptr<C>>, "FromMethod must return a std::shared_ptr");
    SetConcrete<C>(detail::Provider::Method);
    _binding->factory = [method = std::move(method)](Container& c) mutable -> std::shared_ptr<void> {
        return method(c);
    };
    _binding->given.reset();
    return *this;
}

}  // namespace Engine::DI
