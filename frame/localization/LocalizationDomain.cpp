/*
 * Waits for the localisation package, maps the device language to an index into the available
 * locales and selects that locale by its code. ApplyCurrentLocale starts this as a coroutine and
 * does not wait for it, so the exceptions thrown there never reach its caller. LocaleFor holds the
 * choice alone and needs no runtime.
 */
#include "frame/localization/LocalizationDomain.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/tasks/Tasks.h"

namespace Core::Domain {

namespace {

bool PackageReady(Engine::Runtime& runtime) {
    const auto* localization = runtime.GetSystem<Engine::Localization>();
    // A missing package counts as ready, or the wait would never end; ApplyLocaleRule then throws
    // for it.
    return !localization || localization->IsInitialized();
}

// The coroutine keeps the runtime by reference across the wait, so the runtime must outlive it.
Engine::Tasks::Task<> ApplyLocaleRule(Engine::Runtime& runtime) {
    if (!PackageReady(runtime)) co_await Engine::Tasks::WaitUntil([&runtime] { return PackageReady(runtime); });
    auto* localization = runtime.GetSystem<Engine::Localization>();
    if (!localization) throw std::runtime_error("the runtime has no localisation package");
    if (localization->InitializationFailed()) throw std::runtime_error("the localisation package could not initialise");

    const auto locales = localization->AvailableLocales();
    if (auto index = LocalizationDomain::LocaleFor(localization->GetSystemLocale().language, locales))
        localization->SelectLocale(locales[*index].code);
}

// A case-sensitive substring search in which list order decides: if the names at 1 and 3 both
// contain the part, the result is 1.
std::optional<std::size_t> FirstNamed(std::span<const Engine::Locale> locales, std::string_view part) {
    for (std::size_t i = 0; i < locales.size(); ++i)
        if (locales[i].name.find(part) != std::string::npos) return i;
    return std::nullopt;
}

}  // namespace

LocalizationDomain::LocalizationDomain(std::shared_ptr<Engine::Runtime> runtime) : _runtime(std::move(runtime)) {}

void LocalizationDomain::ApplyCurrentLocale() { ApplyLocaleRule(*_runtime).Forget(_runtime->Scheduler()); }

std::optional<std::size_t> LocalizationDomain::LocaleFor(Engine::SystemLanguage language,
                                                         std::span<const Engine::Locale> locales) {
    if (Engine::IsChinese(language)) return FirstNamed(locales, ChineseLocaleName);
    if (language == Engine::SystemLanguage::Japanese) return FirstNamed(locales, JapaneseLocaleName);
    return std::nullopt;
}

}  // namespace Core::Domain
