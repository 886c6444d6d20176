#pragma once
// The tags of the stage objects that enemies react to.
#include <string_view>

namespace VCT::Presenter::EnemyTags {

inline constexpr std::string_view Spike = "Spike";
inline constexpr std::string_view Bomb = "Bomb";
inline constexpr std::string_view Rigid = "Rigid";

// Objects that kill an enemy on collision. Drawn strokes ("Line") do not.
constexpr bool IsLethal(std::string_view tag) { return tag == Spike || tag == Bomb || tag == Rigid; }

}  // namespace VCT::Presenter::EnemyTags
