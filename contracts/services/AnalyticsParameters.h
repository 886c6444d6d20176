#pragma once
// The named parameters of one analytics event, in the order they are added: a dictionary that
// keeps its insertion order, because the event is reported in that order.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Core::Domain {

using AnalyticsValue = std::variant<std::string, int, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Core::Domain
