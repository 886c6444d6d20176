#pragma once
// Which skins the player owns and which one is selected, both unprefixed and saved at every change:
// "Wardrobe" (string, default "1") holds the owned set as the decimal text of an unsigned 64-bit
// integer whose bit 2^k is kind k; "SelectedSkin" (integer, default 0) the selected kind.
//
// Stored data that cannot be right (a set that is not such a number, a selection outside the 62
// kinds) loads as its default with one log line. Kinds outside the 62 are refused by every
// operation, so no lookup ever goes past the table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/progression/IWardrobe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "progression/wardrobe/SkinHolder.h"

namespace Core::Domain {

class WardrobeDomain final : public IWardrobe {
public:
    static constexpr std::string_view WardrobePrefsKey = "Wardrobe";
    static constexpr std::string_view SelectedSkinPrefsKey = "SelectedSkin";
    static constexpr std::string_view DefaultWardrobe = "1";
    static constexpr int SkinKindCount = static_cast<int>(SkinKindNames.size());

    using Deps = Engine::DI::Deps<Engine::DI::Id<SkinHolder, "Normal">, Engine::DI::Id<SkinHolder, "Special">,
                                  Engine::PlayerPrefs, Engine::Random, Engine::Log>;
    WardrobeDomain(std::shared_ptr<SkinHolder> normalSkins, std::shared_ptr<SkinHolder> specialSkins,
                   std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Random> random,
                   std::shared_ptr<Engine::Log> log);

    SkinKind SelectedSkin() const override { return _selectedSkin.Value(); }
    std::vector<SkinKind> AllSkins() const override { return _allSkins; }
    // In value order as loaded, each skin gained later at the end.
    std::vector<SkinKind> Skins() const override { return _skins; }
    std::vector<SkinKind> NormalSkins() const override { return _normalSkins; }
    std::vector<SkinKind> SpecialSkins() const override { return _specialSkins; }
    Engine::Rx::Observable<SkinKind> ObservableSelectSkin() const override;
    Engine::Rx::Observable<SkinKind> ObservableGetNewSkin() const override;
    void GetRandomNormalSkin() override;
    bool HasSkin(SkinKind skin) const override;
    bool HasAllNormalSkis() const override;
    bool HasAllSpecialSkins() const override;
    // Does not check ownership; always writes and saves.
    void SelectSkin(SkinKind skin) override;
    bool IsNormalSkin(SkinKind skin) const override;
    // Gains the kind (no second entry for one already owned), tells the new-skin stream, selects
    // it, then saves the owned set.
    void GetSkin(SkinKind skin) override;

    // The stored form of an owned set, and back; nothing for text that is not such a number.
    static std::string FormatSkinSet(std::uint64_t bits);
    static std::optional<std::uint64_t> ParseSkinSet(std::string_view text);

private:
    static constexpr std::uint64_t Bit(SkinKind kind) { return std::uint64_t{1} << static_cast<unsigned>(kind); }
    static bool IsKind(SkinKind kind) { return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < SkinKindCount; }
    bool Refuse(std::string_view operation, SkinKind kind) const;
    void LoadSkins();
    void LoadSelectedSkin();
    void SaveSkins();
    void SaveSelectedSkin();

    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Random> _random;
    std::shared_ptr<Engine::Log> _log;
    Engine::Rx::ReactiveProperty<SkinKind> _selectedSkin{SkinKind::MorvikChan_Default};
    Engine::Rx::Subject<SkinKind> _getNewSkinSubject;
    std::vector<SkinKind> _allSkins;
    std::vector<SkinKind> _normalSkins;
    std::vector<SkinKind> _specialSkins;
    std::vector<SkinKind> _skins;
    std::uint64_t _owned = 0;
};

}  // namespace Core::Domain
