#pragma once
// The payload of a stream that only says "it happened".
#include "engine/Forward.h"

namespace Engine::Rx {

struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace Engine::Rx
