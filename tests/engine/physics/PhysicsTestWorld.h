/*
 * Supplies the world, the object builders and the contact recorder that 2D physics tests build on.
 * A test makes objects with Object, Box or Ground, advances the world with Steps, and then reads
 * positions, queries or recorded contacts. Because the clock moves on by one fixed step per frame,
 * a frame count is also a step count, and results do not depend on how fast the machine runs.
 */
#pragma once
// A headless runtime with a 2D physics world whose frames are exactly one fixed step long, and a
// component that writes down the contacts its object hears of.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PhysicsTest {

using namespace Engine;

class ContactLog final : public Component {
public:
    // Names and tags are copied as text, so an entry still tells who was touched after that object
    // has gone.
    struct Entry {
        std::string kind;  // "Enter", "Stay", "Exit", "TriggerEnter", ...
        std::string other;
        std::string otherTag;
        Collision2D collision;
    };
    std::vector<Entry> entries;
    // Optional hooks, called after the entry is stored, so a test can act in the middle of a
    // contact and still find that contact recorded.
    std::function<void(const Collision2D&)> onEnter;
    std::function<void(Collider2D&)> onTriggerEnter;

    int Count(std::string_view kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind;
        return n;
    }
    // Returns the earliest match or null. The pointer leads into entries and may become invalid
    // once a later contact makes the vector grow.
    const Entry* First(std::string_view kind) const {
        for (const auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    void OnCollisionEnter2D(const Collision2D& c) override {
        Record("Enter", c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Record("Stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record("Exit", c); }
    void OnTriggerEnter2D(Collider2D& other) override {
        RecordTrigger("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { RecordTrigger("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { RecordTrigger("TriggerExit", other); }

private:
    void Record(std::string kind, const Collision2D& c) {
        // The contact may carry no game object; name and tag are then empty.
        entries.push_back({std::move(kind), c.gameObject ? c.gameObject->Name() : "",
                           c.gameObject ? c.gameObject->Tag() : "", c});
    }
    void RecordTrigger(std::string kind, Collider2D& other) {
        entries.push_back({std::move(kind), other.GetGameObject().Name(), other.GetGameObject().Tag(), {}});
    }
};

// A quiet headless runtime whose every frame is exactly one fixed step.
inline RuntimeOptions FixedStepFrames() {
    RuntimeOptions o;
    o.clock = std::make_unique<ManualClock>(Time::FixedDeltaTime());
    o.echoLog = false;
    return o;
}

class PhysicsWorldTest : public ::testing::Test {
protected:

    PhysicsWorldTest() { rt.GetLog().SetCapture(true); }

    // One frame is one fixed step.
    void Steps(int n) { rt.RunFrames(n); }

    GameObject& Object(const std::string& name, Vector2 position, std::string tag = "Untagged") {
        GameObject& o = rt.CreateGameObject(name);
        o.GetTransform().SetPosition(Vector3(position));
        o.SetTag(std::move(tag));
        return o;
    }

    // A box, with a body of the given type unless it is static.
    GameObject& Box(const std::string& name, Vector2 position, Vector2 size,
                    std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic, std::string tag = "Untagged") {
        GameObject& o = Object(name, position, std::move(tag));
        // The collider is already there when the body is added, so tests built on this also rely
        // on a body picking up colliders older than itself.
        o.AddComponent<BoxCollider2D>().SetSize(size);
        if (body) o.AddComponent<Rigidbody2D>().SetBodyType(*body);
        return o;
    }

    GameObject& Ground(float top = 0, std::string tag = "Ground") {
        // The slab is 1 thick, so its centre lies half a unit below the requested top; with top =
        // 0 it covers y from -1 to 0.
        return Box("Ground", {0, top - 0.5f}, {40, 1}, std::nullopt, std::move(tag));
    }

    // The object must have a Rigidbody2D; a box made with std::nullopt has none, and this would
    // dereference null.
    static Rigidbody2D& Body(GameObject& o) { return *o.GetComponent<Rigidbody2D>(); }
    static Vector2 Pos(GameObject& o) { return o.GetTransform().Position().XY(); }

    Runtime rt{FixedStepFrames()};
    Physics2D& physics = rt.AddSystem(std::make_unique<Physics2D>(rt));
};

}  // namespace PhysicsTest
