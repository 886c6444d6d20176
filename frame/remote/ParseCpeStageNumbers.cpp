#include "frame/remote/ParseCpeStageNumbers.h"

#include <cstdint>
#include <limits>

namespace Core::Presenter {

namespace {

// The white space an integer setting may be padded with: tab to carriage return, and space.
bool IsPadding(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::optional<int> ParseInt32(std::string_view piece) {
    while (!piece.empty() && IsPadding(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsPadding(piece.back())) piece.remove_suffix(1);
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty()) return std::nullopt;
    // One past the largest magnitude, so that the lowest int is still in range.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<std::vector<int>> ParseCpeStageNumbers(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> numbers;
    while (true) {
        const auto comma = text.find(',');
        if (auto n = ParseInt32(text.substr(0, comma))) numbers.push_back(*n);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

}  // namespace Core::Presenter
