/*
 * Each feedback kind passes through Vibrate, which tests the on/off setting at every call before
 * it reaches the plugin.
 */
#include "frame/haptic/HapticAndroid.h"

#include <utility>

namespace Core {

HapticAndroid::HapticAndroid(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::VibrationPlugin> plugin)
    : _setting(std::move(prefs)), _plugin(std::move(plugin)) {}

void HapticAndroid::Vibrate(int milliseconds) {
    if (_setting.IsActive()) _plugin->Vibrate(milliseconds);
}

}  // namespace Core
