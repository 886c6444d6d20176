#pragma once
// Writes an object tree back as template JSON (for tools and round-trip checks): the same keys the
// template reader takes, defaults left out, registered components only.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"

namespace Engine {

nlohmann::json SaveTemplate(GameObject& root, const ComponentRegistry& registry, const Resources* resources = nullptr);

}  // namespace Engine
