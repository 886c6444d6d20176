#pragma once
// The attribution conversion value: five persistent counts of ad events, fed by the ad network's own
// events, and the value computed from them passed to the attribution SDK whenever it changes.
// One per process: the root container holds the single instance (it needs the store and the SDKs,
// so it cannot build itself on first use).
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/rx/Disposable.h"
#include "engine/settings/AppSettings.h"
#include "services/conversion/QZCVDefine.h"

namespace QZ::Core::ConversionValue {

class QZCVController {
public:
    using DelegateWithValue = std::function<void(int)>;

    using Deps = Engine::DI::Deps<Engine::PlayerPrefs, Engine::AttributionSdk, Engine::AppSettings, Engine::AdNetwork>;
    // Loads the stored counts.
    QZCVController(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::AttributionSdk> attribution,
                   std::shared_ptr<Engine::AppSettings> settings, std::shared_ptr<Engine::AdNetwork> adNetwork);
    QZCVController(const QZCVController&) = delete;
    QZCVController& operator=(const QZCVController&) = delete;

    // MediationB counts the ad network's banner and rectangle loads and full-screen displays;
    // MediationC is not supported (throws std::logic_error); the others do nothing.
    void SetupMediation(kMediationType mediation);
    void IncrementValueCount(kValueType kind);
    int GetValue() const;
    const QZCVCountData& Counts() const { return _mCountData; }

    DelegateWithValue DelegateOnUpdateValue;

private:
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::AttributionSdk> _attribution;
    std::shared_ptr<Engine::AdNetwork> _adNetwork;
    std::string _attributionApiKey;
    QZCVCountData _mCountData;
    Engine::Rx::CompositeDisposable _subscriptions;
};

}  // namespace QZ::Core::ConversionValue
