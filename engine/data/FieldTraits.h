#pragma once
// What the field reader and writer need to know about a field's type.
//
// Enumerations read from an integer, and from a name when the enum's namespace has a name table
// found by argument-dependent lookup:
//   constexpr auto EnumNames(BodyType) {
//       return std::array{std::pair{std::string_view("Dynamic"), BodyType::Dynamic}, ...};
//   }
// or, for an enumeration numbered 0..N-1, a `ToString(E)` answering an empty name past the end.
#include <concepts>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace Engine::FieldTraits {

// A visitor that does nothing, to ask whether a type lists its fields.
struct Probe {
    template <class V>
    void operator()(std::string_view, V&) {}
};

template <class T>
concept HasFields = requires(T& t, Probe& p) { t.Fields(p); };

template <class T>
concept HasStaticTypeName = requires { std::string_view(T::TypeName); };

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    { EnumNames(E{}) };
};

template <class E>
concept HasToString = std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string_view>;
};

// The value whose ToString is `name`, for enumerations numbered from 0 without gaps.
template <HasToString E>
std::optional<E> ParseByToString(std::string_view name) {
    using U = std::underlying_type_t<E>;
    constexpr int limit = 4096;
    for (int i = 0; i < limit && std::in_range<U>(i); ++i) {
        std::string_view n = ToString(static_cast<E>(static_cast<U>(i)));
        if (n.empty()) break;
        if (n == name) return static_cast<E>(static_cast<U>(i));
    }
    return std::nullopt;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

// The name log lines use for a type.
template <class T>
std::string NameOf() {
    if constexpr (std::is_same_v<T, GameObject>)
        return "GameObject";
    else if constexpr (std::is_same_v<T, Transform>)
        return "Transform";
    else if constexpr (HasStaticTypeName<T>)
        return std::string(T::TypeName);
    else
        return DI::DemangledName(typeid(T));
}

}  // namespace Engine::FieldTraits
