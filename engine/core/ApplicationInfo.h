#pragma once
// Facts about the running build that stored data is keyed by. The version is the one this build
// ships as; tests give another to simulate an update.
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class ApplicationInfo {
public:
    static constexpr std::string_view BuildVersion = "1.0.0";

    ApplicationInfo() : _version(BuildVersion) {}
    explicit ApplicationInfo(std::string version) : _version(std::move(version)) {}

    const std::string& Version() const { return _version; }

private:
    std::string _version;
};

}  // namespace Engine
