#pragma once
// Stand-in for the social SDK that the consent step starts: it only logs and records its calls.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Log;

class SocialSdk {
public:
    explicit SocialSdk(Log& log) : _log(log) {}

    bool IsInitialized() const { return _initialized; }
    // Initialises at once and then calls back.
    void Init(const std::function<void()>& onInitialized);
    void SetAutoLogAppEventsEnabled(bool enabled);
    // An empty list clears the options; "LDU" limits data use (country and state 0: chosen by the SDK).
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country = 0, int state = 0);
    void ActivateApp();

    bool AutoLogAppEventsEnabled() const { return _autoLog; }
    const std::vector<std::string>& DataProcessingOptions() const { return _dataProcessingOptions; }
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    void Record(std::string call);

    Log& _log;
    bool _initialized = false;
    bool _autoLog = false;
    std::vector<std::string> _dataProcessingOptions;
    std::vector<std::string> _calls;
};

}  // namespace Engine
