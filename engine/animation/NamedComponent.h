#pragma once
// A component whose registered name is the static `TypeName` the template loader reads. A class cannot
// hold both a static member and a virtual function called TypeName, so the override lives here:
//   class Animator final : public NamedComponent<Animator> { static constexpr std::string_view TypeName = "Animator"; };
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

template <class Derived>
class NamedComponent : public Component {
public:
    std::string_view TypeName() const override { return Derived::TypeName; }
};

}  // namespace Engine
