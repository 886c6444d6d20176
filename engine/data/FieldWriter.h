#pragma once
// Writes the members a type lists in its `Fields` back to template JSON, in the form FieldReader
// reads: the same `Fields` serves loading and saving (tools, round-trip tests).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/Resources.h"
#include "engine/data/TemplateRef.h"

namespace Engine {

struct WriteContext {
    const GameObject* root = nullptr;        // object references are written as paths from here
    const Resources* resources = nullptr;    // shared resources are written as the path they came from
};

namespace FieldWrite {
// The shortest decimal that reads back as the same float: 0.1f is written 0.1.
nlohmann::json Float(float value);
nlohmann::json Vec2(Vector2 v);
nlohmann::json Vec3(Vector3 v);
nlohmann::json Rotation(Quaternion q);
nlohmann::json Colour(Color c);
// {"$ref": path} from the context's root, or null when the object is gone or outside the tree.
nlohmann::json ObjectPath(const GameObject* target, const WriteContext& ctx);
nlohmann::json Asset(const void* resource, const WriteContext& ctx);
}  // namespace FieldWrite

template <class V>
nlohmann::json WriteValue(V& value, const WriteContext& ctx);

class FieldWriter {
public:
    FieldWriter(nlohmann::json& out, const WriteContext& ctx) : _out(out), _ctx(ctx) {}
    template <class V>
    void operator()(std::string_view name, V& value) {
        _out[std::string(name)] = WriteValue(value, _ctx);
    }

private:
    nlohmann::json& _out;
    const WriteContext& _ctx;
};

template <class V>
nlohmann::json WriteValue(V& value, const WriteContext& ctx) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (FieldTraits::HasEnumNames<V>) {
            for (const auto& [name, v] : EnumNames(V{}))
                if (v == value) return std::string(name);
        } else if constexpr (FieldTraits::HasToString<V>) {
            if (std::string_view name = ToString(value); !name.empty()) return std::string(name);
        }
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return value;
    } else if constexpr (std::is_same_v<V, float>) {
        return FieldWrite::Float(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return FieldWrite::Vec2(value);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return FieldWrite::Vec3(value);
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return FieldWrite::Rotation(value);
    } else if constexpr (std::is_same_v<V, Color>) {
        return FieldWrite::Colour(value);
    } else if constexpr (std::is_same_v<V, TemplateRef>) {
        if (value.Path().empty()) return nullptr;
        return nlohmann::json{{"$asset", value.Path()}};
    } else if constexpr (FieldTraits::IsRef<V>::value) {
        using T = typename FieldTraits::IsRef<V>::Target;
        const GameObject* target = nullptr;
        if (auto* p = value.Get()) {
            if constexpr (std::is_same_v<T, GameObject>) target = p;
            else target = &p->GetGameObject();
        }
        return FieldWrite::ObjectPath(target, ctx);
    } else if constexpr (FieldTraits::IsSharedPtr<V>::value) {
        return FieldWrite::Asset(static_cast<const void*>(value.get()), ctx);
    } else if constexpr (FieldTraits::IsVector<V>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (auto&& item : value) {
            if constexpr (std::is_same_v<typename FieldTraits::IsVector<V>::Element, bool>) array.push_back(bool(item));
            else array.push_back(WriteValue(item, ctx));
        }
        return array;
    } else if constexpr (FieldTraits::HasFields<V>) {
        nlohmann::json object = nlohmann::json::object();
        FieldWriter writer(object, ctx);
        value.Fields(writer);
        return object;
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be written to a template");
        return nullptr;
    }
}

}  // namespace Engine
