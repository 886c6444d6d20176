#pragma once
// Opens a web page in the system's browser with xdg-open, started from an argument vector (never a
// shell, so nothing in the address is interpreted). Only https addresses without spaces or control
// characters are opened. Without a desktop (headless, tests) the request is only recorded.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log;

class UrlOpener {
public:
    UrlOpener(Log& log, bool launchBrowser);
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    static bool IsOpenable(std::string_view url);
    // False (one log line) when the address is refused or the browser could not be started.
    bool Open(std::string_view url);
    // Every address accepted, in order (recorded whether or not a browser was started).
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    void ReapChildren();

    Log& _log;
    bool _launchBrowser;
    std::vector<std::string> _opened;
    std::vector<int> _children;
};

}  // namespace Engine
