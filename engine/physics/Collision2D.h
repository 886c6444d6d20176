#pragma once
// What a 2D contact handler receives. Delivered after the physics step to every enabled component
// of the collider's object and of its body's object; the receiver is the "own" side. An object that
// is destroyed, or queued for it, hears nothing more, and no Exit is sent about a destroyed collider.
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    // Points away from the other collider, into the receiver.
    Vector2 normal;
};

struct Collision2D {
    Ref<Collider2D> collider;         // the other collider
    Ref<Collider2D> otherCollider;    // the receiver's own collider
    Ref<Rigidbody2D> rigidbody;       // the other collider's body; null for a collider without one
    Ref<Rigidbody2D> otherRigidbody;  // the receiver's own body
    // The other side's body object, or its collider's object when it has no body (tags are read here).
    Ref<GameObject> gameObject;
    // At the start of a contact, refreshed for every Stay, empty on Exit.
    std::vector<ContactPoint2D> contacts;
    // Velocity of the other side minus the receiver's, at the first contact point.
    Vector2 relativeVelocity;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace Engine
