#pragma once
// Counts the launches of the installation: built once per process, at the root container's start.
#include <memory>
#include <string_view>

#include "contracts/frame/ILaunchCounter.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Core::Domain {

class LaunchCounter final : public ILaunchCounter {
public:
    static constexpr std::string_view LaunchCountPrefsKey = "LaunchCount";
    using Deps = Engine::DI::Deps<Engine::PlayerPrefs>;
    explicit LaunchCounter(std::shared_ptr<Engine::PlayerPrefs> prefs)
        : _launchCount(prefs->GetInt(LaunchCountPrefsKey, 0) + 1) {
        prefs->SetInt(LaunchCountPrefsKey, _launchCount);
        prefs->Save();
    }
    int LaunchCount() const override { return _launchCount; }

private:
    int _launchCount;
};

}  // namespace Core::Domain
