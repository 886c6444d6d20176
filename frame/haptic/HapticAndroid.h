#pragma once
// Vibration on Android phones: each feedback kind is one vibration of a fixed length.
#include <memory>
#include <string_view>

#include "contracts/frame/IHaptic.h"
#include "engine/di/Container.h"
#include "engine/haptic/VibrationPlugin.h"
#include "frame/haptic/HapticSetting.h"

namespace Core {

class HapticAndroid final : public ::Service::IHaptic {
public:
    static constexpr std::string_view HapticActiveSettingsKey = ::Service::HapticSetting::HapticActiveSettingsKey;

    // Vibration lengths in milliseconds. The medium impact is shorter than the light one: it fires on
    // every accepted stroke point, back to back, and a longer buzz there would blur into one.
    static constexpr int SelectionMs = 16;
    static constexpr int ErrorMs = 500;
    static constexpr int SuccessMs = 150;
    static constexpr int WarningMs = 150;
    static constexpr int ImpactLightMs = 50;
    static constexpr int ImpactMediumMs = 16;
    static constexpr int ImpactHeavyMs = 200;

    using Deps = Engine::DI::Deps<Engine::PlayerPrefs, Engine::VibrationPlugin>;
    HapticAndroid(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::VibrationPlugin> plugin);

    void Selection() override { Vibrate(SelectionMs); }
    void Error() override { Vibrate(ErrorMs); }
    void Success() override { Vibrate(SuccessMs); }
    void Warning() override { Vibrate(WarningMs); }
    void ImpactLight() override { Vibrate(ImpactLightMs); }
    void ImpactMedium() override { Vibrate(ImpactMediumMs); }
    void ImpactHeavy() override { Vibrate(ImpactHeavyMs); }
    void SetHapticActive(bool isActive) override { _setting.SetActive(isActive); }
    bool IsActive() const override { return _setting.IsActive(); }

private:
    void Vibrate(int milliseconds);

    ::Service::HapticSetting _setting;
    std::shared_ptr<Engine::VibrationPlugin> _plugin;
};

}  // namespace Core

namespace Service {
// Callers look for the vibration services beside their interface.
using Core::HapticAndroid;
}  // namespace Service
