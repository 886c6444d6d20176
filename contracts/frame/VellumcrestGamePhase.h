#pragma once
// The phases of a game scene, held as one integer by the phase machine.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "contracts/EnumNames.h"

namespace VCT::Definition {

enum class VellumcrestGamePhase : std::int32_t {
    WaitStart = 0,
    Playing = 1,
    GameClear = 2,
    GameOver = 3,
    Settings = 4,
    Retry = 5,  // the scene is being left: retry, next stage, back to a menu
    SkinList = 6,
    ConfirmBuyCharacter = 7,
    RewardAdsCharacter = 8,
    ShowResult = 9,
    BonusGift = 10,
};

inline constexpr std::array<std::string_view, 11> VellumcrestGamePhaseNames = {
    "WaitStart", "Playing",  "GameClear",          "GameOver",   "Settings",  "Retry",
    "SkinList",  "ConfirmBuyCharacter", "RewardAdsCharacter", "ShowResult", "BonusGift",
};

constexpr std::string_view ToString(VellumcrestGamePhase phase) {
    return Contracts::Detail::NameOf(VellumcrestGamePhaseNames, phase);
}

constexpr std::optional<VellumcrestGamePhase> ParseVellumcrestGamePhase(std::string_view name) {
    return Contracts::Detail::ParseName<VellumcrestGamePhase>(VellumcrestGamePhaseNames, name);
}

}  // namespace VCT::Definition
