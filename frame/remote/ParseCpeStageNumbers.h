#pragma once
// The milestone stage numbers of the remote settings: a comma-separated list of decimal 32-bit
// integers. Each piece may carry a sign and surrounding white space; pieces that are not such a
// number (empty, "x", "1.5", out of range) are skipped, the rest kept in order, duplicates included.
#include <optional>
#include <string_view>
#include <vector>

namespace Core::Presenter {

// Nullopt for an empty text, which leaves the list in use as it is.
std::optional<std::vector<int>> ParseCpeStageNumbers(std::string_view text);

}  // namespace Core::Presenter
