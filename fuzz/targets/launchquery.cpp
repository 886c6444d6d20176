// The launch link's query: the parameter lookup and the whole check over an in-memory store, whose
// flags must be left alone or hold a valid choice afterwards.
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/LaunchLink.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"
#include "frame/launch/UrlParameterHandler.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link = "vellumcrest://open?" + std::string(Fuzz::Text(data, size));
    const std::string query = Engine::LaunchLink(link).Query();
    (void)QZ::PTT::UrlParameterHandler::FindParameter(query, QZ::PTT::UrlParameterHandler::OptoutKey);
    Engine::MemoryPlayerPrefs prefs;
    Engine::Log log;
    log.SetEcho(false);
    QZ::PTT::UrlParameterHandler::ApplyQuery(query, prefs, log);
    using QZ::PTT::PrivacyTrackingConsentPrefs;
    const int approved = prefs.GetInt(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey, 1);
    if (approved != 0 && approved != 1) std::abort();
    if (prefs.HasKey(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey) !=
        prefs.HasKey(PrivacyTrackingConsentPrefs::ConsentDialogShownPlayerPrefsKey))
        std::abort();
    return 0;
}
