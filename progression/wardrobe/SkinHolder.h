#pragma once
// One list of skins as a data asset ({"Skins": ["StandardBoy", ...]}, names or values): the order
// of the buttons in the skin list and of the candidates of a random choice. The root binds two, as
// "Normal" and "Special" ("SkinHolders/Normal", "SkinHolders/Special").
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/progression/SkinKind.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace Core::Domain {

class SkinHolder {
public:
    static constexpr std::string_view TypeName = "SkinHolder";

    SkinHolder() = default;
    explicit SkinHolder(std::vector<SkinKind> skins) : _skins(std::move(skins)) {}

    const std::vector<SkinKind>& Skins() const { return _skins; }

    template <class F>
    void Fields(F& f) {
        f("Skins", _skins);
    }

    // Null after a log line naming the file when the text is not such an asset or names a kind
    // that does not exist.
    static std::shared_ptr<SkinHolder> Parse(std::string_view text, const std::string& path, Engine::Log& log);
    static void RegisterLoader(Engine::Resources& resources);
    bool Validate(const std::string& path, Engine::Log& log) const;

private:
    std::vector<SkinKind> _skins;
};

}  // namespace Core::Domain
