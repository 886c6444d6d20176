#pragma once
// The consent step: decides whether the player takes part in tracking (an earlier stored decision,
// else the answer to a consent dialog that the developer's server asks for, else the default),
// stores the choice and starts every privacy tool with it, side by side.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/tasks/Task.h"
#include "frame/launch/PrivacyTracking.h"
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"

namespace Engine {
class Log;
class PlayerPrefs;
class Runtime;
class UrlOpener;
namespace Http { class HttpClient; }
}  // namespace Engine

namespace QZ::QZL {

// Shows the consent dialog template in the current scene and waits for the answer. The dialog stays
// until the launcher scene is replaced.
class ConsentDialogPresenter {
public:
    ConsentDialogPresenter(Engine::TemplateRef consentDialogPrefab, std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> developerInfo)
        : _consentDialogPrefab(std::move(consentDialogPrefab)), _developerInfo(std::move(developerInfo)) {}
    // False (one log line) when the template has no dialog: the answer is then "disagree".
    Engine::Tasks::Task<bool> ShowDialog(Engine::Runtime& runtime, std::string text, std::string developerText);

private:
    Engine::TemplateRef _consentDialogPrefab;
    std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> _developerInfo;
};

class PrivacyTrackingConsent final : public IPrivacyTrackingConsent {
public:
    static constexpr int TrackingRequestTimeOutSec = 3;
    static constexpr int PollIntervalMilliseconds = 100;
    // A consent reply is a few short strings; anything longer is not one.
    static constexpr std::size_t MaxReplyBytes = 64 * 1024;

    struct TrackingResponse {
        std::string country_code, state_name, city_name, postal_code, message;
        bool HasMessage() const;
    };
    // The reply body as the server's JSON object; nothing when it is not one or a field is not a string.
    static std::optional<TrackingResponse> ParseTrackingResponse(std::string_view body);

    // What the step needs of the platform.
    struct Platform {
        Engine::Runtime* runtime = nullptr;
        Engine::PlayerPrefs* prefs = nullptr;
        std::shared_ptr<Engine::Http::HttpClient> http;
    };

    // The process-wide controller the tracking toggle switches; set by the first consent step built.
    static inline std::shared_ptr<IPrivacyTrackingConsent> Controller;

    // The first one made in a process becomes the Controller; later ones keep nothing and start
    // no tool (the step runs once per process).
    static std::shared_ptr<PrivacyTrackingConsent> Create(std::vector<std::shared_ptr<PTT::IPrivacyTrackingTool>> tools,
                                                          std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> developerInfo,
                                                          Engine::TemplateRef consentDialog, Platform platform);

    Engine::Tasks::Task<> Initialize(bool hasOptInDefaultValue, bool optInDefaultValue);
    void OptIn() override;
    void OptOut() override;

    bool Empty() const { return _privacyTrackingTools.empty(); }

private:
    PrivacyTrackingConsent() = default;
    // The choice from the server, or nothing when no usable reply came.
    Engine::Tasks::Task<std::optional<TrackingResponse>> RequestTracking();

    std::vector<std::shared_ptr<PTT::IPrivacyTrackingTool>> _privacyTrackingTools;
    std::unique_ptr<ConsentDialogPresenter> _dialogPresenter;
    std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> _developerInfo;
    Platform _platform;
};

}  // namespace QZ::QZL
