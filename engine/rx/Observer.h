#pragma once
// The receiving end of a stream, and the subscriber list that Subject and ReactiveProperty share.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"

namespace Engine::Rx {

template <class T>
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnCompleted() {}
    // The subscription a chain made by Subscribe ends in (null for an observer made by hand). Operators
    // take it from the observer below them and ask it before running their callbacks.
    virtual const Detail::DisposeNode* Chain() const { return nullptr; }
};

template <class T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

namespace Detail {

// Observers in subscription order. Delivery walks the list by index and only marks removals, so a
// subscriber may subscribe or dispose anything (itself included) from inside its callback: a new
// subscriber waits for the next value, a removed one hears nothing more, and no observer is freed
// while one of its callbacks is running.
template <class T>
class SubscriberList {
public:
    // `self` owns this list (it may be an aliasing pointer into a larger object).
    static Disposable Add(const std::shared_ptr<SubscriberList>& self, ObserverPtr<T> observer) {
        if (self->_completed) {
            observer->OnCompleted();
            return {};
        }
        std::uint64_t id = ++self->_nextId;
        self->_entries.push_back({id, false, std::move(observer)});
        return Disposable(std::make_shared<EntryNode>(self, id));
    }

    // The caller keeps the list alive for the duration (a subscriber may destroy the Subject).
    void Publish(const T& value) {
        if (_completed) return;
        DeliveryScope scope(*this);
        std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].removed) continue;
            Observer<T>* observer = _entries[i].observer.get();
            observer->OnNext(value);
        }
    }

    void Complete() {
        if (_completed) return;
        _completed = true;
        {
            DeliveryScope scope(*this);
            std::size_t count = _entries.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (_entries[i].removed) continue;
                _entries[i].removed = true;
                _dirty = true;
                _entries[i].observer->OnCompleted();
            }
        }
    }

    bool Completed() const { return _completed; }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _entries)
            if (!e.removed) ++n;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        bool removed;
        ObserverPtr<T> observer;
    };

    class EntryNode final : public DisposeNode {
    public:
        EntryNode(const std::shared_ptr<SubscriberList>& list, std::uint64_t id) : _list(list), _id(id) {}

    private:
        void OnDispose() override {
            if (auto list = _list.lock()) list->Remove(_id);
        }
        std::weak_ptr<SubscriberList> _list;
        std::uint64_t _id;
    };

    struct DeliveryScope {
        explicit DeliveryScope(SubscriberList& l) : list(l) { ++list._depth; }
        ~DeliveryScope() {
            if (--list._depth == 0 && list._dirty) list.Compact();
        }
        SubscriberList& list;
    };

    void Remove(std::uint64_t id) {
        // Ids grow with each subscription and entries keep their order, so the list is sorted by id.
        auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                                   [](const Entry& e, std::uint64_t key) { return e.id < key; });
        if (it == _entries.end() || it->id != id) return;
        if (_depth > 0) {
            it->removed = true;
            _dirty = true;
        } else {
            ObserverPtr<T> gone = std::move(it->observer);  // freed after the list is consistent again
            _entries.erase(it);
        }
    }

    void Compact() {
        _dirty = false;
        std::vector<ObserverPtr<T>> gone;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].removed)
                gone.push_back(std::move(_entries[i].observer));
            else if (kept++ != i)
                _entries[kept - 1] = std::move(_entries[i]);
        }
        _entries.resize(kept);
    }

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 0;
    int _depth = 0;
    bool _dirty = false;
    bool _completed = false;
};

}  // namespace Detail

}  // namespace Engine::Rx
