#pragma once
// Resource paths name assets below the asset root without an extension: "Stages/stage12".
// A path that may come from outside (a link, a save file, a hand-written stage) is checked here
// before anything touches the file system.
#include <string>
#include <string_view>

namespace Engine {

// Empty when the path is acceptable, otherwise why it is not.
// Relative, '/'-separated, no empty, "." or ".." segments, only [A-Za-z0-9_ ./-].
std::string ResourcePathProblem(std::string_view path);
inline bool IsValidResourcePath(std::string_view path) { return ResourcePathProblem(path).empty(); }

// The path quoted for a log line: control characters and broken UTF-8 escaped, long input cut.
std::string QuoteForLog(std::string_view text, std::size_t maxLength = 80);

}  // namespace Engine
