#pragma once
// Name tables of the shared enumerations. The names are stored data (resource paths, analytics
// values), so each enumeration keeps its table next to it and converts only through these helpers.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Contracts::Detail {

// The name of value, or an empty view when value is outside the table.
template <class E, std::size_t N>
constexpr std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::underlying_type_t<E>>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return names[static_cast<std::size_t>(index)];
}

// The value whose name is text, matched exactly (case and spaces count).
template <class E, std::size_t N>
constexpr std::optional<E> ParseName(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace Contracts::Detail
