#pragma once
// Base of every scene component. Hooks mirror the classic engine lifecycle: Awake and OnEnable when the
// object first becomes active (after injection), Start before the first Update, then the per-frame hooks.
#include <string_view>

#include "engine/Forward.h"
#include "engine/core/Lifetime.h"

namespace Engine {

class Runtime;
struct Collision2D;
class Collider2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy() was called on this component and it goes at the end of the frame.
    bool IsDestroyQueued() const { return _destroyQueued; }

    // Registered type name, used by the template loader and in log lines.
    virtual std::string_view TypeName() const { return "Component"; }

    // Collaborators from the dependency-injection container, before Awake.
    virtual void Inject(DI::Container&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks unsubscribe themselves the first time the base version runs, so components
    // that do not override them cost nothing per frame.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyQueued = false;
    bool _doomed = false;  // in the teardown batch under way
    bool _startQueued = false;
    unsigned char _hookMask = 0;  // per-frame hooks this component still takes part in
    unsigned char _inLists = 0;   // per-frame lists that hold this component
};

}  // namespace Engine
