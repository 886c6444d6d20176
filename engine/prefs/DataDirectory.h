#pragma once
// Where the player's data lives when no --data-dir is given.
#include <filesystem>
#include <string_view>

namespace Engine {

// The preference file's name inside the data folder.
inline constexpr std::string_view PrefsFileName = "prefs.json";

// $XDG_DATA_HOME/vellumcrest, or ~/.local/share/vellumcrest when that is unset, empty or relative.
// Only names the folder; the first Save creates it.
std::filesystem::path DefaultDataDirectory();

// The same rule over given values (null or empty meaning unset), so it can be checked without
// touching the environment. With no usable home either, answers "vellumcrest" in the working folder.
std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home);

// Why the player's data cannot be kept in `folder`, or empty when it can: the folder must be one
// (or be creatable where its nearest existing ancestor is a folder) and be writable. Writes nothing.
std::string DataDirectoryProblem(const std::filesystem::path& folder);

}  // namespace Engine
