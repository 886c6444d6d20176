#pragma once
// The text form of a preference file (described in docs/prefs-format.md).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PrefsTable.h"

namespace Engine {

struct PrefsDecodeError {
    std::string reason;  // short, for a log line: "checksum mismatch", "entry 3: value is not an int32"
};

std::string EncodePrefs(const PrefsTable& table);
// Never throws: text that is not a whole, intact preference file answers the reason.
std::variant<PrefsTable, PrefsDecodeError> DecodePrefs(std::string_view text);

// The checksum a file of this table carries ("fnv1a64:" and 16 hex digits). It is taken over the
// values, not the text, so re-indenting a file keeps it valid while any changed value breaks it.
std::string PrefsChecksum(const PrefsTable& table);

}  // namespace Engine
