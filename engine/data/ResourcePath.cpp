/*
 * Checks resource paths by their text alone, without touching the disk, and makes arbitrary text
 * printable on a log line.
 */
#include "engine/data/ResourcePath.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {
bool Allowed(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' ||
           c == '.' || c == '/' || c == '-';
}
}  // namespace

std::string ResourcePathProblem(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.front() == '/') return "absolute path";
    if (path.find('\\') != std::string_view::npos) return "backslash";
    for (char c : path)
        if (!Allowed(c)) return "character not allowed";
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty()) return "empty segment";
        // Only whole segments are compared, so "a..b" passes while "a/../b" does not. A trailing
        // slash leaves an empty last segment and is refused above.
        if (segment == "..") return "'..' segment";
        if (segment == ".") return "'.' segment";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

std::string QuoteForLog(std::string_view text, std::size_t maxLength) {
    bool cut = text.size() > maxLength;
    if (cut) text = text.substr(0, maxLength);
    // The cut can split a UTF-8 character, which the replace handler turns into U+FFFD instead of
    // throwing.
    std::string quoted = nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Goes before the closing quote: abcdef cut at 3 becomes "abc...".
    if (cut) quoted.insert(quoted.size() - 1, "...");
    return quoted;
}

}  // namespace Engine
