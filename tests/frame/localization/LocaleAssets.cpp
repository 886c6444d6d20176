/*
 * Provides a temporary asset folder, deleted with its object, that tests fill with text files and
 * a locale list, and a runtime whose resources and localization are set up over a given asset
 * root.
 */
#include "tests/frame/localization/LocaleAssets.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

namespace FrameTesting {

TempAssetFolder::TempAssetFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vc-locale-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempAssetFolder::~TempAssetFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempAssetFolder::Write(std::string_view relative, std::string_view text) const {
    std::filesystem::path file = _path / relative;
    // The relative path may name subfolders, as in Localization/locales.json, and opening the file
    // would fail if they did not exist.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void TempAssetFolder::WriteLocales(const std::vector<std::string>& codes, std::string_view defaultCode,
                                   const std::vector<std::string>& names) const {
    nlohmann::json list = nlohmann::json::array();
    // A code without a name gets one made from itself, so names may be shorter than codes: "en"
    // becomes "en (en)".
    for (std::size_t i = 0; i < codes.size(); ++i)
        list.push_back({{"code", codes[i]}, {"name", i < names.size() ? names[i] : codes[i] + " (" + codes[i] + ")"}});
    Write("Localization/locales.json", nlohmann::json{{"default", defaultCode}, {"locales", list}}.dump());
}

// The runtime must exist before the resources, and the resources before the localization, as each
// is built from the one before.
LocalizationRig::LocalizationRig(const std::filesystem::path& root, Engine::LocalizationOptions options)
    : rt(QuietRuntime()),
      resources(rt.AddSystem(std::make_unique<Engine::Resources>(root, rt.GetLog()))),
      localization(rt.AddSystem(std::make_unique<Engine::Localization>(resources, rt.GetLog(), std::move(options)))) {
    rt.GetLog().SetCapture(true);
}

Engine::LocalizationOptions WithSystemLocale(std::string_view posixLocale) {
    Engine::LocalizationOptions options;
    options.systemLocale = Engine::ParseSystemLocale(posixLocale);
    return options;
}

}  // namespace FrameTesting
