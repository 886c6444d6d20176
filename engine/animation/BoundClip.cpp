/*
 * The constructor resolves a clip's curves against one object's hierarchy, and Apply samples them
 * at a given time and writes the values. Each curve that finds both a target and a property
 * becomes an entry in _curves, which is then sorted so that entries for one object sit together.
 * Apply relies on that order: it gathers transform and active values and writes them when the
 * object changes, and once more at the end. Custom properties go straight to their setter instead.
 */
#include "engine/animation/BoundClip.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

struct BuiltIn {
    std::string_view prefix;
    int kind;  // index into the Target order Position, Euler, Scale
};
constexpr BuiltIn TransformProperties[] = {{"localPosition.", 0}, {"localEulerAngles.", 1}, {"localScale.", 2}};

// Values of one object's transform gathered from its curves before one write, so that, say, the three
// Euler angles are applied together instead of each re-reading a rotation the others just changed.
struct PendingTransform {
    // First index is the kind (0 position, 1 Euler, 2 scale), second the axis. An empty slot was
    // driven by no curve, so Merge keeps the current value: with only y set to 5, a position of
    // (1, 2, 3) becomes (1, 5, 3).
    std::optional<float> axes[3][3];
    std::optional<bool> active;

    bool Any(int kind) const { return axes[kind][0] || axes[kind][1] || axes[kind][2]; }
    static Vector3 Merge(Vector3 base, const std::optional<float> (&a)[3]) {
        return {a[0].value_or(base.x), a[1].value_or(base.y), a[2].value_or(base.z)};
    }
    void WriteTo(GameObject& object) const {
        Transform& t = object.GetTransform();
        if (Any(0)) t.SetLocalPosition(Merge(t.LocalPosition(), axes[0]));
        if (Any(1)) t.SetLocalEulerAngles(Merge(t.LocalEulerAngles(), axes[1]));
        if (Any(2)) t.SetLocalScale(Merge(t.LocalScale(), axes[2]));
        // Comes last, so the transform already holds the sampled values when the active state
        // changes.
        if (active) object.SetActive(*active);
    }
};

}  // namespace

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject& root, const PropertyBindings& bindings,
                     Log& log, std::string_view owner)
    : _clip(std::move(clip)) {
    const std::string who = std::string(owner) + " on '" + root.Name() + "': clip '" + _clip->name + "' ";
    for (const AnimationCurve& c : _clip->curves) {
        Transform* target = c.path.empty() ? &root.GetTransform() : root.GetTransform().Find(c.path);
        if (!target) {
            log.Warning(who + "animates '" + c.path + "', which is not a child of the object");
            continue;
        }
        // Points into the clip's own curve list; _clip shares ownership of the clip, which keeps
        // the pointer valid.
        Curve bound{&c, &target->GetGameObject(), Target::Custom, 0, false, {}};
        bool known = false;
        for (const BuiltIn& b : TransformProperties) {
            const std::string_view p = c.property;
            // Accepts the prefix plus exactly one letter from x to z: "localScale.y" gives kind 2
            // and axis 1, while "localScale.w" falls through to the lookups below.
            if (p.size() == b.prefix.size() + 1 && p.starts_with(b.prefix) && p.back() >= 'x' && p.back() <= 'z') {
                bound.target = static_cast<Target>(b.kind);
                bound.axis = p.back() - 'x';
                // Scale (kind 2) is left out, so a scale curve on the animated object itself is
                // written even with root motion off.
                bound.rootMotion = c.path.empty() && b.kind != 2;
                known = true;
            }
        }
        if (!known && c.property == "active") {
            bound.target = Target::Active;
            known = true;
        }
        if (!known) {
            if (const PropertySetter* setter = bindings.Find(c.property)) {
                // A copy, so registering the name again later does not affect clips already bound.
                bound.setter = *setter;
                known = true;
            }
        }
        if (!known) {
            log.Warning(who + "animates the unknown property '" + c.property + "'");
            continue;
        }
        _curves.push_back(std::move(bound));
    }
    std::vector<const GameObject*> order;
    for (Curve& c : _curves) {
        auto at = std::find(order.begin(), order.end(), c.object.Get());
        // For a new object this is the index it is about to take in order: curves on A, B, A get
        // groups 0, 1, 0.
        c.group = std::size_t(at - order.begin());
        if (at == order.end()) order.push_back(c.object.Get());
    }
    // Stable, so curves on one object keep the clip's order, and if two drive the same property
    // the later one wins.
    std::stable_sort(_curves.begin(), _curves.end(), [](const Curve& a, const Curve& b) { return a.group < b.group; });
}

void BoundClip::Apply(float time, bool rootMotion) const {
    GameObject* current = nullptr;
    PendingTransform pending;
    auto flush = [&] {
        // Before the first object there is nothing to write, so the first flush only resets
        // pending.
        if (current) pending.WriteTo(*current);
        pending = {};
    };
    for (const Curve& c : _curves) {
        GameObject* object = c.object.Get();
        if (!object || (c.rootMotion && !rootMotion)) continue;
        if (object != current) {
            flush();
            current = object;
        }
        const float value = c.curve->Evaluate(time);
        switch (c.target) {
            case Target::Position:
            case Target::Euler:
            case Target::Scale: pending.axes[static_cast<int>(c.target)][c.axis] = value; break;
            case Target::Active: pending.active = value >= 0.5f; break;
            // Runs at once, before the gathered transform and active values of the same object are
            // written.
            case Target::Custom: c.setter(*object, value); break;
        }
    }
    flush();
}

}  // namespace Engine

