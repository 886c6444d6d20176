/*
 * Turns each call into one line of text that Record logs and appends to the call list, in call
 * order.
 */
#include "engine/social/SocialSdk.h"

#include "engine/core/Log.h"

namespace Engine {

void SocialSdk::Record(std::string call) {
    _log.Info("Social SDK: " + call);
    _calls.push_back(std::move(call));
}

void SocialSdk::Init(const std::function<void()>& onInitialized) {
    Record("Init");
    // Set before the callback runs, so code in it already sees IsInitialized() as true.
    _initialized = true;
    if (onInitialized) onInitialized();
}

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    _autoLog = enabled;
    Record(std::string("SetAutoLogAppEventsEnabled ") + (enabled ? "true" : "false"));
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    _dataProcessingOptions = options;
    std::string text = "SetDataProcessingOptions [";
    // Options "a" and "b" with 1 and 2 are recorded as SetDataProcessingOptions [a,b] 1 2.
    for (std::size_t i = 0; i < options.size(); ++i) text += (i ? "," : "") + options[i];
    Record(text + "] " + std::to_string(country) + " " + std::to_string(state));
}

void SocialSdk::ActivateApp() { Record("ActivateApp"); }

}  // namespace Engine
