#pragma once
// Inside the 2D physics: the Box2D world and the records that tie its bodies, fixtures and joints to
// the components. Only the sources of engine/physics include this; nothing else sees a Box2D type.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonDecomposition.h"

namespace Engine {

class Collider2D;
class GameObject;
class HingeJoint2D;
class Log;
class Rigidbody2D;
class Transform;

namespace PhysicsDetail {

static_assert(PhysicsLinearSlop == b2_linearSlop, "the decomposition's tolerance must be the world's");
static_assert(MaxPieceVertices == b2_maxPolygonVertices, "pieces must fit a physics polygon");

struct ColliderRecord;
struct PairState;

// Bodies and the colliders checked on their own watch their transforms: a step looks only at the
// ones whose pose, parent, scale or layer changed since it last looked.
struct BodyRecord final : TransformObserver {
    void TransformChanged() override;
    bool changed = false;  // in the impl's changedBodies, at changedSlot
    std::size_t changedSlot = 0;
    bool frozen = false;   // in the impl's frozenBodies (position constraints, held every step)

    Physics2D::Impl* impl = nullptr;
    Rigidbody2D* component = nullptr;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    std::size_t index = 0;
    std::vector<ColliderRecord*> colliders;
    bool active = false;  // the component is active and enabled
    // What the colliders on the body's own object were built from; they are watched through it.
    Transform* parent = nullptr;
    Vector3 seenScale;
    int layer = 0;

    // The transform's pose as the physics last read or wrote it: any other value was set by game code.
    Vector3 seenPosition;
    Quaternion seenRotation;
    Vector3 seenLocalPosition;
    Quaternion seenLocalRotation;
    // Rotation about x and y, kept under the body's angle when it is written back.
    Quaternion tilt;
    bool tilted = false;
    // The body pose last written to the transform.
    b2Vec2 writtenPosition{0, 0};
    float writtenAngle = 0;
    bool reportedBadPose = false;
    bool reportedMass = false;

    // Requests for the next step.
    bool hasMovePosition = false, hasMoveRotation = false;
    b2Vec2 movePosition{0, 0};
    float moveAngle = 0;
    bool tracking = false;  // a kinematic body following its moving parent
    b2Vec2 trackPosition{0, 0};
    float trackAngle = 0;
    bool freezeX = false, freezeY = false;
    // Bodies given step velocities get their own back afterwards.
    b2Vec2 userVelocity{0, 0};
    float userAngularVelocity = 0;
    bool restoreVelocity = false;
    b2Vec2 frozenPosition{0, 0};
    bool queued = false;
};

struct ColliderRecord final : TransformObserver {
    void TransformChanged() override;
    bool changed = false;  // in the impl's changedColliders, at changedSlot
    std::size_t changedSlot = 0;

    Physics2D::Impl* impl = nullptr;
    Collider2D* component = nullptr;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    std::size_t index = 0;
    BodyRecord* attached = nullptr;  // null: the collider is static and has its own static body
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<PairState*> pairs;
    bool dirty = false;
    // Static colliders and colliders on child objects are checked every step on their own; the
    // ones on a body's object through their body.
    std::size_t watchIndex = NotWatched;
    static constexpr std::size_t NotWatched = static_cast<std::size_t>(-1);
    int layer = 0;  // the object's layer when the contacts were last filtered

    // What the shapes were built from; a change means a rebuild.
    Transform* parent = nullptr;
    Vector3 seenScale;
    // The local poses from this object up to (not including) the body's object, for child colliders.
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> chain;
    // A static collider's pose.
    Vector3 seenPosition;
    Quaternion seenRotation;
    bool reportedBadPose = false;

    b2Body* Host() const { return attached ? attached->body : ownBody; }
};

struct JointRecord {
    Physics2D::Impl* impl = nullptr;
    HingeJoint2D* component = nullptr;
    b2RevoluteJoint* joint = nullptr;
    std::size_t index = 0;
    std::string lastProblem;
};

// Whether any component on a side's objects could hear of contacts: the engine's own physics
// components never do. Worked out again whenever those objects' component counts change.
struct Listeners {
    std::size_t colliderObjectCount = static_cast<std::size_t>(-1);
    std::size_t bodyObjectCount = 0;
    bool any = true;
};

// Two colliders in contact (through any number of their shapes). Each side has the view its own
// components receive.
struct PairState {
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    int touching = 0;
    bool trigger = false;
    bool grace = false;    // touching dropped to zero during a rebuild; decided once the world could see it again
    std::uint64_t graceUntil = 0;  // the step after which it ends unless it touched again
    bool entered = false;  // its Enter is waiting for dispatch
    bool exited = false;   // ended: no longer found by its colliders
    std::uint32_t stayStamp = 0;
    Collision2D forA, forB;
    Listeners listenA, listenB;
};

enum class EventKind { Enter, Stay, Exit };

struct PendingEvent {
    EventKind kind;
    PairState* pair;
};

}  // namespace PhysicsDetail

struct Physics2D::Impl final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    using BodyRecord = PhysicsDetail::BodyRecord;
    using ColliderRecord = PhysicsDetail::ColliderRecord;
    using JointRecord = PhysicsDetail::JointRecord;
    using PairState = PhysicsDetail::PairState;
    using PendingEvent = PhysicsDetail::PendingEvent;
    using Listeners = PhysicsDetail::Listeners;
    using EventKind = PhysicsDetail::EventKind;

    explicit Impl(Runtime& runtime);
    ~Impl() override;

    Runtime& runtime;
    Engine::Log& log;
    b2World world;
    b2Body* ground = nullptr;  // the world end of joints without a connected body
    std::array<std::uint32_t, 32> layerMasks{};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::vector<ColliderRecord*> dirtyColliders;
    std::vector<ColliderRecord*> watched;
    std::vector<BodyRecord*> moving;  // bodies with work before and after this step
    // Told by their transforms since the last step (unordered; a step takes them in store order).
    std::vector<BodyRecord*> changedBodies;
    std::vector<ColliderRecord*> changedColliders;
    std::vector<BodyRecord*> frozenBodies;
    std::vector<BodyRecord*> bodyScratch;
    std::vector<ColliderRecord*> colliderScratch;
    // The body whose pose the step is writing to its transform: that change is the step's own.
    const BodyRecord* writingPose = nullptr;
    bool jointsPending = false;

    // Contacts.
    std::vector<std::unique_ptr<PairState>> pairStore;
    std::vector<PairState*> freePairs;
    std::vector<PendingEvent> events, dispatching;
    std::vector<PairState*> stays, dispatchingStays, gracePairs, finished;
    int graceDepth = 0;
    std::uint32_t stayStamp = 0;
    std::uint64_t stepCount = 0;

    // Box2D callbacks: they only record, game code never runs inside a step.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Registration.
    BodyRecord& AddBody(Rigidbody2D& component);
    void RemoveBody(BodyRecord& record);
    void RefreshBodyEnabled(BodyRecord& record);
    ColliderRecord& AddCollider(Collider2D& component);
    void RemoveCollider(ColliderRecord& record);
    void MarkDirty(ColliderRecord& record);
    JointRecord& AddJoint(HingeJoint2D& component);
    void RemoveJoint(JointRecord& record);
    void RebuildJoint(JointRecord& record);
    void ApplyMass(BodyRecord& record);
    void Queue(BodyRecord& record);
    void MarkChanged(BodyRecord& record);
    void SetFrozen(BodyRecord& record, bool freezeX, bool freezeY);
    // Changes the body in a way Box2D answers by dropping and remaking its contacts; the pairs that
    // touch again in the next step carry on without an Exit and a second Enter.
    template <class Fn>
    void Regrouping(Fn&& change) {
        ++graceDepth;
        change();
        --graceDepth;
    }

    // Rebuilds what changed; runs before every step and query.
    void Flush();
    void Rebuild(ColliderRecord& record);
    void DestroyFixtures(ColliderRecord& record);
    void BuildJoint(JointRecord& record);

    // The step.
    void Step(float dt);
    void SyncBodies();
    void CheckBodyObject(BodyRecord& record);
    void SyncColliders();
    void PrepareMoves(float dt);
    void FinishMoves();
    // Body poses to transforms, and the contacts of awake bodies for their Stay events.
    void WriteBackAndCollectStays();
    void WritePose(BodyRecord& record);
    void CollectStays(b2Body& body);
    void Dispatch();

    // Contacts.
    PairState* FindPair(const ColliderRecord& a, const ColliderRecord& b) const;
    PairState& NewPair(ColliderRecord& a, ColliderRecord& b, b2Contact& contact);
    void EndPair(PairState& pair);
    void FreePair(PairState& pair);
    void ExpireGrace();
    void FillContacts(PairState& pair, b2Contact& contact, bool append);
    void Deliver(PairState& pair, EventKind kind);
    static bool Listens(const Collision2D& side, Listeners& cache);
    void Watch(ColliderRecord& record, bool watch);
    void DeliverSide(Collision2D& side, EventKind kind, bool trigger);

    // Queries.
    bool Matches(const b2Fixture& fixture, int layerMask) const;
    std::vector<b2Fixture*> FixturesAt(b2Vec2 point, int layerMask);

    // Helpers.
    BodyRecord* FindAttachedBody(const Transform& from) const;
    // A Rigidbody2D on the object or above that is active but not in the world yet: its OnEnable is
    // still to come in the activation under way.
    bool BodyArriving(const Transform& from) const;
    // Colliders with more shapes than this are released through a faster path (see DestroyFixtures).
    static constexpr std::size_t ManyFixtures = 16;
    void ReportBadPose(bool& reported, const GameObject& object, std::string_view what);
    static ColliderRecord* RecordOf(const b2Fixture* fixture) {
        return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
};

namespace PhysicsDetail {

// The body angle (radians) of a world rotation, and what remains of it about x and y.
float ZAngle(const Quaternion& rotation, Quaternion* tilt, bool* tilted);
Quaternion ZRotation(float radians);
// The angle equal to `target` modulo a turn that lies nearest to `current`, so joints see no jumps.
float NearestAngle(float current, float target);
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
bool IsFinite(const Quaternion& q);
// Finite and within the physics' range (false for NaN).
inline bool InRange(float v, float limit = MaxPhysicsCoordinate) { return std::fabs(v) <= limit; }
inline bool InRange(Vector2 v) { return InRange(v.x) && InRange(v.y); }
inline bool InRange(const Vector3& v) { return InRange(v.x) && InRange(v.y) && std::isfinite(v.z); }

}  // namespace PhysicsDetail

}  // namespace Engine
