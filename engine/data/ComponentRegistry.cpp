/*
 * Ties component types to the functions that build, read and write them, so that JSON can name a
 * component by a string. Add fills two indexes: _byName owns the entries and serves Create, while
 * _byType points into it and serves Read, Save and NameOf. A type has to be added before it can be
 * created, read or saved.
 */
#include "engine/data/ComponentRegistry.h"

#include <exception>

namespace Engine {

void ComponentRegistry::Add(Entry entry) {
    if (auto it = _byName.find(entry.name); it != _byName.end()) {
        if (it->second.type == entry.type) return;
        throw std::logic_error("component type name '" + entry.name + "' is registered twice for different types");
    }
    auto [it, inserted] = _byName.emplace(entry.name, std::move(entry));
    // Map nodes stay put when others are added, so this pointer remains valid.
    _byType[it->second.type] = &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& component) const {
    // typeid gives the dynamic type, so a class derived from a registered one is not found unless
    // it is registered itself.
    auto it = _byType.find(std::type_index(typeid(component)));
    return it == _byType.end() ? nullptr : it->second;
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    const Entry* entry = Find(component);
    return entry ? std::string_view(entry->name) : std::string_view{};
}

namespace {

// "enabled": false builds the component switched off (its hooks wait until code switches it on).
void ReadEnabled(Component& component, const nlohmann::json& fields, ReadContext& ctx, std::string_view pointer) {
    auto enabled = fields.is_object() ? fields.find("enabled") : fields.end();
    if (enabled == fields.end()) return;
    if (!enabled->is_boolean()) {
        ctx.Error(std::string(pointer) + "/enabled", "expected true or false");
        return;
    }
    component.SetEnabled(enabled->get<bool>());
}

}  // namespace

// Null means an unknown type or a failed construction. A wrong field does not undo the component:
// it stays on the object and is returned, and the error shows only in ctx.
Component* ComponentRegistry::Create(std::string_view typeName, GameObject& object, const nlohmann::json& fields,
                                     ReadContext& ctx, std::string_view pointer) const {
    auto it = _byName.find(typeName);
    if (it == _byName.end()) {
        ctx.Error(pointer, "unknown component type " + QuoteForLog(typeName));
        return nullptr;
    }
    std::unique_ptr<Component> made;
    try {
        made = it->second.create();
    } catch (const std::exception& e) {
        ctx.Error(pointer, "creating " + it->second.name + " failed: " + e.what());
        return nullptr;
    }
    Component& component = object.AddComponent(std::move(made));
    FieldReader reader(fields, std::string(pointer), ctx, it->second.name, {"type", "enabled"});
    it->second.read(component, reader);
    reader.Finish();
    ReadEnabled(component, fields, ctx, pointer);
    return &component;
}

// True says that the type is registered, not that the fields were right; their errors go to ctx.
bool ComponentRegistry::Read(Component& component, const nlohmann::json& fields, ReadContext& ctx,
                             std::string_view pointer) const {
    const Entry* entry = Find(component);
    if (!entry) return false;
    FieldReader reader(fields, std::string(pointer), ctx, entry->name, {"type", "enabled"});
    entry->read(component, reader);
    reader.Finish();
    ReadEnabled(component, fields, ctx, pointer);
    return true;
}

nlohmann::json ComponentRegistry::Save(Component& component, const WriteContext& ctx) const {
    const Entry* entry = Find(component);
    if (!entry) return nullptr;
    nlohmann::json out = nlohmann::json::object();
    out["type"] = entry->name;
    // Left out when on. ReadEnabled takes a missing key as no change, so reading such JSON into a
    // switched-off component leaves it off.
    if (!component.Enabled()) out["enabled"] = false;
    FieldWriter writer(out, ctx);
    entry->write(component, writer);
    return out;
}

}  // namespace Engine
