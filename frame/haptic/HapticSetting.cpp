/*
 * Keeps the flag in memory beside the stored one, so asking for it never touches the store.
 */
#include "frame/haptic/HapticSetting.h"

#include <utility>

namespace Service {

// _prefs is declared before _isActive and so is initialised first; reading the stored flag depends
// on that order.
HapticSetting::HapticSetting(std::shared_ptr<Engine::PlayerPrefs> prefs)
    : _prefs(std::move(prefs)), _isActive(_prefs->GetInt(HapticActiveSettingsKey, 1) == 1) {}

void HapticSetting::SetActive(bool isActive) {
    _isActive = isActive;
    _prefs->SetInt(HapticActiveSettingsKey, isActive ? 1 : 0);
}

}  // namespace Service
