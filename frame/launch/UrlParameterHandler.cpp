/*
 * Turns the link that opened the app into a stored consent decision. CheckUrlParameter finds the
 * link and the preference store, ApplyQuery reads the parameter through FindParameter and writes
 * both consent flags. The consent step sees the result only if this runs before it reads them.
 */
#include "frame/launch/UrlParameterHandler.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ResourcePath.h"
#include "engine/platform/LaunchLink.h"
#include "frame/launch/LaunchEnvironment.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"

namespace QZ::PTT {

namespace {

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::optional<std::string> UrlParameterHandler::FindParameter(std::string_view query, std::string_view key) {
    std::optional<std::string> value;
    std::size_t start = 0;
    // The bound includes the end, so a query ending in '&' yields one last empty piece, which is
    // skipped for lack of '='.
    while (start <= query.size()) {
        const std::size_t amp = query.find('&', start);
        const std::string_view piece = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        const std::size_t eq = piece.find('=');
        // "optout=" gives an empty value, not nothing, and "optout=1=2" is ignored.
        if (eq != std::string_view::npos && piece.find('=', eq + 1) == std::string_view::npos && piece.substr(0, eq) == key)
            value = std::string(piece.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return value;
}

void UrlParameterHandler::ApplyQuery(std::string_view query, Engine::PlayerPrefs& prefs, Engine::Log& log) {
    if (IsBlank(query)) return;
    // The query comes from outside: its control characters are escaped and its length cut.
    log.Info("#QZL: URLスキーム起動 : " + Engine::QuoteForLog(query, 256));
    const std::optional<std::string> optout = FindParameter(query, OptoutKey);
    // A link without the parameter leaves an earlier decision untouched.
    if (!optout) return;
    if (*optout == "1") {
        log.Info("#QZL: Optout");
        PrivacyTrackingConsentPrefs::DisapproveTracking(prefs);
    } else {
        log.Info("#QZL: Optin");
        PrivacyTrackingConsentPrefs::ApproveTracking(prefs);
    }
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(prefs);
}

void UrlParameterHandler::CheckUrlParameter() {
    Engine::Runtime& rt = GetRuntime();
    auto* env = rt.GetSystem<Boot::LaunchEnvironment>();
    // The launch environment's store comes first, the runtime's own is the fallback.
    Engine::PlayerPrefs* prefs = env && env->prefs ? env->prefs : rt.GetPlayerPrefs();
    if (!env || !env->launchLink || !prefs) return;
    ApplyQuery(env->launchLink->Query(), *prefs, rt.GetLog());
}

// Keeps the object across scene changes, so that it goes on receiving the resume calls.
void UrlParameterHandler::Awake() { GetRuntime().DontDestroyOnLoad(GetGameObject()); }

void UrlParameterHandler::OnApplicationPause(bool paused) {
    if (!paused) CheckUrlParameter();
}

}  // namespace QZ::PTT
