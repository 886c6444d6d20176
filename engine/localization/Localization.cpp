/*
 * Keeps the selected locale, loads its tables on demand and pushes texts and sprites to
 * subscribers whenever the selection changes. Initialize loads the locale list and makes the first
 * choice, and SelectLocale changes it; both set `selected` and then signal `changed`. Each bound
 * observable answers that signal by looking its entry up again through State. State is shared so
 * that it can outlive the Localization object during a signal, while the observables hold it
 * weakly.
 */
#include "engine/localization/Localization.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct Localization::State {
    State(Resources& r, Log& l, LocalizationOptions o) : resources(r), log(l), options(std::move(o)) {}

    // With the folder "Localization" and code "ja", the default table is "Localization/ja" and a
    // table "UI" is "Localization/UI/ja".
    std::string TablePath(std::string_view table, std::string_view code) const {
        std::string path = options.folder + "/";
        if (table != LocalizedString::DefaultTable) path += std::string(table) + "/";
        return path + std::string(code);
    }

    // Missing tables are remembered too, so each is looked for (and logged) once.
    const StringTable* Table(std::string_view table) {
        // A selection implies a loaded list, so `locales` needs no test of its own. The cache key
        // includes the locale code, so going back to an earlier locale reuses its tables.
        if (!selected) return nullptr;
        std::string path = TablePath(table, locales->locales[*selected].code);
        auto it = tables.find(path);
        if (it == tables.end()) it = tables.emplace(path, resources.Load<StringTable>(path)).first;
        return it->second.get();
    }

    std::optional<std::string> FindString(std::string_view table, std::string_view entry) {
        const StringTable* t = Table(table);
        const std::string* text = t ? t->Find(entry) : nullptr;
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

    // Takes two steps: the table entry gives a resource path, and the path gives the sprite. The
    // cache is keyed by that path, so locales naming the same picture share one sprite, and a
    // failed load is remembered as null.
    std::shared_ptr<Sprite> FindSprite(const LocalizedSprite& reference) {
        std::optional<std::string> path = FindString(reference.table, reference.entry);
        if (!path) return nullptr;
        auto it = sprites.find(*path);
        if (it == sprites.end()) it = sprites.emplace(*path, resources.Load<Sprite>(*path)).first;
        return it->second;
    }

    std::optional<std::size_t> StartupChoice() const {
        if (!options.startupLocale.empty())
            if (auto i = locales->Find(options.startupLocale)) return i;
        std::string code = systemLocale.code;
        // Drops one subtag at a time: "zh-Hant-TW" is tried first, then "zh-Hant", then "zh". With
        // no hyphen left the code becomes empty and the loop ends.
        while (!code.empty()) {
            if (auto i = locales->Find(code)) return i;
            auto cut = code.find_last_of('-');
            code.resize(cut == std::string::npos ? 0 : cut);
        }
        // Initialize dereferences this result, so the default code must name a locale in the list.
        return locales->Find(locales->defaultCode);
    }

    Resources& resources;
    Log& log;
    LocalizationOptions options;
    SystemLocale systemLocale;
    bool initialized = false;
    std::shared_ptr<LocaleList> locales;
    std::optional<std::size_t> selected;
    std::map<std::string, std::shared_ptr<StringTable>, std::less<>> tables;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    Rx::Subject<Rx::Unit> changed;
};

Localization::Localization(Resources& resources, Log& log, LocalizationOptions options)
    : _state(std::make_shared<State>(resources, log, std::move(options))) {
    _state->systemLocale = _state->options.systemLocale ? *_state->options.systemLocale : SystemLocaleFromEnvironment();
    if (!resources.HasLoader<StringTable>() || !resources.HasLoader<LocaleList>()) RegisterLocalizationLoaders(resources);
}

Localization::~Localization() = default;

void Localization::Initialize() {
    State& s = *_state;
    if (s.initialized) return;
    // Set before loading, so a failed load is not repeated by PollInput each frame and a handler
    // calling Initialize again returns at once.
    s.initialized = true;
    s.locales = s.resources.Load<LocaleList>(s.options.folder + "/" + std::string(LocalesFile));
    if (!s.locales) {
        s.log.Error("Localization: no locale list; texts and sprites stay as the scenes have them");
        return;
    }
    s.selected = s.StartupChoice();
    s.log.Info("Localization: system locale \"" + s.systemLocale.code + "\", selected \"" +
               s.locales->locales[*s.selected].code + "\"");
    auto keep = _state;  // a handler may destroy the runtime's systems
    keep->changed.OnNext(Rx::Unit{});
}

bool Localization::IsInitialized() const { return _state->initialized; }

bool Localization::InitializationFailed() const { return _state->initialized && !_state->locales; }

std::span<const Locale> Localization::AvailableLocales() const {
    if (!_state->locales) return {};
    return _state->locales->locales;
}

const Locale* Localization::SelectedLocale() const {
    // Points into the locale list, which is loaded once, so a later change of locale leaves the
    // pointer valid.
    return _state->selected ? &_state->locales->locales[*_state->selected] : nullptr;
}

bool Localization::SelectLocale(std::string_view code) {
    State& s = *_state;
    // Also the answer before Initialize has run, since there is no list to search yet.
    if (!s.locales) return false;
    auto index = s.locales->Find(code);
    if (!index) {
        s.log.Warning("Localization: locale \"" + std::string(code) + "\" is not available");
        return false;
    }
    if (index == s.selected) return true;
    // Changed before the signal, because the subscribers read the selection while it is being
    // delivered.
    s.selected = index;
    // Holds the subject alive through the signal, as in Initialize.
    auto keep = _state;
    keep->changed.OnNext(Rx::Unit{});
    return true;
}

const SystemLocale& Localization::GetSystemLocale() const { return _state->systemLocale; }

std::optional<std::string> Localization::GetString(const LocalizedString& reference) const {
    return _state->FindString(reference.table, reference.entry);
}

std::shared_ptr<Sprite> Localization::GetSprite(const LocalizedSprite& reference) const {
    return _state->FindSprite(reference);
}

namespace {

// Delivers `find()` to the observer at once (when the package is ready) and after every change,
// skipping the times it finds nothing.
template <class T, class StateT, class Find>
Rx::Observable<T> Bound(const std::shared_ptr<StateT>& state, Find find) {
    // The pointer is weak because the handler is stored in the state's own subject; a strong one
    // would form a cycle and keep the state alive. Subscribing after the state has gone delivers
    // nothing.
    return Rx::Observable<T>::Create([weak = std::weak_ptr<StateT>(state), find](Rx::ObserverPtr<T> observer) {
        auto s = weak.lock();
        if (!s) return Rx::Disposable{};
        auto deliver = [weak, find, observer] {
            if (auto live = weak.lock())
                if (auto value = find(*live)) observer->OnNext(*value);
        };
        // Subscribed before the first delivery, so a locale change made by the observer during
        // that delivery finds it already listening.
        Rx::Disposable subscription = s->changed.AsObservable().Subscribe(deliver);
        // Before initialisation nothing is selected, and the first value comes with the signal
        // from Initialize.
        if (s->selected) deliver();
        return subscription;
    });
}

}  // namespace

Rx::Observable<std::string> Localization::ObservableString(LocalizedString reference) const {
    // The reference is captured by copy because the observable outlives this call.
    return Bound<std::string>(_state, [reference](State& s) { return s.FindString(reference.table, reference.entry); });
}

Rx::Observable<std::shared_ptr<Sprite>> Localization::ObservableSprite(LocalizedSprite reference) const {
    return Bound<std::shared_ptr<Sprite>>(_state, [reference](State& s) -> std::optional<std::shared_ptr<Sprite>> {
        auto sprite = s.FindSprite(reference);
        // A null sprite becomes nullopt; wrapped in an optional it would count as found and be
        // delivered.
        return sprite ? std::optional(std::move(sprite)) : std::nullopt;
    });
}

Rx::Observable<Rx::Unit> Localization::ObservableSelectedLocaleChanged() const { return _state->changed.AsObservable(); }

// Includes subscribers to ObservableSelectedLocaleChanged, which share the same subject.
std::size_t Localization::SubscriberCount() const { return _state->changed.ObserverCount(); }

void Localization::PollInput() {
    if (!_state->initialized) Initialize();
}

namespace {

// Only a file that cannot be opened gives nullopt. An empty one gives an empty string and is left
// to the parser.
std::optional<std::string> ReadFile(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.Error("cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Both types use .json, so the requested type, not the extension, decides which parser runs. An
// unreadable file yields null, like any table that is not there.
void RegisterLocalizationLoaders(Resources& resources) {
    resources.RegisterLoader<LocaleList>({".json"}, [](const ResourceRequest& r) -> std::shared_ptr<LocaleList> {
        auto text = ReadFile(r.file, r.log);
        return text ? LocaleList::Parse(*text, r.path, r.log) : nullptr;
    });
    resources.RegisterLoader<StringTable>({".json"}, [](const ResourceRequest& r) -> std::shared_ptr<StringTable> {
        auto text = ReadFile(r.file, r.log);
        return text ? StringTable::Parse(*text, r.path, r.log) : nullptr;
    });
}

}  // namespace Engine
