#pragma once
// Holds SDL subsystems for as long as it lives. SDL counts subsystem users, so any number of these
// (one per runtime in tests) can coexist; the library shuts down with the last.
#include <cstdint>
#include <string>

namespace Engine {

class SdlLibrary {
public:
    enum Subsystem : std::uint32_t { Video = 1u << 0, Events = 1u << 1 };

    explicit SdlLibrary(std::uint32_t subsystems);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Ok() const { return _ok; }
    const std::string& Error() const { return _error; }

private:
    std::uint32_t _sdlFlags = 0;
    bool _ok = false;
    std::string _error;
};

}  // namespace Engine
