#pragma once
// The attribution SDK as the game speaks to it: a named event, and the conversion value. It holds
// nothing; every call asks the SDK for the instance of the API key.
#include <string_view>

#include "engine/analytics/Analytics.h"

namespace Core {

class AttributionEventSender {
public:
    AttributionEventSender() = delete;

    // The key's name in the app settings.
    static constexpr std::string_view AttributionApiKeySetting = "AttributionApiKey";

    static void SendEvent(Engine::AttributionSdk& sdk, std::string_view attributionApiKey, std::string_view eventValue) {
        sdk.GetInstance(attributionApiKey).SendEvent(eventValue);
    }
    static void UpdateConversionValues(Engine::AttributionSdk& sdk, std::string_view attributionApiKey, int value) {
        sdk.GetInstance(attributionApiKey).UpdateConversionValues(value);
    }
};

}  // namespace Core
