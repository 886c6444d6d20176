#pragma once
// Supplies Component::TypeName() from the derived class's static `TypeName`, the name the template
// loader registers. (One class cannot hold both a static member and a virtual function of that name.)
//   class Cannon final : public Engine::Named<Cannon> { public: static constexpr std::string_view TypeName = "Cannon"; };
//   class Trigger final : public Engine::Named<Trigger, GPM::GamePhaseTriggerBase> { ... };
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

template <class Derived, class Base = Component>
class Named : public Base {
public:
    std::string_view TypeName() const override { return Derived::TypeName; }
};

}  // namespace Engine
