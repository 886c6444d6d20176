#pragma once
// Marks this installation as one whose conversion value counts; the first download-version event
// sets the mark.
#include <memory>
#include <string_view>

#include "contracts/services/IQZCVTargetChecker.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Core::Domain {

class QZCVTargetCheckDomain final : public IQZCVTargetChecker {
public:
    static constexpr std::string_view QZCVTargetPlayerPrefsKey = "qzcvtarget";

    using Deps = Engine::DI::Deps<Engine::PlayerPrefs>;
    explicit QZCVTargetCheckDomain(std::shared_ptr<Engine::PlayerPrefs> prefs) : _prefs(std::move(prefs)) {}

    bool IsQZCVTarget() const override { return _prefs->GetInt(QZCVTargetPlayerPrefsKey, 0) == 1; }
    // Written to disk at once.
    void ActivateQZCVTargetFlag() {
        _prefs->SetInt(QZCVTargetPlayerPrefsKey, 1);
        _prefs->Save();
    }

private:
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
};

}  // namespace Core::Domain
