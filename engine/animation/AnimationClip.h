#pragma once
// Keyframed curves on named children of the animated object, sampled with linear interpolation.
// A curve targets one float property of the object at `path` (relative to the animated object, ""
// for the object itself, "Body/ArmL" for a grandchild): see PropertyBindings for the property names.
// The same types are the template fields; docs/animation-format.md shows the JSON.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct AnimationCurve {
    std::string path{};
    std::string property{};
    std::vector<Vector2> keys{};  // (time in seconds, value), sorted by time

    template <class F>
    void Fields(F& f) {
        f("path", path);
        f("property", property);
        f("keys", keys);
    }

    // Holds the first value before the first key and the last after the last; 0 without keys.
    float Evaluate(float time) const;
    void SortKeys();
};

struct AnimationClip {
    std::string name{};
    float length = 0;  // 0: the time of the last key of any curve
    bool loop = false;
    std::vector<AnimationCurve> curves{};

    template <class F>
    void Fields(F& f) {
        f("name", name);
        f("length", length);
        f("loop", loop);
        f("curves", curves);
    }

    float Length() const;
    // Where a playback that has run `elapsed` seconds samples the curves: wrapped when looping,
    // held at the end otherwise.
    float SampleTime(float elapsed) const;
    bool Finished(float elapsed) const { return !loop && elapsed >= Length(); }
    // Loaders call this once; curves assume sorted keys.
    void Prepare();
};

}  // namespace Engine
