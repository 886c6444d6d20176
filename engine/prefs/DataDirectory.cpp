/*
 * Picks the folder for the player's data and tells whether it can be used. DefaultDataDirectory
 * gathers the environment values, with the password database behind HOME, and DataDirectoryFor
 * applies the order of preference to them. DataDirectoryProblem only inspects the file system and
 * answers with a message, empty when the folder will do.
 */
#include "engine/prefs/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

constexpr const char* AppFolder = "vellumcrest";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// HOME can be unset under some launchers; the password database still knows the home folder.
std::string HomeFromPasswd() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An absent user is not an error: the call returns 0 and leaves found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    // pw_dir points into the local buffer, so the text is copied out before returning.
    return IsAbsolute(found->pw_dir) ? std::string(found->pw_dir) : std::string();
}

}  // namespace

std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / AppFolder;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / AppFolder;
    return std::filesystem::path(AppFolder);
}

std::string DataDirectoryProblem(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const auto quoted = [](const fs::path& p) { return "'" + p.string() + "'"; };
    const auto writable = [](const fs::path& p) -> std::string {
        // Adding an entry to a folder takes both write and search permission. AT_EACCESS tests the
        // effective user, the one later writes run as.
        if (::faccessat(AT_FDCWD, p.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
        return std::error_code(errno, std::generic_category()).message();
    };
    std::error_code ec;
    const fs::file_type type = fs::status(folder, ec).type();
    if (type == fs::file_type::directory) {
        const std::string why = writable(folder);
        return why.empty() ? why : "the data folder " + quoted(folder) + " cannot be written: " + why;
    }
    // Anything but "not found" ends here, including a status call that failed, whose reason is
    // then appended.
    if (type != fs::file_type::not_found)
        return "the data folder " + quoted(folder) + " is not a folder" + (ec ? ": " + ec.message() : "");
    // The first save creates it: the nearest existing ancestor must be a folder that takes it.
    fs::path up = folder.parent_path();
    while (!up.empty() && fs::symlink_status(up, ec).type() == fs::file_type::not_found) up = up.parent_path();
    // A relative folder can run out of parents: "vellumcrest" has an empty parent_path, so the
    // working folder is tested. For /home/u/.local/share/vellumcrest with only /home/u present,
    // the climb stops at /home/u.
    if (up.empty()) up = ".";
    if (!fs::is_directory(up, ec))
        return "the data folder " + quoted(folder) + " cannot be created: " + quoted(up) + " is not a folder";
    const std::string why = writable(up);
    return why.empty() ? why : "the data folder " + quoted(folder) + " cannot be created in " + quoted(up) + ": " + why;
}

std::filesystem::path DefaultDataDirectory() {
    const char* home = std::getenv("HOME");
    // Declared outside the if because home may point into it until the return below has used it.
    std::string fallbackHome;
    // An empty or relative HOME is replaced as well as an unset one. If the database has no answer
    // either, home stays unusable and DataDirectoryFor passes over it.
    if (!IsAbsolute(home)) {
        fallbackHome = HomeFromPasswd();
        if (!fallbackHome.empty()) home = fallbackHome.c_str();
    }
    return DataDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace Engine
