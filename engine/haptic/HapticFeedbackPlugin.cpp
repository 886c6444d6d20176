/*
 * Logs each haptic request under a readable name for its kind, and appends the kind to a list only
 * while recording is on.
 */
#include "engine/haptic/HapticFeedbackPlugin.h"

#include <string>

namespace Engine {

std::string_view ToString(HapticFeedback feedback) {
    switch (feedback) {
        case HapticFeedback::Selection: return "selection";
        case HapticFeedback::NotificationError: return "notification error";
        case HapticFeedback::NotificationSuccess: return "notification success";
        case HapticFeedback::NotificationWarning: return "notification warning";
        case HapticFeedback::ImpactLight: return "impact light";
        case HapticFeedback::ImpactMedium: return "impact medium";
        case HapticFeedback::ImpactHeavy: return "impact heavy";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

void HapticFeedbackPlugin::Play(HapticFeedback feedback) {
    if (_recording) _requests.push_back(feedback);
    _log.Info("haptic feedback: " + std::string(ToString(feedback)));
}

}  // namespace Engine
