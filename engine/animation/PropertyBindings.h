#pragma once
// Names of the float properties an animation curve can drive, and how to write them.
// Built in, on the target's Transform or object: "localPosition.x|y|z", "localEulerAngles.x|y|z"
// (degrees), "localScale.x|y|z", and "active" (the object is active while the value is at least 0.5).
// Other modules add their own, so the animation module needs none of them: e.g. the renderers register
// "ShapeRenderer.color.r" .. ".a" with RegisterColor.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

using PropertySetter = std::function<void(GameObject& target, float value)>;

class PropertyBindings {
public:
    // Replaces an earlier binding of the same name; built-in names cannot be replaced.
    bool Register(std::string name, PropertySetter setter);
    // Binds prefix + ".r", ".g", ".b", ".a", each changing one channel of the colour that `get`
    // reads (nothing happens while `get` answers none, e.g. when the target lacks the component).
    void RegisterColor(const std::string& prefix, std::function<std::optional<Color>(GameObject&)> get,
                       std::function<void(GameObject&, Color)> set);
    const PropertySetter* Find(std::string_view name) const;

    static bool IsBuiltIn(std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, PropertySetter, Hash, std::equal_to<>> _setters;
};

}  // namespace Engine
