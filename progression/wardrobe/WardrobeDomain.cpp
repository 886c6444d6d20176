/*
 * Tracks owned skins and the selected one, and tells subscribers about both. Ownership is held
 * twice: _owned is the bit set used for lookups and saving, _skins the list in order of gain, and
 * the two have to change together. The constructor restores both from the preferences; afterwards
 * GetSkin is the way in for a new skin, and it ends by selecting it through SelectSkin.
 */
#include "progression/wardrobe/WardrobeDomain.h"

#include <charconv>
#include <utility>

#include "engine/rx/Observable.h"

namespace Core::Domain {

namespace {

// A missing holder counts as an empty list.
std::vector<SkinKind> HolderSkins(const std::shared_ptr<SkinHolder>& holder) {
    return holder ? holder->Skins() : std::vector<SkinKind>{};
}

}  // namespace

WardrobeDomain::WardrobeDomain(std::shared_ptr<SkinHolder> normalSkins, std::shared_ptr<SkinHolder> specialSkins,
                               std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Random> random,
                               std::shared_ptr<Engine::Log> log)
    : _prefs(std::move(prefs)), _random(std::move(random)), _log(std::move(log)) {
    _allSkins.reserve(SkinKindCount);
    // Has to be filled before LoadSkins, which walks it to decide which stored bits count.
    for (int k = 0; k < SkinKindCount; ++k) _allSkins.push_back(static_cast<SkinKind>(k));
    LoadSkins();
    LoadSelectedSkin();
    _normalSkins = HolderSkins(normalSkins);
    _specialSkins = HolderSkins(specialSkins);
}

std::string WardrobeDomain::FormatSkinSet(std::uint64_t bits) { return std::to_string(bits); }

std::optional<std::uint64_t> WardrobeDomain::ParseSkinSet(std::string_view text) {
    std::uint64_t bits = 0;
    const char* end = text.data() + text.size();
    // Digits only: no sign, no spaces, nothing after the number, nothing past 64 bits.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data(), end, bits);
    // Text such as "12a" stops the parser before the end, and a number past 64 bits sets ec; both
    // give nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return bits;
}

void WardrobeDomain::LoadSkins() {
    const std::string stored = _prefs->GetString(WardrobePrefsKey, DefaultWardrobe);
    std::optional<std::uint64_t> bits = ParseSkinSet(stored);
    if (!bits) {
        _log->Warning("Wardrobe: the stored skin set \"" + stored + "\" is not a decimal 64-bit number; only " +
                      std::string(ToString(SkinKind::MorvikChan_Default)) + " is owned");
        bits = ParseSkinSet(DefaultWardrobe);
    }
    for (SkinKind kind : _allSkins) {
        // Stored "5" has bits 0 and 2 set, so kinds 0 and 2 are owned. Bits beyond the known kinds
        // are not copied to _owned and disappear from the preferences at the next SaveSkins.
        if (*bits & Bit(kind)) {
            _skins.push_back(kind);
            _owned |= Bit(kind);
        }
    }
}

void WardrobeDomain::LoadSelectedSkin() {
    const int stored = _prefs->GetInt(SelectedSkinPrefsKey, 0);
    if (!IsKind(static_cast<SkinKind>(stored))) {
        _log->Warning("Wardrobe: the stored selection " + std::to_string(stored) + " is not a skin kind; selecting " +
                      std::string(ToString(SkinKind::MorvikChan_Default)));
        // The property keeps the default from its initialiser, and the stored value is left as it
        // is until the next selection. Ownership of the stored kind is not checked here either.
        return;
    }
    _selectedSkin.SetValue(static_cast<SkinKind>(stored));
}

Engine::Rx::Observable<SkinKind> WardrobeDomain::ObservableSelectSkin() const { return _selectedSkin.AsObservable(); }

Engine::Rx::Observable<SkinKind> WardrobeDomain::ObservableGetNewSkin() const {
    return _getNewSkinSubject.AsObservable();
}

// True means the caller has to stop. The check comes before any Bit call, because shifting by a
// negative count or by 64 and more is undefined.
bool WardrobeDomain::Refuse(std::string_view operation, SkinKind kind) const {
    if (IsKind(kind)) return false;
    _log->Warning("Wardrobe: " + std::string(operation) + "(" + std::to_string(static_cast<int>(kind)) +
                  ") refused: not a skin kind");
    return true;
}

// IsKind goes first so that Bit is not evaluated for a value outside the table.
bool WardrobeDomain::HasSkin(SkinKind skin) const { return IsKind(skin) && (_owned & Bit(skin)) != 0; }

// An empty list, and so a missing holder, answers true.
bool WardrobeDomain::HasAllNormalSkis() const {
    for (SkinKind kind : _normalSkins)
        if (!HasSkin(kind)) return false;
    return true;
}

bool WardrobeDomain::HasAllSpecialSkins() const {
    for (SkinKind kind : _specialSkins)
        if (!HasSkin(kind)) return false;
    return true;
}

bool WardrobeDomain::IsNormalSkin(SkinKind skin) const {
    for (SkinKind kind : _normalSkins)
        if (kind == skin) return true;
    return false;
}

void WardrobeDomain::SelectSkin(SkinKind skin) {
    if (Refuse("SelectSkin", skin)) return;
    // Set before saving, because SaveSelectedSkin reads the kind back from the property.
    _selectedSkin.SetValue(skin);
    SaveSelectedSkin();
}

void WardrobeDomain::GetSkin(SkinKind skin) {
    if (Refuse("GetSkin", skin)) return;
    // Keeps _skins free of duplicates. A skin already owned is still saved, announced and selected
    // below.
    if (!HasSkin(skin)) {
        _skins.push_back(skin);
        _owned |= Bit(skin);
    }
    // Stored first: whoever hears of the new skin may end the scene.
    SaveSkins();
    // Subscribers are told while the previous skin is still the selected one; the selection
    // follows.
    _getNewSkinSubject.OnNext(skin);
    SelectSkin(skin);
}

void WardrobeDomain::GetRandomNormalSkin() {
    std::vector<SkinKind> candidates;
    for (SkinKind kind : _normalSkins)
        if (!HasSkin(kind)) candidates.push_back(kind);
    // With every normal skin owned, or none listed, nothing is gained, selected or announced.
    if (candidates.empty()) return;
    // The result is used as an index, so the upper bound must be exclusive. A kind listed twice in
    // the holder is twice as likely to be drawn.
    GetSkin(candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))]);
}

void WardrobeDomain::SaveSkins() {
    // Writes the whole set each time: owning kinds 0 and 2 and gaining kind 3 stores 5 + 8 = "13".
    _prefs->SetString(WardrobePrefsKey, FormatSkinSet(_owned));
    _prefs->Save();
}

void WardrobeDomain::SaveSelectedSkin() {
    _prefs->SetInt(SelectedSkinPrefsKey, static_cast<int>(SelectedSkin()));
    _prefs->Save();
}

}  // namespace Core::Domain
