/*
 * Gives a test its own directory, removed together with its owner, and moves file contents as raw
 * bytes without newline translation. The file helpers report no failure: a file that can't be
 * opened reads as an empty string.
 */
#pragma once
// Small helpers for the preference tests: a throwaway folder and whole-file reads and writes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace PrefsTesting {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vc-prefs-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and the path
        // is taken from it only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _path = pattern;
    }
    // A copy would remove the folder while the other owner still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    // Appends to the file name itself, where /= would start a new path component.
    path += suffix;
    return path;
}

}  // namespace PrefsTesting
