/*
 * Implements IHaptic by turning each feedback call into one enum value and handing it to the
 * private Play, which forwards it to the plugin only while the setting is on. The on/off state
 * lives in the HapticSetting member, so a change through SetHapticActive counts from the next
 * feedback call.
 */
#pragma once
// Vibration on iPhones: each feedback kind is the haptic engine's feedback of the same name.
// Not bound in the Android build.
#include <memory>
#include <string_view>

#include "contracts/frame/IHaptic.h"
#include "engine/di/Container.h"
#include "engine/haptic/HapticFeedbackPlugin.h"
#include "frame/haptic/HapticSetting.h"

namespace Service {

class HapticIos final : public IHaptic {
public:
    // The same key as in the Android service, so both use one stored setting.
    static constexpr std::string_view HapticActiveSettingsKey = HapticSetting::HapticActiveSettingsKey;

    using Deps = Engine::DI::Deps<Engine::PlayerPrefs, Engine::HapticFeedbackPlugin>;
    // The preferences must not be null: the setting reads its stored value from them during
    // construction.
    HapticIos(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::HapticFeedbackPlugin> plugin);

    void Selection() override { Play(Engine::HapticFeedback::Selection); }
    void Error() override { Play(Engine::HapticFeedback::NotificationError); }
    void Success() override { Play(Engine::HapticFeedback::NotificationSuccess); }
    void Warning() override { Play(Engine::HapticFeedback::NotificationWarning); }
    void ImpactLight() override { Play(Engine::HapticFeedback::ImpactLight); }
    void ImpactMedium() override { Play(Engine::HapticFeedback::ImpactMedium); }
    void ImpactHeavy() override { Play(Engine::HapticFeedback::ImpactHeavy); }
    void SetHapticActive(bool isActive) override { _setting.SetActive(isActive); }
    bool IsActive() const override { return _setting.IsActive(); }

private:
    void Play(Engine::HapticFeedback feedback);

    HapticSetting _setting;
    std::shared_ptr<Engine::HapticFeedbackPlugin> _plugin;
};

}  // namespace Service
