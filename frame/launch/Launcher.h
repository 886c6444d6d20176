#pragma once
// The launch sequence of the launcher scene: the launch-link handler first (a link with "optout"
// decides the consent), the tracking-permission step where the platform needs one (a desktop never
// does), the consent step that starts the privacy tools, and only then the completion.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"
#include "engine/tasks/Task.h"
#include "frame/launch/PrivacyTracking.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"

namespace QZ::ATT {

class AttRequiredChecker {
public:
    AttRequiredChecker() = delete;
    static bool AttRequired() { return false; }
};

}  // namespace QZ::ATT

namespace QZ::QZL {

class Launcher {
public:
    Launcher(std::shared_ptr<ATT::IAtt> att, std::shared_ptr<PrivacyTrackingConsent> privacyTrackingConsent)
        : _att(std::move(att)), _privacyTrackingConsent(std::move(privacyTrackingConsent)) {}
    // Runs the sequence as a task of the given owner and calls onCompleted at its end.
    void Initialize(Engine::Runtime& runtime, Engine::LifetimeToken owner, std::function<void()> onCompleted);

private:
    Engine::Tasks::Task<> Run(Engine::Runtime& runtime, std::function<void()> onCompleted);

    std::shared_ptr<ATT::IAtt> _att;
    std::shared_ptr<PrivacyTrackingConsent> _privacyTrackingConsent;
};

class LauncherBase : public Engine::Component {
public:
    class DummyAtt final : public ATT::IAtt {
    public:
        Engine::Tasks::Task<bool> ShowAtt() override { co_return false; }
    };

    template <class F>
    void Fields(F& f) {
        f("_developerInfo", _developerInfo);
        f("_consentDialogPrefab", _consentDialogPrefab);
    }

    void Start() override;

protected:
    virtual std::shared_ptr<ATT::IAtt> GetAtt() { return std::make_shared<DummyAtt>(); }
    virtual std::vector<std::shared_ptr<PTT::IPrivacyTrackingTool>> GetPrivacyTrackingTools() { return {}; }
    virtual void OnInitialized() {}

    std::shared_ptr<PTT::PrivacyTrackingDeveloperInfo> _developerInfo;
    Engine::TemplateRef _consentDialogPrefab;
};

}  // namespace QZ::QZL

namespace Boot {

// The launcher of the app's first scene: starts the social, attribution, engine-analytics and
// ad-mediation tools and, once they are all up, loads "Root" in single mode.
class AppLauncher final : public Engine::Named<AppLauncher, QZ::QZL::LauncherBase> {
public:
    static constexpr std::string_view TypeName = "AppLauncher";
    static constexpr std::string_view RootSceneName = "Root";

protected:
    std::vector<std::shared_ptr<QZ::PTT::IPrivacyTrackingTool>> GetPrivacyTrackingTools() override;
    void OnInitialized() override;
};

}  // namespace Boot
