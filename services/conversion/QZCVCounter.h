#pragma once
// The stored counts, one unprefixed key per kind.
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "services/conversion/QZCVDefine.h"

namespace QZ::Core::ConversionValue {

class QZCVCounter {
public:
    QZCVCounter() = delete;
    // "qzcoreqzcvcalculator" + the kind's name in lower case + "count".
    static std::string GetValueCountPrefsKey(kValueType kind);
    static int GetValueCount(const Engine::PlayerPrefs& prefs, kValueType kind);
    // Stores the count one higher and saves the store at once.
    static void IncrementValueCount(Engine::PlayerPrefs& prefs, kValueType kind);
};

}  // namespace QZ::Core::ConversionValue
