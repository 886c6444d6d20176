#pragma once
// Builds a template's objects: the whole tree first (depth-first in file order, no hooks yet), then
// every $ref, then injection from the container when one is given, then the creation hooks.
// Never throws; bad parts of the file are logged and left out, the rest is built.
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"

namespace Engine {

struct InstantiateOptions {
    Transform* parent = nullptr;          // the template's transform is then local to it
    std::optional<Vector3> position{};    // world position of the root, replacing the template's
    std::optional<Quaternion> rotation{}; // world rotation of the root
    DI::Container* container = nullptr;   // null: plain instantiation, nothing injected
    Scene* scene = nullptr;               // default: the parent's scene, else the active scene
};

GameObject* Instantiate(Runtime& runtime, const Template& source, const InstantiateOptions& options = {});
// Null (and one line) for an empty handle.
GameObject* Instantiate(Runtime& runtime, const TemplateRef& source, const InstantiateOptions& options = {});
// Loads the template through the runtime's Resources; null when it is missing or does not parse.
GameObject* Instantiate(Runtime& runtime, std::string_view templatePath, const InstantiateOptions& options = {});

}  // namespace Engine
