/*
 * Keeps local values as the source and the world pose as a cache over them. Setters turn world
 * input into local values and call Changed, which drops the cache here and below and tells the
 * observers; the world getters call Validate, which refills it through Refresh. Point conversions
 * walk the parent chain over local values and never read the cache. Observers form a linked list
 * threaded through the observers themselves, so watching allocates nothing.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

void TransformObserver::Observe(Transform* transform) {
    if (transform == _observed) return;
    if (_observed) {
        // Walks the links rather than the nodes, so removing the first observer or one in the
        // middle is the same assignment.
        for (TransformObserver** link = &_observed->_observers; *link; link = &(*link)->_nextObserver)
            if (*link == this) {
                *link = _nextObserver;
                break;
            }
        _nextObserver = nullptr;
    }
    _observed = transform;
    if (transform) {
        _nextObserver = transform->_observers;
        transform->_observers = this;
    }
}

// Observe(nullptr) unlinks the head each time, so the loop ends and no observer is left pointing
// at a dead transform.
Transform::~Transform() {
    while (_observers) _observers->Observe(nullptr);
}

void Transform::Changed() {
    // A transform already invalid has invalid descendants too (Refresh fills parents first), and its
    // observers have been told since their last read.
    if (!_worldValid) return;
    // Cleared before the hooks run, so a hook that reads the pose gets one worked out from the new
    // values.
    _worldValid = false;
    for (TransformObserver* o = _observers; o;) {
        TransformObserver* next = o->_nextObserver;  // a hook may stop observing
        o->TransformChanged();
        o = next;
    }
    for (Transform* child : _children) child->Changed();
}

// Unlike Changed, this runs even when the pose is already stale, and it leaves the cache flag
// alone.
void Transform::NotifyObservers() const {
    for (TransformObserver* o = _observers; o;) {
        TransformObserver* next = o->_nextObserver;
        o->TransformChanged();
        o = next;
    }
}

void Transform::Refresh() const {
    // The same arithmetic as composing the values afresh, so a cached value equals a fresh one bit
    // for bit.
    if (_parent) {
        _parent->Validate();
        // With an unrotated parent at x = 10 and scale 2, a local x of 1 gives 2 * 1 + 10 = 12.
        _worldPosition = _parent->TransformPoint(_localPosition);
        _worldRotation = (_parent->_worldRotation * _localRotation).Normalized();
        _lossyScale = Vector3::Scale(_parent->_lossyScale, _localScale);
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldValid = true;
}

Vector3 Transform::Position() const {
    Validate();
    return _worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    // Where the parent's scale is zero on an axis the local value becomes 0, so the requested
    // position may not be reached.
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Changed();
}

Quaternion Transform::Rotation() const {
    Validate();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    q = q.Normalized();
    _localRotation = _parent ? (_parent->Rotation().Inverse() * q).Normalized() : q;
    Changed();
}

Vector3 Transform::LossyScale() const {
    Validate();
    return _lossyScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first: unrotated at position 10 with scale
// 2, world 14 gives (14 - 10) / 2 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = _localRotation.Inverse() * (p - _localPosition);
    auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {div(unrotated.x, _localScale.x), div(unrotated.y, _localScale.y), div(unrotated.z, _localScale.z)};
}

void Transform::SetForward(Vector3 v) {
    if (v.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(v, Up()));
}

void Transform::SetUp(Vector3 v) {
    if (v.SqrMagnitude() < 1e-12f) return;
    // The turn goes on the left because it is a world-space one, applied after the present
    // rotation.
    SetRotation(Quaternion::FromToRotation(Up(), v) * Rotation());
}

void Transform::SetRight(Vector3 v) {
    if (v.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::FromToRotation(Right(), v) * Rotation());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Refuse cycles: a transform cannot become a child of its own descendant.
    for (Transform* p = parent; p; p = p->_parent)
        if (p == this) return;
    // Read before relinking, since afterwards these would be worked out under the new parent. The
    // reads also make the cache valid, without which Changed would return early below and tell
    // nobody.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    GameObject& self = GetGameObject();
    if (_parent) {
        auto& sib = _parent->_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // A world scale of 3 under a parent scale of 2 becomes 1.5; under a zero scale the world
        // value is stored as it is.
        auto div = [](float v, float s) { return s != 0 ? v / s : v; };
        _localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Needed when the world pose is not kept, and when a hook read the pose during the setters
    // above and so made the cache valid before the new scale was stored.
    Changed();
    self.GetRuntime().Reparented(self);
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    auto& sib = _parent->_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Takes one path segment per level and the first match in child order: "a/b" looks for a here,
// then for b under it. An empty path gives null, and "a/" finds a.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (!c->GetGameObject().IsDestroyQueued() && c->GetGameObject().Name() == head) { next = c; break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

}  // namespace Engine
