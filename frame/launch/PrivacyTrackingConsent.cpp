/*
 * Settles one tracking choice and hands it to the privacy tools. Create builds the step and
 * publishes the first one as Controller. Initialize then takes the stored decision or asks the
 * server through RequestTracking, shows the dialog if the reply calls for one, saves the choice
 * and starts the tools through InitTool. OptIn and OptOut switch the same tools later. The runtime
 * and preference pointers in the platform must stay valid until Initialize ends, because its
 * coroutines use them across waits.
 */
#include "frame/launch/PrivacyTrackingConsent.h"

#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "frame/launch/DefaultDialog.h"
#include "frame/launch/DialogLink.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"

namespace QZ::QZL {

using PTT::PrivacyTrackingConsentPrefs;

namespace {

// One tool's start-up; a tool that fails is logged and counts as started, so that the game still opens.
Engine::Tasks::Task<> InitTool(std::shared_ptr<PTT::IPrivacyTrackingTool> tool, bool isOptIn, Engine::Log* log) {
    // The await sits inside the try, so an exception thrown after the tool has suspended is caught
    // as well.
    try {
        co_await tool->Init(isOptIn);
    } catch (const std::exception& e) {
        log->Error(std::string("#QZL: a privacy tool failed to start: ") + e.what());
    }
}

}  // namespace

// A message of nothing but white space, such as two blanks, counts as none and brings up no
// dialog.
bool PrivacyTrackingConsent::TrackingResponse::HasMessage() const {
    for (char c : message)
        if (!std::isspace(static_cast<unsigned char>(c))) return true;
    return false;
}

std::optional<PrivacyTrackingConsent::TrackingResponse> PrivacyTrackingConsent::ParseTrackingResponse(std::string_view body) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    TrackingResponse response;
    const std::pair<const char*, std::string*> fields[] = {{"country_code", &response.country_code},
                                                           {"state_name", &response.state_name},
                                                           {"city_name", &response.city_name},
                                                           {"postal_code", &response.postal_code},
                                                           {"message", &response.message}};
    for (const auto& [key, out] : fields) {
        const auto it = json.find(key);
        // A missing or null field keeps its empty string, while a field of another type rejects
        // the whole reply: a message of null gives a response without a message, a message of 5
        // gives nothing.
        if (it == json.end() || it->is_null()) continue;
        if (!it->is_string()) return std::nullopt;
        *out = it->get<std::string>();
    }
    return response;
}

std::shared_ptr<PrivacyTrackingConsent> PrivacyTrackingConsent::Create(
    std::vector<std::shared_ptr<PTT::IPrivacyTrackingTool>> tools, std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> developerInfo,
    Engine::TemplateRef consentDialog, Platform platform) {
    std::shared_ptr<PrivacyTrackingConsent> consent(new PrivacyTrackingConsent());
    consent->_platform = std::move(platform);
    // A later step leaves with its platform only. Its tool list stays empty, so Initialize returns
    // before it could reach the dialog presenter, which is null here.
    if (Controller) return consent;
    consent->_privacyTrackingTools = std::move(tools);
    // Copied, because the next line moves the pointer into the presenter.
    consent->_developerInfo = developerInfo;
    consent->_dialogPresenter = std::make_unique<ConsentDialogPresenter>(std::move(consentDialog), std::move(developerInfo));
    Controller = consent;
    return consent;
}

// Reaches the running tools only; the stored choice is not changed here.
void PrivacyTrackingConsent::OptIn() {
    for (const auto& tool : _privacyTrackingTools) tool->OptIn();
}

void PrivacyTrackingConsent::OptOut() {
    for (const auto& tool : _privacyTrackingTools) tool->OptOut();
}

Engine::Tasks::Task<std::optional<PrivacyTrackingConsent::TrackingResponse>> PrivacyTrackingConsent::RequestTracking() {
    Engine::Log& log = _platform.runtime->GetLog();
    if (!_developerInfo || !_platform.http || !Engine::Http::HttpClient::IsHostName(_developerInfo->Domain())) {
        log.Warning("#QZL: no consent server is set; tracking takes its default");
        co_return std::nullopt;
    }
    if (PTT::PrivacyTrackingDeveloperInfo::IsReservedHost(_developerInfo->Domain())) {
        log.Info("#QZL: the consent server is a placeholder; tracking takes its default");
        co_return std::nullopt;
    }
    auto request = _platform.http->Get(_developerInfo->TrackingUrl(), TrackingRequestTimeOutSec);
    // The delay hands control back between polls, so a slow server does not block the thread.
    while (!request->IsDone()) {
        co_await Engine::Tasks::DelayMs(PollIntervalMilliseconds, Engine::TimeKind::Real);
        _platform.http->Poll();
    }
    const Engine::Http::HttpReply& reply = request->Reply();
    if (!reply.Succeeded()) {
        log.Warning("#QZL: consent request failed: " + reply.error);
        co_return std::nullopt;
    }
    auto response = ParseTrackingResponse(reply.body);
    if (!response) log.Warning("#QZL: the consent reply is not a consent object");
    co_return response;
}

Engine::Tasks::Task<> PrivacyTrackingConsent::Initialize(bool hasOptInDefaultValue, bool optInDefaultValue) {
    if (_privacyTrackingTools.empty()) co_return;
    Engine::PlayerPrefs& prefs = *_platform.prefs;
    bool choice = optInDefaultValue;
    // A decided player is never asked again: the stored choice wins over the default and no
    // request is sent.
    if (PrivacyTrackingConsentPrefs::ConsentDialogShown(prefs)) {
        choice = PrivacyTrackingConsentPrefs::TrackingApproved(prefs);
    } else {
        const std::optional<TrackingResponse> response = co_await RequestTracking();
        if (response) {
            // With a message and no preset default, the player decides. With a preset default, the
            // message only marks the question as settled and the default stands.
            if (!hasOptInDefaultValue && response->HasMessage()) {
                choice = co_await _dialogPresenter->ShowDialog(*_platform.runtime,
                                                               _developerInfo->ApplyDeveloperInfoToDialogFormatText(response->message),
                                                               _developerInfo->GetDeveloperLinksText());
                // Set after the answer, so closing the app while the dialog is open leaves the
                // question for the next launch.
                PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(prefs);
            } else if (response->HasMessage()) {
                PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(prefs);
            }
        }
        // The choice is stored even when no usable reply came. The shown flag then stays unset, so
        // the next launch asks the server again and starts from its default, not from this value.
        if (choice)
            PrivacyTrackingConsentPrefs::ApproveTracking(prefs);
        else
            PrivacyTrackingConsentPrefs::DisapproveTracking(prefs);
    }
    std::vector<Engine::Tasks::Task<>> starts;
    starts.reserve(_privacyTrackingTools.size());
    for (const auto& tool : _privacyTrackingTools) starts.push_back(InitTool(tool, choice, &_platform.runtime->GetLog()));
    co_await Engine::Tasks::WhenAll(std::move(starts));
}

Engine::Tasks::Task<bool> ConsentDialogPresenter::ShowDialog(Engine::Runtime& runtime, std::string text, std::string developerText) {
    Engine::GameObject* object = Engine::Instantiate(runtime, _consentDialogPrefab);
    DefaultDialog* dialog = object ? object->GetComponentInChildren<DefaultDialog>(true) : nullptr;
    if (!dialog) {
        runtime.GetLog().Error("#QZL: the consent dialog template has no DefaultDialog; taken as not agreed");
        co_return false;
    }
    // The links get the developer info before the wait begins, so it is in place by the time the
    // player can answer.
    for (DialogLink* link : object->GetComponentsInChildren<DialogLink>(true)) link->SetDeveloperInfo(_developerInfo);
    IDialog& asDialog = *dialog;
    asDialog.SetText(text, developerText);
    co_return co_await asDialog.WaitConsent();
}

}  // namespace QZ::QZL
