#pragma once
// The conversion-value module's debug logger: off in this game, so it writes nothing.
#include <string_view>

namespace QZ::Core {

class QZDebug {
public:
    QZDebug() = delete;
    static bool IsDebug() { return _IsQZDebug(); }
    // Would write to the engine log if debugging were on.
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}

private:
    static bool _IsQZDebug() { return false; }  // NOLINT: the module's own name
};

}  // namespace QZ::Core
