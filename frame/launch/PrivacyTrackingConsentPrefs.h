/*
 * Keeps the consent decision as two integers, where exactly 1 means yes. The shown flag tells
 * whether the approval flag is a settled decision, so readers check it first.
 */
#pragma once
// The two stored consent flags, under unprefixed keys of the preference store, each saved at once.
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"

namespace QZ::PTT {

class PrivacyTrackingConsentPrefs {
public:
    PrivacyTrackingConsentPrefs() = delete;

    // Changing either key would orphan the values already stored on players' devices.
    static constexpr std::string_view TrackingApprovedPlayerPrefsKey = "57a7125d7d5249b5aa7c1d724b02eaeb";
    static constexpr std::string_view ConsentDialogShownPlayerPrefsKey = "679881c151864ffaa8fd30e091aeebdb";

    // A key that was never written reads as approved; a stored value other than 1 reads as not
    // approved.
    static bool TrackingApproved(const Engine::PlayerPrefs& prefs) { return prefs.GetInt(TrackingApprovedPlayerPrefsKey, 1) == 1; }
    static void ApproveTracking(Engine::PlayerPrefs& prefs) { Store(prefs, TrackingApprovedPlayerPrefsKey, 1); }
    static void DisapproveTracking(Engine::PlayerPrefs& prefs) { Store(prefs, TrackingApprovedPlayerPrefsKey, 0); }
    static bool ConsentDialogShown(const Engine::PlayerPrefs& prefs) { return prefs.GetInt(ConsentDialogShownPlayerPrefsKey, 0) == 1; }
    static void ActivateConsentDialogShown(Engine::PlayerPrefs& prefs) { Store(prefs, ConsentDialogShownPlayerPrefsKey, 1); }

private:
    static void Store(Engine::PlayerPrefs& prefs, std::string_view key, int value) {
        prefs.SetInt(key, value);
        prefs.Save();
    }
};

}  // namespace QZ::PTT
