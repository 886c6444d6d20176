/*
 * Numbers the background themes from 0 to 61 and pairs them with a name table in the same order,
 * which both conversion functions pass to the shared enum-name helpers. The values have no gaps,
 * so a value doubles as a table index: Casino is 20, and entry 20 is "Casino". A new theme goes at
 * the end, with its name in the same position and the array size raised.
 */
#pragma once
// The background themes of the stages.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "contracts/EnumNames.h"

namespace VCT::Definition {

// The fixed 32-bit base lets an int without an enumerator, such as 62, be cast to this type, so
// check numbers from outside before casting.
enum class BackgroundKind : std::int32_t {
    Meadow = 0,
    Buildings = 1,
    Forest1 = 2,
    Ice = 3,
    Wilderness1 = 4,
    BlueBrick = 5,
    CandleBrick = 6,
    BoneBrick = 7,
    Forest2 = 8,
    Cave = 9,
    Wilderness2 = 10,
    Desert = 11,
    Volcano = 12,
    Beach = 13,
    Universe = 14,
    Japan = 15,
    China = 16,
    WestAmerica = 17,
    Australia = 18,
    Chitei = 19,
    Casino = 20,
    Sasuke = 21,
    Sea = 22,
    Slum = 23,
    Space = 24,
    Sweet = 25,
    Ship = 26,
    School = 27,
    Magic = 28,
    Factory = 29,
    Cyber = 30,
    Horror = 31,
    Dot = 32,
    Micro = 33,
    Prison = 34,
    Amusement = 35,
    Bar = 36,
    Inside = 37,
    RedHood = 38,
    Restaurant = 39,
    Pool = 40,
    Cinderella = 41,
    SnowWhite = 42,
    Alice1 = 43,
    Alice2 = 44,
    Composition = 45,
    Museum = 46,
    Heaven = 47,
    Hell = 48,
    ArabianNights = 49,
    Circus = 50,
    Labo = 51,
    Medieval = 52,
    Moon = 53,
    Suspicious = 54,
    Stadium = 55,
    Ring = 56,
    Chess = 57,
    Lego = 58,
    Office = 59,
    Morvik_A = 60,
    // At 61, one below the table size of 62. Surplus names fail to compile, but missing ones
    // silently become empty strings at the end.
    Tavela_A = 61,
};

// Indexed by value.
inline constexpr std::array<std::string_view, 62> BackgroundKindNames = {
    "Meadow", "Buildings", "Forest1", "Ice",
    "Wilderness1", "BlueBrick", "CandleBrick", "BoneBrick",
    "Forest2", "Cave", "Wilderness2", "Desert",
    "Volcano", "Beach", "Universe", "Japan",
    "China", "WestAmerica", "Australia", "Chitei",
    "Casino", "Sasuke", "Sea", "Slum",
    "Space", "Sweet", "Ship", "School",
    "Magic", "Factory", "Cyber", "Horror",
    "Dot", "Micro", "Prison", "Amusement",
    "Bar", "Inside", "RedHood", "Restaurant",
    "Pool", "Cinderella", "SnowWhite", "Alice1",
    "Alice2", "Composition", "Museum", "Heaven",
    "Hell", "ArabianNights", "Circus", "Labo",
    "Medieval", "Moon", "Suspicious", "Stadium",
    "Ring", "Chess", "Lego", "Office",
    "Morvik_A", "Tavela_A",
};

constexpr std::string_view ToString(BackgroundKind kind) { return Contracts::Detail::NameOf(BackgroundKindNames, kind); }

// The optional result keeps "no such name" apart from Meadow, whose value is 0.
constexpr std::optional<BackgroundKind> ParseBackgroundKind(std::string_view name) {
    return Contracts::Detail::ParseName<BackgroundKind>(BackgroundKindNames, name);
}

}  // namespace VCT::Definition
