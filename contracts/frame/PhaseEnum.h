#pragma once
// What the generic phase operations accept: an enumeration whose values are phase integers.
#include <type_traits>

namespace GPM {

template <class T>
concept PhaseEnum = std::is_enum_v<T>;

}  // namespace GPM
