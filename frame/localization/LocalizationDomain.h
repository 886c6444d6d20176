#pragma once
// The locale rule for Chinese and Japanese devices, applied once the localisation package is ready:
// any Chinese (unspecified, Simplified or Traditional) selects the first available locale whose name
// contains "zh-Hans", Japanese the first whose name contains "ja-JP". Every other language, and a
// list without a match, keeps the package's own start-up choice.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "contracts/frame/ILocalization.h"
#include "engine/di/Container.h"
#include "engine/localization/StringTable.h"
#include "engine/localization/SystemLanguage.h"

namespace Engine {
class Runtime;
}

namespace Core::Domain {

class LocalizationDomain final : public ILocalization {
public:
    static constexpr std::string_view ChineseLocaleName = "zh-Hans";
    static constexpr std::string_view JapaneseLocaleName = "ja-JP";

    // The package is the runtime's Localization system, looked up when the rule runs.
    using Deps = Engine::DI::Deps<Engine::Runtime>;
    explicit LocalizationDomain(std::shared_ptr<Engine::Runtime> runtime);

    // Starts the rule on the runtime's scheduler and returns at once. A failure (no package, or one
    // that could not initialise) ends that step only and is logged as an unobserved failure.
    void ApplyCurrentLocale() override;

    // The locale the rule selects for a language, by index into `locales`; nothing for "no change".
    static std::optional<std::size_t> LocaleFor(Engine::SystemLanguage language, std::span<const Engine::Locale> locales);

private:
    std::shared_ptr<Engine::Runtime> _runtime;
};

}  // namespace Core::Domain
