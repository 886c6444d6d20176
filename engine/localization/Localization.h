#pragma once
// The localisation package: the available locales, the selected one, and per locale the tables of
// texts and of sprites. A bound entry (ObservableString / ObservableSprite) is delivered at once when
// the package has it, and again after every change of the selected locale; an entry missing from the
// selected locale's table is not delivered, so a widget keeps what it showed.
//
// Files (resource paths below `folder`, "Localization" by default): "locales" lists the locales and
// the default one; the "Strings" table of a locale is "<folder>/<code>", any other table T is
// "<folder>/<T>/<code>". See docs/localization.md.
//
// Start-up choice: the `startupLocale` option when it is available; else the locale whose code is the
// system locale's ("ja-JP"), or the nearest parent of it ("en-US" finds "en"); else the list's default.
// Initialisation runs on the first frame unless Initialize() was called before.
//
// Added to the runtime as a system; components find it with GetRuntime().GetSystem<Localization>().
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/localization/LocalizedReference.h"
#include "engine/localization/StringTable.h"
#include "engine/localization/SystemLanguage.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Engine {

class Log;
class Resources;
class Sprite;

struct LocalizationOptions {
    // The device's locale; read from the process environment when not given.
    std::optional<SystemLocale> systemLocale;
    // A locale code to select at start-up instead of the package's own choice (ignored when unknown).
    std::string startupLocale;
    std::string folder = "Localization";
};

class Localization final : public System {
public:
    static constexpr std::string_view LocalesFile = "locales";

    // Registers the table loaders with the resources when they have none yet.
    Localization(Resources& resources, Log& log, LocalizationOptions options = {});
    ~Localization() override;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Loads the locale list, makes the start-up choice and delivers every bound entry. Once only.
    void Initialize();
    // Initialisation has run, whether it succeeded or not.
    bool IsInitialized() const;
    // It ran and found no usable locale list: nothing is ever selected.
    bool InitializationFailed() const;

    std::span<const Locale> AvailableLocales() const;
    const Locale* SelectedLocale() const;
    // Selects an available locale and delivers every bound entry in it; selecting the current locale
    // again changes nothing. False (and nothing changes) when the code is not available.
    bool SelectLocale(std::string_view code);
    const SystemLocale& GetSystemLocale() const;

    // The entry in the selected locale; nothing before initialisation or when the table lacks it.
    std::optional<std::string> GetString(const LocalizedString& reference) const;
    std::shared_ptr<Sprite> GetSprite(const LocalizedSprite& reference) const;

    // The entry at once when available, and again after every change of locale. Disposing the
    // subscription ends the deliveries.
    Rx::Observable<std::string> ObservableString(LocalizedString reference) const;
    Rx::Observable<std::shared_ptr<Sprite>> ObservableSprite(LocalizedSprite reference) const;
    // A signal after initialisation has selected a locale and after every change of locale.
    Rx::Observable<Rx::Unit> ObservableSelectedLocaleChanged() const;
    // Live subscriptions to the deliveries above (every bound label holds one while it lives).
    std::size_t SubscriberCount() const;

    void PollInput() override;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// The resource loaders of the package's files (LocaleList and StringTable, from .json).
void RegisterLocalizationLoaders(Resources& resources);

}  // namespace Engine
