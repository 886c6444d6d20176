#pragma once
// Position, rotation and scale with a parent/children hierarchy. World values are composed on demand
// and kept until the transform or one of its ancestors changes; observers hear of that change.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Transform;

// Told when the world pose of the transform it watches may have changed (its own values, an
// ancestor's, its parent) or when its object's layer changed. It is told once per change of the
// cached pose: after a call, the next comes only once the watched transform's world pose was read
// again, so an observer reads it when it handles the news. Hooks run inside the setter: they only
// take note.
class TransformObserver {
public:
    TransformObserver() = default;
    TransformObserver(const TransformObserver&) = delete;
    TransformObserver& operator=(const TransformObserver&) = delete;
    virtual void TransformChanged() = 0;
    // Starts or stops watching (null stops). A transform that goes stops its observers.
    void Observe(Transform* transform);
    Transform* Observed() const { return _observed; }

protected:
    ~TransformObserver() { Observe(nullptr); }

private:
    friend class Transform;
    Transform* _observed = nullptr;
    TransformObserver* _nextObserver = nullptr;
};

class Transform final : public Component {
public:
    ~Transform() override;
    std::string_view TypeName() const override { return "Transform"; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Changed();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) {
        _localRotation = q.Normalized();
        Changed();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Changed();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    // Product of the scales up the hierarchy (rotation ignored, like the classic engine's lossy scale).
    Vector3 LossyScale() const;

    // Degrees, read back in [0, 360); applied z, then x, then y.
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    // A zero vector leaves the rotation unchanged.
    void SetForward(Vector3 v);
    void SetUp(Vector3 v);
    void SetRight(Vector3 v);

    void Translate(Vector3 d) { SetPosition(Position() + d); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Transform* Parent() const { return _parent; }
    // Keeps the world pose by default, like the classic engine.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(static_cast<std::size_t>(i)); }
    int SiblingIndex() const;
    // Child by name, or by a path "a/b/c"; null when absent.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform& other) const;

    // Tells the observers of this transform (not of its children): the object's layer changed.
    void NotifyObservers() const;
    // Works the world values out now if they are not cached. An observer that handles news without
    // reading the pose calls it, so that it is told of the next change.
    void Validate() const {
        if (!_worldValid) Refresh();
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class TransformObserver;
    // The world pose of this transform and everything below it is no longer the cached one.
    void Changed();
    // Fills the cache (the parent's first, so that a valid transform never sits under an invalid one
    // and an invalidation may stop at the first transform already invalid).
    void Refresh() const;

    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    // The world values as Position(), Rotation() and LossyScale() last worked them out.
    mutable Vector3 _worldPosition{};
    mutable Quaternion _worldRotation{};
    mutable Vector3 _lossyScale = Vector3::One();
    mutable bool _worldValid = false;
    TransformObserver* _observers = nullptr;
};

}  // namespace Engine
