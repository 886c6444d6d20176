/*
 * Play is the one gate between the feedback methods and the plugin: with the setting off, nothing
 * is sent.
 */
#include "frame/haptic/HapticIos.h"

#include <utility>

namespace Service {

HapticIos::HapticIos(std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::HapticFeedbackPlugin> plugin)
    : _setting(std::move(prefs)), _plugin(std::move(plugin)) {}

void HapticIos::Play(Engine::HapticFeedback feedback) {
    if (_setting.IsActive()) _plugin->Play(feedback);
}

}  // namespace Service
