#pragma once
// The 2D physics world: a frame-loop system that steps the simulation at the fixed step, hands the
// contacts found during the step to the components afterwards, and answers ray casts and overlaps.
// Add it once per runtime: runtime.AddSystem(std::make_unique<Physics2D>(runtime)).
//
// Each fixed step: transforms moved by game code are taken over (teleports; a kinematic body whose
// parent moved travels there), the world steps, body poses are written back to the transforms, and
// only then are contacts and triggers told, so handlers see the poses of the step they hear about
// and may change anything. Enter and Exit come once per pair of colliders; Stay comes every step
// while either body is awake. As in Box2D, a kinematic body touches only dynamic ones.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Runtime;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid for the frame it was answered in
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast distance
};

class Physics2D final : public System {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float DefaultGravityY = -9.81f;
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    explicit Physics2D(Runtime& runtime);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    void FixedStep(float dt) override;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    // The collision matrix: 32 layers, every pair colliding until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) { SetLayerCollision(layerA, layerB, !ignore); }
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit mask of the layers that collide with the given one.
    int GetLayerCollisionMask(int layer) const;

    // Whether queries report trigger colliders (on by default).
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);
    // Whether a ray that starts inside a collider hits it at distance 0 (on by default).
    bool QueriesStartInColliders() const;
    void SetQueriesStartInColliders(bool hit);

    // The nearest hit along the ray. A zero direction or distance asks whether the origin lies in a
    // collider. Non-finite input is logged and answers nothing.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        int layerMask = DefaultRaycastLayers);
    // Every collider along the ray once, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         int layerMask = DefaultRaycastLayers);
    Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = AllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask = AllLayers);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           int layerMask = AllLayers);

    // Diagnostics.
    int BodyCount() const;
    int TouchingContactCount() const;

    struct Impl;  // the world behind this interface; engine/physics only

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class HingeJoint2D;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
