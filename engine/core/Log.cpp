/*
 * Writes log lines to stderr, to memory, or both, and searches the stored ones.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

void Log::Write(LogLevel level, std::string_view text) {
    if (_echo) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (_capture) _lines.push_back({level, std::string(text)});
}

// Counts lines, not occurrences; an empty needle matches every stored line.
int Log::Count(std::string_view needle) const {
    int n = 0;
    for (const auto& l : _lines)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace Engine
