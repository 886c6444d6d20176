#include "engine/rx/Disposable.h"

namespace Engine::Rx {

void Disposable::AddTo(CompositeDisposable& bag) && { bag.Add(std::move(*this)); }

void Disposable::AddTo(LifetimeToken owner) && {
    if (!_node) return;
    if (!owner.IsAlive()) {
        Dispose();
        return;
    }
    _node->BindOwner(std::move(owner));
    _node.reset();
}

void CompositeDisposable::Add(Disposable item) {
    if (_disposed) {
        item.Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Disposing may add to the bag again (a teardown that subscribes): take the items out first.
    std::vector<Disposable> items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Dispose();
}

}  // namespace Engine::Rx
