/*
 * Walks an object and its descendants and turns them into nested JSON entries. SaveTemplate sets
 * up one context holding the root of the whole tree, and SaveObject passes it unchanged down the
 * recursion, so a component deep in the tree is saved with that root and not with its own object.
 * Objects that came from a nested template are written out in full, since no "template" key is
 * produced.
 */
#include "engine/data/TemplateWriter.h"

#include "engine/core/Transform.h"

namespace Engine {

namespace {
nlohmann::json SaveObject(GameObject& object, const ComponentRegistry& registry, const WriteContext& ctx) {
    nlohmann::json out = nlohmann::json::object();
    // Written even when it is a default, because the builder would name an unnamed root after the
    // template's path.
    out["name"] = object.Name();
    if (object.Tag() != "Untagged") out["tag"] = object.Tag();
    if (object.Layer() != 0) out["layer"] = object.Layer();
    if (!object.ActiveSelf()) out["active"] = false;
    const Transform& t = object.GetTransform();
    nlohmann::json transform = nlohmann::json::object();
    if (t.LocalPosition() != Vector3::Zero()) transform["position"] = FieldWrite::Vec3(t.LocalPosition());
    if (t.LocalRotation() != Quaternion::Identity()) transform["rotation"] = FieldWrite::Rotation(t.LocalRotation());
    if (t.LocalScale() != Vector3::One()) transform["scale"] = FieldWrite::Vec3(t.LocalScale());
    if (!transform.empty()) out["transform"] = std::move(transform);
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.Components()) {
        // The transform is in the component list too, but its values already went into the
        // "transform" key.
        if (c.get() == &object.GetTransform() || c->IsDestroyed()) continue;
        nlohmann::json saved = registry.Save(*c, ctx);
        if (!saved.is_null()) components.push_back(std::move(saved));
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : t.Children())
        if (!child->GetGameObject().IsDestroyQueued()) children.push_back(SaveObject(child->GetGameObject(), registry, ctx));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}
}  // namespace

nlohmann::json SaveTemplate(GameObject& root, const ComponentRegistry& registry, const Resources* resources) {
    WriteContext ctx{&root, resources};
    return SaveObject(root, registry, ctx);
}

}  // namespace Engine
