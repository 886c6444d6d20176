/*
 * Keeps a settings switch in step with the consent choice stored in the preferences and turns a
 * press into an opt-in or an opt-out. Refresh, Draw and OnClick each read the store again instead
 * of holding a copy, so a choice changed elsewhere shows at the next redraw. A press writes the
 * store, tells the consent controller and then redraws.
 */
#include "frame/launch/ApproveTrackingButton.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"

namespace QZ::QZL {

using PTT::PrivacyTrackingConsentPrefs;

void ApproveTrackingButton::Awake() {
    auto* toggle = _toggleObject.Get();
    auto* button = toggle ? toggle->GetComponent<Engine::Button>() : nullptr;
    if (!button) {
        GetRuntime().GetLog().Error("ApproveTrackingButton on '" + GetGameObject().Name() +
                                    "': no button on its toggle object; the switch cannot be pressed");
        return;
    }
    // The handler captures this, so the subscription is bound to the component's lifetime and ends
    // with it.
    button->OnClickAsObservable().Subscribe([this] { OnClick(); }).AddTo(Lifetime());
}

void ApproveTrackingButton::Start() { Refresh(); }

void ApproveTrackingButton::OnApplicationPause(bool) { Refresh(); }

void ApproveTrackingButton::Refresh() {
    const Engine::PlayerPrefs* prefs = GetRuntime().GetPlayerPrefs();
    // A missing preference store counts as undecided, so the switch is hidden then too.
    const bool decided = prefs && PrivacyTrackingConsentPrefs::ConsentDialogShown(*prefs);
    if (auto* toggle = _toggleObject.Get()) toggle->SetActive(decided);
    if (decided) Draw();
}

void ApproveTrackingButton::Draw() {
    const Engine::PlayerPrefs* prefs = GetRuntime().GetPlayerPrefs();
    const bool approved = prefs && PrivacyTrackingConsentPrefs::TrackingApproved(*prefs);
    if (auto* on = _btnOnObject.Get()) on->SetActive(approved);
    if (auto* off = _btnOffObject.Get()) off->SetActive(!approved);
}

void ApproveTrackingButton::OnClick() {
    const auto& controller = PrivacyTrackingConsent::Controller;
    // Checked before the store is touched, so the stored choice does not flip while the privacy
    // tools stay as they were.
    if (!controller) {
        GetRuntime().GetLog().Error("PrivacyTrackingConsent is null");
        return;
    }
    Engine::PlayerPrefs* prefs = GetRuntime().GetPlayerPrefs();
    if (!prefs) return;
    if (PrivacyTrackingConsentPrefs::TrackingApproved(*prefs)) {
        PrivacyTrackingConsentPrefs::DisapproveTracking(*prefs);
        controller->OptOut();
    } else {
        PrivacyTrackingConsentPrefs::ApproveTracking(*prefs);
        controller->OptIn();
    }
    Draw();
}

}  // namespace QZ::QZL
