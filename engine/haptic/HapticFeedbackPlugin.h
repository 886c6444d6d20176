#pragma once
// The haptic-engine plug-in of phones that render named feedback kinds rather than vibration
// lengths. Nothing on a desktop can play them: each request is logged and, in recording mode, kept.
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

enum class HapticFeedback {
    Selection,
    NotificationError,
    NotificationSuccess,
    NotificationWarning,
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
};

std::string_view ToString(HapticFeedback feedback);

class HapticFeedbackPlugin {
public:
    explicit HapticFeedbackPlugin(Log& log, bool recording = false) : _log(log), _recording(recording) {}

    void Play(HapticFeedback feedback);

    void SetRecording(bool recording) { _recording = recording; }
    const std::vector<HapticFeedback>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }

private:
    Log& _log;
    bool _recording;
    std::vector<HapticFeedback> _requests;
};

}  // namespace Engine
