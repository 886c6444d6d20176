#pragma once
// Kept for the components that name their base this way; Engine::Named is the one implementation.
#include "engine/core/Named.h"

namespace Engine {

template <class Derived>
using NamedComponent = Named<Derived>;

}  // namespace Engine
