// Contacts: Box2D reports them during the step and they are only written down; game code hears of
// them after the step, when the world may be changed freely.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Physics2DImpl.h"

namespace Engine {

using namespace PhysicsDetail;

// Only the row of A's layer is read, so the answer is the same for both fixture orders only while
// layerMasks is kept symmetric. With A on layer 3 and B on layer 5, bit 5 of layerMasks[3]
// decides. A fixture without a record collides with nothing.
bool Physics2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderRecord* ra = RecordOf(a);
    const ColliderRecord* rb = RecordOf(b);
    if (!ra || !rb) return false;
    const int la = ra->component->GetGameObject().Layer();
    const int lb = rb->component->GetGameObject().Layer();
    return ((layerMasks[la] >> lb) & 1u) != 0;
}

// The two colliders may be given in either order. EndPair takes a pair off both lists, so an ended
// pair is not found here even while its Exit is still queued.
Physics2D::Impl::PairState* Physics2D::Impl::FindPair(const ColliderRecord& a, const ColliderRecord& b) const {
    // A collider touches few others at a time; its own short list beats a global table.
    const ColliderRecord& shorter = a.pairs.size() <= b.pairs.size() ? a : b;
    for (PairState* p : shorter.pairs)
        if ((p->a == &a && p->b == &b) || (p->a == &b && p->b == &a)) return p;
    return nullptr;
}

// A pair counts its touching shape contacts, and only the first one makes a pair and queues Enter.
// Two shapes of one collider landing on the same ground take touching to 1 and then 2, with a
// single Enter.
void Physics2D::Impl::BeginContact(b2Contact* contact) {
    ColliderRecord* ra = RecordOf(contact->GetFixtureA());
    ColliderRecord* rb = RecordOf(contact->GetFixtureB());
    if (!ra || !rb) return;
    if (PairState* pair = FindPair(*ra, *rb)) {
        // Another shape of the same two colliders, or a pair that touched again after a rebuild.
        if (pair->touching++ == 0) pair->grace = false;
        return;
    }
    PairState& pair = NewPair(*ra, *rb, *contact);
    events.push_back({EventKind::Enter, &pair});
}

// The reverse of BeginContact: touching is counted down, and the pair ends only at 0. A contact
// whose pair has already ended, or whose count is already 0, is ignored, so Exit is not queued
// twice.
void Physics2D::Impl::EndContact(b2Contact* contact) {
    ColliderRecord* ra = RecordOf(contact->GetFixtureA());
    ColliderRecord* rb = RecordOf(contact->GetFixtureB());
    if (!ra || !rb) return;
    PairState* pair = FindPair(*ra, *rb);
    if (!pair || pair->touching == 0) return;
    if (--pair->touching > 0) return;
    if (graceDepth > 0) {
        // Box2D finds the remade contact during the next step and reports it touching in the one
        // after (when only a body's type changed), so the pair waits two steps.
        pair->grace = true;
        // Dropped at step 10, the pair has graceUntil 12: ExpireGrace keeps it at steps 10 and 11
        // and ends it at 12 unless BeginContact has cleared grace by then. A pair that comes back
        // in time tells neither Exit nor a second Enter.
        pair->graceUntil = stepCount + 2;
        gracePairs.push_back(pair);
        return;
    }
    EndPair(*pair);
}

// Takes a finished pair from freePairs if there is one, so every field has to be set again here;
// anything left out would carry over from the pair's former colliders.
Physics2D::Impl::PairState& Physics2D::Impl::NewPair(ColliderRecord& a, ColliderRecord& b, b2Contact& contact) {
    PairState* p;
    if (!freePairs.empty()) {
        p = freePairs.back();
        freePairs.pop_back();
    } else {
        // Events, stays and the colliders' lists hold raw pointers to pairs. Each pair is its own
        // allocation, so those pointers stay valid when pairStore grows.
        pairStore.push_back(std::make_unique<PairState>());
        p = pairStore.back().get();
    }
    p->a = &a;
    p->b = &b;
    p->touching = 1;
    // Decided once, from the first contact; the hooks called for this pair follow this flag until
    // it is freed.
    p->trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    p->grace = false;
    // Stays true until Dispatch delivers the Enter, which keeps CollectStays from adding a Stay in
    // the same round.
    p->entered = true;
    p->exited = false;
    p->stayStamp = 0;
    p->listenA = p->listenB = {};
    // Each side is filled from its own point of view: collider is the other one, otherCollider is
    // the listener's own. gameObject names the object of the other's body when it is attached to
    // one, otherwise the object of the collider itself.
    auto side = [](Collision2D& c, const ColliderRecord& own, const ColliderRecord& other) {
        c.collider = other.component;
        c.otherCollider = own.component;
        c.rigidbody = other.attached ? other.attached->component : nullptr;
        c.otherRigidbody = own.attached ? own.attached->component : nullptr;
        c.gameObject = other.attached ? &other.attached->component->GetGameObject() : &other.component->GetGameObject();
    };
    side(p->forA, a, b);
    side(p->forB, b, a);
    p->forA.contacts.clear();
    p->forB.contacts.clear();
    if (!p->trigger) FillContacts(*p, contact, false);
    a.pairs.push_back(p);
    b.pairs.push_back(p);
    return *p;
}

// Without append the points are replaced and the relative velocity is taken anew; with append the
// points of a further shape contact are added and the velocity of the first one stays.
void Physics2D::Impl::FillContacts(PairState& pair, b2Contact& contact, bool append) {
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const int n = contact.GetManifold()->pointCount;
    // Box2D's normal points from fixture A to fixture B.
    const bool aFirst = RecordOf(contact.GetFixtureA()) == pair.a;
    // Each side gets the normal that points towards itself. For A resting on B that is (0, 1) for
    // A and (0, -1) for B, whichever of them Box2D made fixture A.
    const Vector2 normalIntoA = aFirst ? -FromB2(wm.normal) : FromB2(wm.normal);
    if (!append) {
        pair.forA.contacts.clear();
        pair.forB.contacts.clear();
        // A manifold without points has no valid wm.points[0], so the velocity is then measured at
        // the centre of mass of fixture A's body.
        const b2Vec2 at = n > 0 ? wm.points[0] : contact.GetFixtureA()->GetBody()->GetWorldCenter();
        const b2Body* bodyA = (aFirst ? contact.GetFixtureA() : contact.GetFixtureB())->GetBody();
        const b2Body* bodyB = (aFirst ? contact.GetFixtureB() : contact.GetFixtureA())->GetBody();
        const Vector2 va = FromB2(bodyA->GetLinearVelocityFromWorldPoint(at));
        const Vector2 vb = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at));
        // Velocity of the other as seen from the own side: if A falls at (0, -5) onto a resting B,
        // A is told (0, 5) and B (0, -5).
        pair.forA.relativeVelocity = vb - va;
        pair.forB.relativeVelocity = va - vb;
    }
    for (int i = 0; i < n; ++i) {
        const Vector2 point = FromB2(wm.points[i]);
        pair.forA.contacts.push_back({point, normalIntoA});
        pair.forB.contacts.push_back({point, -normalIntoA});
    }
}

// Takes the pair off both colliders' lists, so a new touch before the next Dispatch makes a new
// pair with its own Enter. The lists shrink here, so a caller must not be iterating one of them
// directly. The pair itself lives on until Dispatch has told the Exit.
void Physics2D::Impl::EndPair(PairState& pair) {
    if (pair.exited) return;
    auto unlink = [&](ColliderRecord* r) {
        if (r) r->pairs.erase(std::remove(r->pairs.begin(), r->pairs.end(), &pair), r->pairs.end());
    };
    unlink(pair.a);
    unlink(pair.b);
    pair.exited = true;
    pair.grace = false;
    pair.touching = 0;
    pair.forA.contacts.clear();
    pair.forB.contacts.clear();
    events.push_back({EventKind::Exit, &pair});
}

// May run only once no queue holds the pair any more, because NewPair can hand it out again at
// once. Resetting the references keeps a waiting pair from pointing at its former colliders.
void Physics2D::Impl::FreePair(PairState& pair) {
    pair.a = pair.b = nullptr;
    for (Collision2D* c : {&pair.forA, &pair.forB}) {
        c->collider.Reset();
        c->otherCollider.Reset();
        c->rigidbody.Reset();
        c->otherRigidbody.Reset();
        c->gameObject.Reset();
    }
    freePairs.push_back(&pair);
}

void Physics2D::Impl::ExpireGrace() {
    // Pairs dropped by a rebuild that did not touch again in time really ended.
    std::erase_if(gracePairs, [&](PairState* p) {
        // Covers pairs that touched again, ended by another way, or were freed and reused since,
        // as NewPair clears grace too. EndPair does not change gracePairs, so calling it inside
        // the erase is possible.
        if (p->exited || !p->grace || p->touching > 0) return true;
        if (stepCount < p->graceUntil) return false;
        EndPair(*p);
        return true;
    });
}

// Gathers the touching pairs of one body for the Stay round. Where both bodies are awake and the
// other is not static, the one with the lower address takes the contact, so its points are not
// added twice.
void Physics2D::Impl::CollectStays(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching()) continue;
        // A contact between two awake bodies is taken by one of them.
        if (e->other->IsAwake() && e->other->GetType() != b2_staticBody && e->other < &body) continue;
        ColliderRecord* ra = RecordOf(c->GetFixtureA());
        ColliderRecord* rb = RecordOf(c->GetFixtureB());
        if (!ra || !rb) continue;
        PairState* pair = FindPair(*ra, *rb);
        if (!pair || pair->entered) continue;
        // With no listener on either side, the world manifold need not be computed.
        if (!Listens(pair->forA, pair->listenA) && !Listens(pair->forB, pair->listenB)) continue;
        // The stamp marks pairs already taken in this round, so it must change from round to
        // round. Two shape contacts with two points each give one entry in stays: the first
        // replaces the old points, the second appends, and the handler sees four.
        const bool first = pair->stayStamp != stayStamp;
        if (first) {
            pair->stayStamp = stayStamp;
            stays.push_back(pair);
        }
        if (!pair->trigger) FillContacts(*pair, *c, !first);
    }
}

// Tells Enter and Exit in the order they were queued, then the Stays.
void Physics2D::Impl::Dispatch() {
    if (events.empty() && stays.empty()) return;
    // Handlers may end contacts (disabling colliders, destroying bodies); those land in the fresh
    // queues and are told at the next step.
    dispatching.swap(events);
    dispatchingStays.swap(stays);
    for (const PendingEvent& e : dispatching) {
        if (e.kind == EventKind::Enter) e.pair->entered = false;
        Deliver(*e.pair, e.kind);
        // Freed only after both loops, since dispatchingStays may still point at a pair whose Exit
        // was just told.
        if (e.kind == EventKind::Exit) finished.push_back(e.pair);
    }
    for (PairState* p : dispatchingStays)
        if (!p->exited) Deliver(*p, EventKind::Stay);
    // Must be empty before the next swap, which makes these vectors the queues that the step
    // writes to.
    dispatching.clear();
    dispatchingStays.clear();
    for (PairState* p : finished) FreePair(*p);
    finished.clear();
}

void Physics2D::Impl::Deliver(PairState& pair, EventKind kind) {
    if (Listens(pair.forA, pair.listenA)) DeliverSide(pair.forA, kind, pair.trigger);
    if (Listens(pair.forB, pair.listenB)) DeliverSide(pair.forB, kind, pair.trigger);
}

// Tells whether a side has any component besides the Transform, colliders, bodies and hinges. The
// dynamic_casts run only when a component count has changed: an object going from 3 to 4
// components is looked at again, otherwise the cached answer is returned. A body on the collider's
// own object is not counted a second time.
bool Physics2D::Impl::Listens(const Collision2D& side, Listeners& cache) {
    const Collider2D* own = side.otherCollider.Get();
    if (!own) return false;
    const GameObject& object = own->GetGameObject();
    const Rigidbody2D* body = side.otherRigidbody.Get();
    const GameObject* bodyObject = body && &body->GetGameObject() != &object ? &body->GetGameObject() : nullptr;
    const std::size_t count = object.Components().size(), bodyCount = bodyObject ? bodyObject->Components().size() : 0;
    if (count == cache.colliderObjectCount && bodyCount == cache.bodyObjectCount) return cache.any;
    auto anyGameComponent = [](const GameObject& o) {
        const auto& components = o.Components();
        // The first is the Transform.
        return std::any_of(components.begin() + 1, components.end(), [](const auto& c) {
            return !dynamic_cast<const Collider2D*>(c.get()) && !dynamic_cast<const Rigidbody2D*>(c.get()) &&
                   !dynamic_cast<const HingeJoint2D*>(c.get());
        });
    };
    cache.colliderObjectCount = count;
    cache.bodyObjectCount = bodyCount;
    cache.any = anyGameComponent(object) || (bodyObject && anyGameComponent(*bodyObject));
    return cache.any;
}

// Tells the collider's object first, then the object of its body if that is another one. Nothing
// is told when either collider is gone.
void Physics2D::Impl::DeliverSide(Collision2D& side, EventKind kind, bool trigger) {
    Collider2D* own = side.otherCollider.Get();
    if (!own || !side.collider) return;
    GameObject& ownObject = own->GetGameObject();
    Rigidbody2D* ownBody = side.otherRigidbody.Get();
    GameObject* bodyObject = ownBody && &ownBody->GetGameObject() != &ownObject ? &ownBody->GetGameObject() : nullptr;

    static constexpr const char* collisionHooks[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
    static constexpr const char* triggerHooks[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    // Used only in the log messages. The index relies on EventKind running Enter, Stay, Exit from
    // 0.
    const char* hook = (trigger ? triggerHooks : collisionHooks)[static_cast<int>(kind)];

    // `alive` reads null once the object itself is gone (a handler may destroy it immediately).
    auto notify = [&](GameObject& object, const auto& alive) {
        if (object.IsDestroyQueued()) return;
        const auto& components = object.Components();
        const std::size_t count = components.size();
        // The count is taken beforehand, so components added by a handler do not hear this event;
        // the second bound covers components removed meanwhile. Both references are checked again
        // before each call, as the previous handler may have destroyed either side.
        for (std::size_t i = 1; i < count && i < components.size(); ++i) {  // 0 is the Transform
            if (!alive || !side.collider) return;
            Component& c = *components[i];
            if (!c.IsActiveAndEnabled()) continue;
            // A throwing handler is logged and the remaining components are still told.
            try {
                if (trigger) {
                    Collider2D& other = *side.collider;
                    switch (kind) {
                        case EventKind::Enter: c.OnTriggerEnter2D(other); break;
                        case EventKind::Stay: c.OnTriggerStay2D(other); break;
                        case EventKind::Exit: c.OnTriggerExit2D(other); break;
                    }
                } else {
                    switch (kind) {
                        case EventKind::Enter: c.OnCollisionEnter2D(side); break;
                        case EventKind::Stay: c.OnCollisionStay2D(side); break;
                        case EventKind::Exit: c.OnCollisionExit2D(side); break;
                    }
                }
            } catch (const std::exception& e) {
                log.Error(std::string(c.TypeName()) + "." + hook + " on '" + object.Name() + "' failed: " + e.what());
            } catch (...) {
                log.Error(std::string(c.TypeName()) + "." + hook + " on '" + object.Name() + "' failed");
            }
        }
    };
    notify(ownObject, side.otherCollider);
    // otherRigidbody is read again because a handler in the first round may have destroyed the
    // body, which would leave bodyObject dangling.
    if (bodyObject && side.otherRigidbody) notify(*bodyObject, side.otherRigidbody);
}

}  // namespace Engine
