#pragma once
// The outcomes of a bonus gift; each value is the number of coins it pays.
#include <cstdint>

namespace VCT::Domain {

enum class BonusResult : std::int32_t {
    Small = 100,
    Middle = 200,
    Big = 300,
};

}  // namespace VCT::Domain
