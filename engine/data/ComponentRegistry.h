#pragma once
// Component types by their template name. Each module registers its types from one function that
// the app calls at start (static registration would be dropped by the linker from a static library).
//
//   class BoxCollider2D : public Component {
//   public:
//       static constexpr std::string_view TypeName = "BoxCollider2D";
//       template <class F> void Fields(F& f) { f("size", _size); f("offset", _offset); }
//   };
//   registry.Register<BoxCollider2D>();
//
// Added to the runtime as a system so that template instantiation finds it.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/data/FieldReader.h"
#include "engine/data/FieldWriter.h"

namespace Engine {

class ComponentRegistry final : public System {
public:
    // Registering the same type again is harmless; another type under a taken name is a programming
    // error and throws std::logic_error at start-up.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(FieldTraits::HasStaticTypeName<T>, "needs static constexpr std::string_view TypeName");
        static_assert(FieldTraits::HasFields<T>, "needs template <class F> void Fields(F& f)");
        static_assert(std::is_default_constructible_v<T>, "a template component must be default-constructible");
        Entry entry;
        entry.name = std::string(T::TypeName);
        entry.type = std::type_index(typeid(T));
        entry.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        entry.read = [](Component& c, FieldReader& reader) { static_cast<T&>(c).Fields(reader); };
        entry.write = [](Component& c, FieldWriter& writer) { static_cast<T&>(c).Fields(writer); };
        Add(std::move(entry));
    }

    bool Has(std::string_view typeName) const { return _byName.contains(typeName); }
    // The registered name of a component's type; empty when it is not registered.
    std::string_view NameOf(const Component& component) const;

    // Adds a component of the named type to the object and reads its fields from `fields` (the
    // component's JSON object; its "type" key is not a field). Unknown type: one line, null.
    Component* Create(std::string_view typeName, GameObject& object, const nlohmann::json& fields, ReadContext& ctx,
                      std::string_view pointer) const;
    // Reads fields into an existing component of a registered type; false when it is not registered.
    bool Read(Component& component, const nlohmann::json& fields, ReadContext& ctx, std::string_view pointer) const;
    // {"type": name, fields...}; null when the type is not registered.
    nlohmann::json Save(Component& component, const WriteContext& ctx) const;

private:
    struct Entry {
        std::string name;
        std::type_index type = std::type_index(typeid(void));
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, FieldReader&)> read;
        std::function<void(Component&, FieldWriter&)> write;
    };
    void Add(Entry entry);
    const Entry* Find(const Component& component) const;

    std::map<std::string, Entry, std::less<>> _byName;
    std::unordered_map<std::type_index, const Entry*> _byType;
};

}  // namespace Engine
