#pragma once
// The engine log. One instance per runtime; tests capture its lines instead of reading stderr.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // Keeps every line in memory (for tests) instead of or besides printing it.
    void SetCapture(bool capture) { _capture = capture; }
    void SetEcho(bool echo) { _echo = echo; }
    const std::vector<LogLine>& Lines() const { return _lines; }
    void ClearLines() { _lines.clear(); }
    // Number of captured lines containing the text.
    int Count(std::string_view needle) const;
    bool Contains(std::string_view needle) const { return Count(needle) > 0; }

private:
    bool _capture = false;
    bool _echo = true;
    std::vector<LogLine> _lines;
};

}  // namespace Engine
