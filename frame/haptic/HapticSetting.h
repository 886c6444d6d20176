#pragma once
// The vibration on/off setting that every vibration service shares: the integer "HapticActive"
// (1 on, anything else off, absent means on), read once when the service is built and written on
// every change. The store's own save persists it.
#include <memory>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"

namespace Service {

class HapticSetting {
public:
    static constexpr std::string_view HapticActiveSettingsKey = "HapticActive";

    explicit HapticSetting(std::shared_ptr<Engine::PlayerPrefs> prefs);

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

private:
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    bool _isActive;
};

}  // namespace Service
