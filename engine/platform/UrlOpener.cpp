/*
 * Checks an address, records it, then either logs it or hands it to a spawned xdg-open. The ids of
 * started processes stay in _children until ReapChildren collects them, at the next launch or on
 * destruction.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/data/ResourcePath.h"

extern char** environ;

namespace Engine {

UrlOpener::UrlOpener(Log& log, bool launchBrowser) : _log(log), _launchBrowser(launchBrowser) {}

UrlOpener::~UrlOpener() { ReapChildren(); }

bool UrlOpener::IsOpenable(std::string_view url) {
    constexpr std::string_view https = "https://";
    if (!url.starts_with(https) || url.size() == https.size() || url.size() > 2048) return false;
    for (char c : url) {
        // Unsigned, so that bytes from 0x80 up pass; as negative chars they would fall under the
        // 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

void UrlOpener::ReapChildren() {
    std::erase_if(_children, [](int pid) {
        int status = 0;
        // With WNOHANG, 0 means still running, so the id is kept. A reaped child or an error is
        // nonzero and drops it, and the call never blocks.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        _log.Warning("Not opening " + QuoteForLog(url, 200) + ": only https addresses are opened");
        return false;
    }
    // Recorded before the launch, so an address stays listed even when xdg-open fails to start.
    _opened.emplace_back(url);
    if (!_launchBrowser) {
        _log.Info("Open in browser: " + std::string(url));
        return true;
    }
    ReapChildren();
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
        _log.Warning("Could not start xdg-open to open " + std::string(url));
        return false;
    }
    _children.push_back(pid);
    return true;
}

}  // namespace Engine
