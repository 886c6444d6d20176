/*
 * Keeps a persistent count for each kind of event in the player prefs and holds no state of its
 * own. Reads and increments build their key through the same function, so both reach the same
 * entry.
 */
#include "services/conversion/QZCVCounter.h"

#include <limits>
#include <string_view>

namespace QZ::Core::ConversionValue {

namespace {
std::string_view LowerName(kValueType kind) {
    switch (kind) {
        case kValueType::DispayBanner: return "dispaybanner";
        case kValueType::DispayRectangle: return "dispayrectangle";
        case kValueType::DispayInterstitial: return "dispayinterstitial";
        case kValueType::DispayReward: return "dispayreward";
        case kValueType::Purchase: return "purchase";
    }
    // A value outside the enumerators lands here, so all such values share one key.
    return "unknown";
}
}  // namespace

std::string QZCVCounter::GetValueCountPrefsKey(kValueType kind) {
    return "qzcoreqzcvcalculator" + std::string(LowerName(kind)) + "count";
}

int QZCVCounter::GetValueCount(const Engine::PlayerPrefs& prefs, kValueType kind) {
    return prefs.GetInt(GetValueCountPrefsKey(kind), 0);
}

void QZCVCounter::IncrementValueCount(Engine::PlayerPrefs& prefs, kValueType kind) {
    const int n = GetValueCount(prefs, kind);
    // Stays at the largest int, since adding 1 there would be signed overflow.
    prefs.SetInt(GetValueCountPrefsKey(kind), n < std::numeric_limits<int>::max() ? n + 1 : n);
    prefs.Save();
}

}  // namespace QZ::Core::ConversionValue
