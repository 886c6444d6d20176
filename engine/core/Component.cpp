/*
 * Tracks whether a component is effectively active and tells the runtime when SetEnabled changes
 * that.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
Runtime& Component::GetRuntime() const { return _gameObject->GetRuntime(); }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyQueued && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    bool wasActive = IsActiveAndEnabled();
    _enabled = enabled;
    // While the object is still being built the flag is stored without notifying the runtime.
    if (!_gameObject || !_gameObject->_created) return;
    // Comparing before and after means that toggling a component on an inactive object notifies
    // nobody.
    bool nowActive = IsActiveAndEnabled();
    if (!wasActive && nowActive) GetRuntime().ComponentBecameActive(*this);
    if (wasActive && !nowActive) GetRuntime().ComponentBecameInactive(*this);
}

// The base hooks drop the component from their list the first time they run.
void Component::Update() { _hookMask &= static_cast<unsigned char>(~1u); }
void Component::FixedUpdate() { _hookMask &= static_cast<unsigned char>(~2u); }
void Component::LateUpdate() { _hookMask &= static_cast<unsigned char>(~4u); }

}  // namespace Engine
