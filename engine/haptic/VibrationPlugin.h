#pragma once
// The vibration plug-in: vibrates the device once for a number of milliseconds. A desktop has no
// vibrator, so each request is written to the log and, in recording mode, kept for tests.
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

class VibrationPlugin {
public:
    explicit VibrationPlugin(Log& log, bool recording = false) : _log(log), _recording(recording) {}

    void Vibrate(int milliseconds);

    void SetRecording(bool recording) { _recording = recording; }
    // The length of every request made while recording, in order.
    const std::vector<int>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }
    // Every request since construction, recorded or not.
    int RequestCount() const { return _requestCount; }

private:
    Log& _log;
    bool _recording;
    std::vector<int> _requests;
    int _requestCount = 0;
};

}  // namespace Engine
