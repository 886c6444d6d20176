/*
 * Builds and takes down a scene object's component list and keeps its layer and active flags,
 * leaving lifecycle hooks to the runtime. SetLayer and SetActive return early when nothing
 * changes, so a repeated call notifies nobody.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"

namespace Engine {

GameObject::GameObject(Runtime& runtime, Scene& scene, std::string name)
    : _runtime(&runtime), _scene(&scene), _name(std::move(name)) {
    // The Transform goes in directly and first; the destructor pops from the back, so it outlives
    // the other components.
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first, while the object they point at still exists.
    while (!_components.empty()) _components.pop_back();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        _runtime->GetLog().Warning("GameObject '" + _name + "': layer " + std::to_string(layer) +
                                   " is outside 0..31; clamped");
        layer = std::clamp(layer, 0, 31);
    }
    if (layer == _layer) return;
    _layer = layer;
    if (_transform) _transform->NotifyObservers();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _runtime->ApplyActiveChange(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    _components.push_back(std::move(component));
    // Until _created is set nothing runs here; Runtime::Activate runs the hooks later.
    if (_created && _activeInHierarchy) _runtime->ComponentBecameActive(c);
    return c;
}

// Only flags change here; Runtime::ApplyActiveChange compares old and new values to pick the
// hooks.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    _activeInHierarchy = _activeSelf && parentActive;
    for (Transform* child : _transform->Children()) child->GetGameObject().RefreshActiveInHierarchy(_activeInHierarchy);
}

}  // namespace Engine
