#pragma once
// A clip resolved against one animated object: each curve's target object found once, its property
// looked up once. Shared by Animator and the legacy Animation.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PropertyBindings.h"
#include "engine/core/Lifetime.h"

namespace Engine {

class GameObject;
class Log;

class BoundClip {
public:
    // Problems (a path that names no child, an unknown property) are logged once here, naming
    // `owner` (the animating component) and the object; those curves are skipped.
    BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject& root, const PropertyBindings& bindings, Log& log,
              std::string_view owner);

    const AnimationClip& Clip() const { return *_clip; }
    // Writes every curve's value at `time` (a sample time, see AnimationClip::SampleTime). Curves on the
    // animated object's own position and rotation are root motion: written only when `rootMotion`.
    void Apply(float time, bool rootMotion) const;

private:
    enum class Target : std::uint8_t { Position, Euler, Scale, Active, Custom };
    struct Curve {
        const AnimationCurve* curve;
        Ref<GameObject> object;
        Target target;
        int axis;
        bool rootMotion;
        PropertySetter setter;
        std::size_t group = 0;  // objects numbered in the order the clip first names them
    };

    std::shared_ptr<const AnimationClip> _clip;
    std::vector<Curve> _curves;  // grouped by object, so each transform is written once per sample
};

}  // namespace Engine
