#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    // Created only by the runtime (Runtime::CreateGameObject / Instantiate).
    GameObject(Runtime& runtime, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // Exact comparison: "Line" is not "line".
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    // Layers are 0..31; anything else is clamped and logged.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // True when this object and its ancestors are all switched on; ActiveSelf reports just this
    // object's own switch.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    Runtime& GetRuntime() const { return *_runtime; }
    bool IsDestroyQueued() const { return _destroyQueued; }
    // The object's place in the runtime's store: the order in which searches over all objects
    // meet it (systems that keep their own lists sort ties by it to draw in the same order).
    std::size_t StoreIndex() const { return _index; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // The component lives on the heap, so the returned reference stays valid when _components
        // reallocates. Its activation may already have been handled by the time this returns.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // The first match in attachment order, or null. dynamic_cast also accepts base types, so
    // asking for Component itself yields the Transform.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Unlike the searches, this list still includes components queued for destruction.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);

    Runtime* _runtime;
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _created = false;  // creation hooks may run (false while a template is still being built)
    bool _destroyQueued = false;
    bool _doomed = false;  // in the teardown batch under way
    std::size_t _index = 0;  // slot in the runtime's object store
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

// Depth first: this object, then each child's whole subtree before the next child. A match in a
// grandchild under the first child wins over one on the second child.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || _activeInHierarchy)
        if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->Children())
        if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Same order as the single search, with the results of each subtree appended after this object's
// own.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || _activeInHierarchy) out = GetComponents<T>();
    for (Transform* child : _transform->Children()) {
        auto sub = child->GetGameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

// Begins with this object, then climbs to the root. Inactive objects count here, unlike in the
// default search through children.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace Engine
