/*
 * Stores the setters that animation curves write through, keyed by property name, and keeps the
 * built-in names out of that table.
 */
#include "engine/animation/PropertyBindings.h"

#include <array>
#include <memory>

namespace Engine {

bool PropertyBindings::IsBuiltIn(std::string_view name) {
    static constexpr std::array<std::string_view, 10> builtIn{
        "localPosition.x", "localPosition.y", "localPosition.z", "localEulerAngles.x", "localEulerAngles.y",
        "localEulerAngles.z", "localScale.x", "localScale.y", "localScale.z", "active"};
    for (std::string_view b : builtIn)
        if (b == name) return true;
    return false;
}

bool PropertyBindings::Register(std::string name, PropertySetter setter) {
    if (IsBuiltIn(name) || !setter) return false;
    _setters[std::move(name)] = std::move(setter);
    return true;
}

void PropertyBindings::RegisterColor(const std::string& prefix, std::function<std::optional<Color>(GameObject&)> get,
                                     std::function<void(GameObject&, Color)> set) {
    // The four setters outlive this call, so they share ownership of one get/set pair.
    auto access = std::make_shared<std::pair<decltype(get), decltype(set)>>(std::move(get), std::move(set));
    constexpr std::array<std::pair<const char*, float Color::*>, 4> channels{
        {{".r", &Color::r}, {".g", &Color::g}, {".b", &Color::b}, {".a", &Color::a}}};
    for (const auto& entry : channels) {
        float Color::*channel = entry.second;
        // A curve drives one channel, so the colour is read afresh at each write and the other
        // three go back as read: 0.5 on red turns (1, 1, 1, 1) into (0.5, 1, 1, 1).
        Register(prefix + entry.first, [access, channel](GameObject& target, float value) {
            std::optional<Color> c = access->first(target);
            if (!c) return;
            (*c).*channel = value;
            access->second(target, *c);
        });
    }
}

const PropertySetter* PropertyBindings::Find(std::string_view name) const {
    // The pointer stays valid while other names are registered, as a rehash does not move map
    // elements; registering this name again replaces the setter behind it.
    auto it = _setters.find(name);
    return it == _setters.end() ? nullptr : &it->second;
}

}  // namespace Engine
