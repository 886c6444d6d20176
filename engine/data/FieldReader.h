#pragma once
// Reads template JSON into the members a type lists in its `Fields`:
//   template <class F> void Fields(F& f) { f("_delay", _delay); f("_target", _target); }
// A value of the wrong type logs one line with the file and JSON pointer and leaves the member as it
// was; a key the type does not list logs one warning. Nothing here throws on bad input.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/ReadContext.h"
#include "engine/data/ResourcePath.h"
#include "engine/data/Resources.h"
#include "engine/data/TemplateRef.h"

namespace Engine {

// The JSON value shown after "got" in a log line.
std::string DescribeJson(const nlohmann::json& value);

namespace FieldRead {
// Each answers false after logging one line when the value does not fit.
bool Bool(const nlohmann::json& j, bool& out, ReadContext& ctx, const std::string& ptr);
bool Integer(const nlohmann::json& j, std::int64_t min, std::uint64_t max, std::int64_t& out, ReadContext& ctx,
             const std::string& ptr);
bool Number(const nlohmann::json& j, double& out, ReadContext& ctx, const std::string& ptr);
bool String(const nlohmann::json& j, std::string& out, ReadContext& ctx, const std::string& ptr);
bool Vec2(const nlohmann::json& j, Vector2& out, ReadContext& ctx, const std::string& ptr);
bool Vec3(const nlohmann::json& j, Vector3& out, ReadContext& ctx, const std::string& ptr);
bool Rotation(const nlohmann::json& j, Quaternion& out, ReadContext& ctx, const std::string& ptr);
bool Colour(const nlohmann::json& j, Color& out, ReadContext& ctx, const std::string& ptr);
bool TemplateAsset(const nlohmann::json& j, TemplateRef& out, ReadContext& ctx, const std::string& ptr);
// The path of {"$asset": path} or {"$ref": path}; false (logged) for anything else. `isNull` for null.
bool Marker(const nlohmann::json& j, std::string_view marker, std::string& path, bool& isNull, ReadContext& ctx,
            const std::string& ptr);
}  // namespace FieldRead

// Declared ahead because FieldReader calls it, and its definition further down builds a
// FieldReader in turn.
template <class V>
bool ReadValue(const nlohmann::json& j, V& out, ReadContext& ctx, const std::string& ptr);

// Visits the fields of one JSON object.
class FieldReader {
public:
    // `owner` names the type in the unknown-field warning; `skip` lists keys that are not fields ("type").
    FieldReader(const nlohmann::json& object, std::string pointer, ReadContext& ctx, std::string owner,
                std::vector<std::string_view> skip = {})
        : _object(object), _pointer(std::move(pointer)), _ctx(ctx), _owner(std::move(owner)), _known(std::move(skip)) {}

    // A missing key leaves the member at the value it already had, without a log line. The result
    // of ReadValue is not used, so one bad field does not stop the fields after it.
    template <class V>
    void operator()(std::string_view name, V& value) {
        // Recorded before the lookup, so a key with a rejected value still counts as listed. The
        // view is stored without a copy of the text, so the name must outlive the reader; string
        // literals do.
        _known.push_back(name);
        auto it = _object.find(std::string(name));
        if (it == _object.end()) return;
        ReadValue(*it, value, _ctx, JsonPointer(_pointer, name));
    }
    // One warning per key that no field took.
    void Finish();

    ReadContext& Context() const { return _ctx; }

private:
    const nlohmann::json& _object;
    std::string _pointer;
    ReadContext& _ctx;
    std::string _owner;
    std::vector<std::string_view> _known;
};

namespace FieldRead {

// A string is tried against the name table, or against ToString when there is no table; an integer
// is taken by value. A string that matches no name, even one such as "3", is not parsed as a
// number and ends in the error at the bottom.
template <class E>
bool Enum(const nlohmann::json& j, E& out, ReadContext& ctx, const std::string& ptr) {
    using U = std::underlying_type_t<E>;
    if (j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        if constexpr (FieldTraits::HasEnumNames<E>) {
            for (const auto& [n, v] : EnumNames(E{}))
                if (n == name) {
                    out = v;
                    return true;
                }
        } else if constexpr (FieldTraits::HasToString<E>) {
            if (auto v = FieldTraits::ParseByToString<E>(name)) {
                out = *v;
                return true;
            }
        }
    }
    if (j.is_number_integer()) {
        std::int64_t v = 0;
        // The range is that of the underlying type, not of the listed names: with uint8_t, 200 is
        // accepted and 256 refused. Integer has logged the refusal, so nothing more is logged
        // here.
        if (!Integer(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), v, ctx, ptr)) return false;
        out = static_cast<E>(static_cast<U>(v));
        return true;
    }
    std::string expected = "expected ";
    if constexpr (FieldTraits::HasEnumNames<E>) {
        expected += "one of ";
        for (const auto& [n, v] : EnumNames(E{})) expected += std::string(n) + ", ";
        expected += "or an integer";
    } else if constexpr (FieldTraits::HasToString<E>) {
        expected += "a name or an integer";
    } else {
        expected += "an integer";
    }
    ctx.Error(ptr, expected + ", got " + DescribeJson(j));
    return false;
}

// True means the marker was well formed, not that the object was found: a path is only queued,
// while null clears the reference at once.
template <class T>
bool ObjectRef(const nlohmann::json& j, Ref<T>& out, ReadContext& ctx, const std::string& ptr) {
    std::string path;
    bool isNull = false;
    if (!Marker(j, "$ref", path, isNull, ctx, ptr)) return false;
    if (isNull) {
        out.Reset();
        return true;
    }
    // The callback keeps a reference to the member itself, so whatever holds the member must not
    // be moved or freed before the fixups run or are dropped.
    ctx.AddFixup({ptr, std::move(path), [&out](GameObject& target, std::string& error) {
                      if constexpr (std::is_same_v<T, GameObject>) {
                          out = &target;
                      } else if constexpr (std::is_same_v<T, Transform>) {
                          out = &target.GetTransform();
                      } else {
                          // The path names an object, so a component reference takes that object's
                          // T; if there is none, the reference keeps its value and the reason goes
                          // back through error.
                          T* found = target.GetComponent<T>();
                          if (!found) {
                              error = "'" + target.Name() + "' has no " + FieldTraits::NameOf<T>();
                              return false;
                          }
                          out = found;
                      }
                      return true;
                  }});
    return true;
}

// `pathOut`, when given, receives the resource path read.
template <class R>
bool Asset(const nlohmann::json& j, std::shared_ptr<R>& out, ReadContext& ctx, const std::string& ptr,
           std::string* pathOut = nullptr) {
    std::string path;
    bool isNull = false;
    if (!Marker(j, "$asset", path, isNull, ctx, ptr)) return false;
    if (isNull) {
        out.reset();
        return true;
    }
    Resources* resources = ctx.GetResources();
    if (!resources) {
        ctx.Error(ptr, "no resources to load " + path + " from");
        return false;
    }
    std::string error;
    auto loaded = resources->TryLoad<std::remove_const_t<R>>(path, error);
    if (!loaded) {
        ctx.Error(ptr, error);
        return false;
    }
    out = std::move(loaded);
    // Set only after a successful load; on null or failure pathOut keeps what it held.
    if (pathOut) *pathOut = std::move(path);
    return true;
}

}  // namespace FieldRead

template <class V>
bool ReadValue(const nlohmann::json& j, V& out, ReadContext& ctx, const std::string& ptr) {
    if constexpr (std::is_same_v<V, bool>) {
        return FieldRead::Bool(j, out, ctx, ptr);
    } else if constexpr (std::is_enum_v<V>) {
        return FieldRead::Enum(j, out, ctx, ptr);
    } else if constexpr (std::is_integral_v<V>) {
        std::int64_t v = 0;
        if (!FieldRead::Integer(j, static_cast<std::int64_t>(std::numeric_limits<V>::min()),
                                static_cast<std::uint64_t>(std::numeric_limits<V>::max()), v, ctx, ptr))
            return false;
        out = static_cast<V>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        double v = 0;
        if (!FieldRead::Number(j, v, ctx, ptr)) return false;
        // Compared before the cast: a double beyond the type's range has no value there.
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<V>::max()))) {
            ctx.Error(ptr, "number out of range: " + DescribeJson(j));
            return false;
        }
        out = static_cast<V>(v);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return FieldRead::String(j, out, ctx, ptr);
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return FieldRead::Vec2(j, out, ctx, ptr);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return FieldRead::Vec3(j, out, ctx, ptr);
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return FieldRead::Rotation(j, out, ctx, ptr);
    } else if constexpr (std::is_same_v<V, Color>) {
        return FieldRead::Colour(j, out, ctx, ptr);
    } else if constexpr (std::is_same_v<V, TemplateRef>) {
        return FieldRead::TemplateAsset(j, out, ctx, ptr);
    } else if constexpr (FieldTraits::IsRef<V>::value) {
        return FieldRead::ObjectRef(j, out, ctx, ptr);
    } else if constexpr (FieldTraits::IsSharedPtr<V>::value) {
        return FieldRead::Asset(j, out, ctx, ptr);
    } else if constexpr (FieldTraits::IsVector<V>::value) {
        using E = typename FieldTraits::IsVector<V>::Element;
        if (!j.is_array()) {
            ctx.Error(ptr, "expected an array, got " + DescribeJson(j));
            return false;
        }
        // Read in place into the final buffer: references recorded for the elements keep pointing at
        // them once the buffer moves into the field.
        V items(j.size());
        std::size_t fixups = ctx.FixupCount();
        for (std::size_t i = 0; i < j.size(); ++i) {
            bool ok;
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                ok = FieldRead::Bool(j[i], b, ctx, JsonPointer(ptr, i));
                items[i] = b;
            } else {
                ok = ReadValue(j[i], items[i], ctx, JsonPointer(ptr, i));
            }
            if (!ok) {
                ctx.DropFixupsFrom(fixups);
                return false;
            }
        }
        out = std::move(items);
        return true;
    } else if constexpr (FieldTraits::HasFields<V>) {
        if (!j.is_object()) {
            ctx.Error(ptr, "expected an object, got " + DescribeJson(j));
            return false;
        }
        FieldReader reader(j, ptr, ctx, FieldTraits::NameOf<V>());
        out.Fields(reader);
        reader.Finish();
        return true;
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be read from a template");
        return false;
    }
}

}  // namespace Engine
