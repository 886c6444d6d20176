/*
 * Counts and logs each request, whatever its length, and stores the length only while recording.
 */
#include "engine/haptic/VibrationPlugin.h"

#include <string>

namespace Engine {

void VibrationPlugin::Vibrate(int milliseconds) {
    ++_requestCount;
    if (_recording) _requests.push_back(milliseconds);
    _log.Info("vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace Engine
