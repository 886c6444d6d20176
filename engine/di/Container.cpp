/*
 * Turns bindings into objects on demand. A lookup climbs from the asking container to its
 * ancestors, indexing any whose bindings changed, and ends at a contract whose owner then provides
 * the object. Providing either reuses the instance in the binding's slot or runs its factory,
 * which resolves dependencies along the same path, so builds nest. The stack of running builds is
 * shared by parent and child containers and serves both cycle detection and error texts. Finished
 * objects held by the container are logged in creation order, which disposal walks backwards.
 */
#include "engine/di/Container.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Engine::DI {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace {

std::string Describe(const std::type_info& type, std::string_view id) {
    std::string text = DemangledName(type);
    if (!id.empty()) text.append(" with id \"").append(id).append("\"");
    return text;
}

}  // namespace

// _parent is declared before _building, so it is already set when the stack is taken from it; the
// moved-from parameter would be null here.
Container::Container(std::shared_ptr<Container> parent)
    : _parent(std::move(parent)), _building(_parent ? _parent->_building : std::make_shared<std::vector<Frame>>()) {
    if (_parent) _parent->CheckUsable();
}

Container::~Container() { Dispose(); }

// The token identifies what is being built: a slot, a transient binding or, for Instantiate, a
// type key. If A needs B and B needs A, the stack holds A, B when A's token returns, giving "A ->
// B -> A". The throw comes before the push, and no destructor runs for a frame that failed to
// construct, so the stack stays balanced.
Container::BuildFrame::BuildFrame(Container& container, const void* token, const std::type_info& type)
    : _stack(*container._building) {
    for (std::size_t i = 0; i < _stack.size(); ++i) {
        if (_stack[i].token != token) continue;
        std::string cycle = "Dependency cycle: ";
        for (std::size_t j = i; j < _stack.size(); ++j) cycle.append(DemangledName(*_stack[j].type)).append(" -> ");
        throw ResolveError(cycle.append(DemangledName(type)));
    }
    _stack.push_back({token, &type});
}

Container::BuildFrame::~BuildFrame() { _stack.pop_back(); }

detail::Binding& Container::AddBinding() {
    CheckUsable();
    // Held by pointer because builders and contracts keep the binding's address while this vector
    // grows.
    _bindings.push_back(std::make_unique<detail::Binding>());
    _bindings.back()->owner = this;
    _dirty = true;
    return *_bindings.back();
}

void Container::CheckUsable() const {
    if (_disposed) throw ResolveError("DI container used after it was disposed");
}

std::string Container::Chain() const {
    if (_building->empty()) return {};
    std::string chain = ", while building ";
    for (std::size_t i = 0; i < _building->size(); ++i) {
        if (i > 0) chain.append(" -> ");
        chain.append(DemangledName(*(*_building)[i].type));
    }
    return chain;
}

void Container::ThrowMissing(const std::type_info& type, std::string_view id) const {
    throw ResolveError("No binding for " + Describe(type, id) + Chain());
}

detail::Contract* Container::Find(detail::TypeKey key, std::string_view id) {
    for (Container* c = this; c; c = c->_parent.get()) {
        c->CheckUsable();
        if (c->_dirty) c->Reindex();
        auto found = c->_index.find(key);
        // A type bound here only under other ids also falls through to the parent.
        if (found == c->_index.end()) continue;
        for (IndexEntry& entry : found->second)
            if (entry.id == id) return entry.contract;
    }
    return nullptr;
}

void Container::Reindex() {
    // Validate everything before sealing anything, so a bad binding leaves the others editable.
    std::unordered_map<detail::TypeKey, std::vector<IndexEntry>> index;
    for (const auto& binding : _bindings) {
        if (binding->provider == detail::Provider::None)
            throw ResolveError("Binding for " + Describe(*binding->contracts.front().type, binding->id) +
                               " has nothing to build from: add To<>(), FromInstance or FromMethod");
        for (detail::Contract& contract : binding->contracts) {
            std::vector<IndexEntry>& entries = index[contract.key];
            for (const IndexEntry& entry : entries)
                if (entry.id == binding->id)
                    throw ResolveError("Duplicate binding for " + Describe(*contract.type, binding->id));
            entries.push_back({binding->id, &contract});
        }
    }
    // Bindings sealed earlier keep their slots, so instances already built survive a later Bind.
    for (const auto& binding : _bindings)
        if (!binding->sealed) Seal(*binding);
    // Reached only when every check passed; after a throw _dirty stays true and the next lookup
    // validates again.
    _index = std::move(index);
    _dirty = false;
}

void Container::Seal(detail::Binding& binding) {
    binding.sealed = true;
    auto newSlot = [this] { return _slots.emplace_back(std::make_unique<detail::Slot>()).get(); };
    // The slot starts filled, so the object never passes through _created and gets no disposer
    // call.
    if (binding.provider == detail::Provider::Instance) {
        binding.slot = newSlot();
        binding.slot->instance = std::move(binding.given);
    } else if (binding.scope == detail::Scope::Transient) {
        binding.slot = nullptr;
    } else if (binding.scope == detail::Scope::Single && binding.provider == detail::Provider::Constructor) {
        // Keyed by class: Bind<IA>().To<C>().AsSingle() and Bind<IB>().To<C>().AsSingle() get the
        // same slot, and whichever is resolved first builds C.
        detail::Slot*& shared = _singleSlots[binding.concreteKey];
        if (!shared) shared = newSlot();
        binding.slot = shared;
    } else {
        binding.slot = newSlot();
    }
}

std::shared_ptr<void> Container::BuildConcrete(detail::Binding& binding, const void* token) {
    // The frame must outlive the factory call, so that nested resolves see this build and the null
    // error below can name it.
    BuildFrame frame(*this, token, *binding.concreteType);
    std::shared_ptr<void> instance = binding.factory(*this);
    if (!instance) throw ResolveError("FromMethod returned null for " + Describe(*binding.concreteType, binding.id) + Chain());
    return instance;
}

std::shared_ptr<void> Container::Provide(detail::Contract& contract) {
    detail::Binding& binding = *contract.binding;
    if (!binding.slot) return contract.cast(BuildConcrete(binding, &binding));
    if (!binding.slot->instance) {
        std::shared_ptr<void> instance = BuildConcrete(binding, binding.slot);
        // Recorded after the factory returns, so dependencies built on the way come earlier in the
        // list. If the factory throws, the slot stays empty and the next resolve tries again.
        _created.push_back({instance, binding.disposer});
        binding.slot->instance = std::move(instance);
    }
    contract.cached = contract.cast(binding.slot->instance);
    return contract.cached;
}

void Container::Start() {
    CheckUsable();
    // By index: a constructor run here may add bindings.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        // Must run before the slot is read: an unsealed binding has a null slot and would be taken
        // for a transient.
        if (_dirty) Reindex();
        detail::Binding& binding = *_bindings[i];
        if (!binding.nonLazy || binding.eagerDone) continue;
        if (binding.slot) {
            Provide(binding.contracts.front());
        } else {
            // An eager transient lives as long as the container, or building it would be pointless.
            std::shared_ptr<void> instance = BuildConcrete(binding, &binding);
            _created.push_back({std::move(instance), binding.disposer});
        }
        // Set only after success, so a build that throws is retried by the next Start.
        binding.eagerDone = true;
    }
}

void Container::Dispose() {
    if (_disposed) return;
    // Set before any release, so a disposer that calls back in finds Dispose a no-op and resolving
    // an error.
    _disposed = true;
    // Drop every other reference first so that each release below is the one that frees.
    for (const auto& binding : _bindings)
        for (detail::Contract& contract : binding->contracts) contract.cached.reset();
    for (const auto& slot : _slots) slot->instance.reset();
    while (!_created.empty()) {
        Created last = std::move(_created.back());
        _created.pop_back();
        if (last.disposer) last.disposer(last.instance.get());
        last.instance.reset();
    }
    _index.clear();
    _singleSlots.clear();
    _slots.clear();
    _bindings.clear();
    _dirty = false;
}

}  // namespace Engine::DI
