#include "engine/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr const char* AppFolder = "vellumcrest";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// HOME can be unset under some launchers; the password database still knows the home folder.
std::string HomeFromPasswd() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    return IsAbsolute(found->pw_dir) ? std::string(found->pw_dir) : std::string();
}

}  // namespace

std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / AppFolder;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / AppFolder;
    return std::filesystem::path(AppFolder);
}

std::filesystem::path DefaultDataDirectory() {
    const char* home = std::getenv("HOME");
    std::string fallbackHome;
    if (!IsAbsolute(home)) {
        fallbackHome = HomeFromPasswd();
        if (!fallbackHome.empty()) home = fallbackHome.c_str();
    }
    return DataDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace Engine
