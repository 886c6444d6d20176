#pragma once
// A throw-away asset folder for localisation tests, and a runtime with the package over it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/localization/Localization.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace FrameTesting {

class TempAssetFolder {
public:
    TempAssetFolder();
    ~TempAssetFolder();
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes `text` at the relative path, making its folders.
    void Write(std::string_view relative, std::string_view text) const;
    // "Localization/locales.json" listing `codes` (each named "<code> (<code>)" unless `names` says).
    void WriteLocales(const std::vector<std::string>& codes, std::string_view defaultCode,
                      const std::vector<std::string>& names = {}) const;

private:
    std::filesystem::path _path;
};

// A runtime with Resources over `root` and the localisation package added after it.
struct LocalizationRig {
    explicit LocalizationRig(const std::filesystem::path& root, Engine::LocalizationOptions options = {});

    Engine::Runtime rt;
    Engine::Resources& resources;
    Engine::Localization& localization;
};

// Options with a fixed system locale (tests never read the machine's).
Engine::LocalizationOptions WithSystemLocale(std::string_view posixLocale);

}  // namespace FrameTesting
