/*
 * Gives each skin a fixed number from 0 to 61 and a text name at the same index of the table, with
 * conversions both ways through the shared enum-name helpers. Number and name both matter outside
 * this header, the one for ownership bits and the other for resources and analytics, so neither
 * can be changed freely. At one bit per skin, the 62 skins leave room for two more in the mask.
 */
#pragma once
// The skins of the character to be saved. A skin's name is its resource name
// ("CharacterSkins/" + name) and its analytics name, and ownership is kept as bits of a 64-bit mask.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "contracts/EnumNames.h"

namespace Core::Domain {

// Add new skins at the end. Inserting one in the middle would renumber those after it, and
// ownership already saved would then point at different skins.
enum class SkinKind : std::int32_t {
    // Being 0, this is also what a value-initialised SkinKind holds.
    MorvikChan_Default = 0,
    MorvikChan_Apron = 1,
    MorvikChan_Cook = 2,
    MorvikChan_Santa = 3,
    MorvikChan_Hood = 4,
    MorvikChan_Shopping = 5,
    MorvikChan_Winter = 6,
    MorvikChan_Pochette = 7,
    MorvikChan_Mantle = 8,
    MorvikChan_Swim = 9,
    MorvikChan_Training = 10,
    MorvikChan_Gold = 11,
    MorvikChan_Dolphin = 12,
    MorvikChan_Justice = 13,
    StandardBoy = 14,
    StandardGirl = 15,
    BlackBoy = 16,
    BlackGirl = 17,
    AsianBoy = 18,
    AsianGirl = 19,
    MaskBoy = 20,
    ChinaGirl = 21,
    FashionBoy = 22,
    KimonoGirl = 23,
    SwimSuitBoy = 24,
    SwimSuitGirl = 25,
    Clown = 26,
    Hero = 27,
    Pirate = 28,
    Wrapper = 29,
    Detective = 30,
    Jiangshi = 31,
    Princess = 32,
    Mermaid = 33,
    Star = 34,
    Bear = 35,
    Angel = 36,
    Witch = 37,
    // The digit is part of the name and marks a separate skin with its own number: AsianBoy is 18
    // and AsianBoy2 is 38.
    AsianBoy2 = 38,
    AsianGirl2 = 39,
    StandardBoy2 = 40,
    StandardGirl2 = 41,
    SleepBoy = 42,
    SleepGirl = 43,
    MaskGirl = 44,
    MaskBoy2 = 45,
    BlackBoy2 = 46,
    BlackGirl2 = 47,
    BabyBoy = 48,
    BabyGirl = 49,
    Devil = 50,
    // BackgroundKind has a SnowWhite too, with value 42. Both are scoped enums, so the two can't
    // be mixed without a cast.
    SnowWhite = 51,
    Zombie = 52,
    Spy = 53,
    Hulk = 54,
    IronMan = 55,
    SpiderMan = 56,
    Navy = 57,
    BaseBallPlayer = 58,
    Racer = 59,
    PhantomThief = 60,
    Rabbit = 61,
};

// Indexed by value.
inline constexpr std::array<std::string_view, 62> SkinKindNames = {
    "MorvikChan_Default", "MorvikChan_Apron", "MorvikChan_Cook", "MorvikChan_Santa",
    "MorvikChan_Hood", "MorvikChan_Shopping", "MorvikChan_Winter", "MorvikChan_Pochette",
    "MorvikChan_Mantle", "MorvikChan_Swim", "MorvikChan_Training", "MorvikChan_Gold",
    "MorvikChan_Dolphin", "MorvikChan_Justice", "StandardBoy", "StandardGirl",
    "BlackBoy", "BlackGirl", "AsianBoy", "AsianGirl",
    "MaskBoy", "ChinaGirl", "FashionBoy", "KimonoGirl",
    "SwimSuitBoy", "SwimSuitGirl", "Clown", "Hero",
    "Pirate", "Wrapper", "Detective", "Jiangshi",
    "Princess", "Mermaid", "Star", "Bear",
    "Angel", "Witch", "AsianBoy2", "AsianGirl2",
    "StandardBoy2", "StandardGirl2", "SleepBoy", "SleepGirl",
    "MaskGirl", "MaskBoy2", "BlackBoy2", "BlackGirl2",
    "BabyBoy", "BabyGirl", "Devil", "SnowWhite",
    "Zombie", "Spy", "Hulk", "IronMan",
    "SpiderMan", "Navy", "BaseBallPlayer", "Racer",
    "PhantomThief", "Rabbit",
};

constexpr std::string_view ToString(SkinKind kind) { return Contracts::Detail::NameOf(SkinKindNames, kind); }

// Takes the table's spelling, underscore included, as in "MorvikChan_Apron" for 1. An empty
// optional stays distinct from MorvikChan_Default, which is 0.
constexpr std::optional<SkinKind> ParseSkinKind(std::string_view name) {
    return Contracts::Detail::ParseName<SkinKind>(SkinKindNames, name);
}

}  // namespace Core::Domain
