/*
 * Runs the launch steps in order and reports their end through one callback. LauncherBase::Start
 * gathers the platform services, builds the consent step and hands both to a Launcher, whose task
 * awaits each step before the next. AppLauncher plugs into this through two overrides: the privacy
 * tools to start, and the scene to load at the end.
 */
#include "frame/launch/Launcher.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/settings/AppSettings.h"
#include "engine/tasks/Tasks.h"
#include "frame/launch/LaunchEnvironment.h"
#include "frame/launch/PrivacyTrackingTools.h"
#include "frame/launch/UrlParameterHandler.h"

namespace QZ::QZL {

void Launcher::Initialize(Engine::Runtime& runtime, Engine::LifetimeToken owner, std::function<void()> onCompleted) {
    runtime.Scheduler().Run(Run(runtime, std::move(onCompleted)), std::move(owner));
}

Engine::Tasks::Task<> Launcher::Run(Engine::Runtime& runtime, std::function<void()> onCompleted) {
    Engine::GameObject& handlerObject = runtime.CreateGameObject("UrlParameterHandler");
    handlerObject.AddComponent<PTT::UrlParameterHandler>().CheckUrlParameter();
    // The two branches differ in the first argument passed to the consent step as well as in the
    // wait; the result of ShowAtt is not used.
    if (ATT::AttRequiredChecker::AttRequired()) {
        co_await _att->ShowAtt();
        co_await _privacyTrackingConsent->Initialize(true, true);
    } else {
        co_await _privacyTrackingConsent->Initialize(false, true);
    }
    if (onCompleted) onCompleted();
}

void LauncherBase::Start() {
    Engine::Runtime& rt = GetRuntime();
    auto* env = rt.GetSystem<Boot::LaunchEnvironment>();
    PrivacyTrackingConsent::Platform platform;
    platform.runtime = &rt;
    // The environment's store wins; the runtime's own is the fallback when there is no environment
    // or it names none.
    platform.prefs = env && env->prefs ? env->prefs : rt.GetPlayerPrefs();
    if (env) platform.http = env->http;
    if (!platform.prefs) {
        rt.GetLog().Error("Launcher: no preference store; the consent step cannot run");
        // The launch still goes on without a store: completion is called directly and no consent
        // step is created.
        OnInitialized();
        return;
    }
    std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> info = _developerInfo;
    // The host override goes into a new info object, so the one held in _developerInfo keeps its
    // own domain.
    if (env && !env->consentHost.empty() && info)
        info = std::make_shared<PTT::PrivacyTrackingDeveloperInfo>(info->WithDomain(env->consentHost));
    if (!info) rt.GetLog().Error("Launcher: no _developerInfo is set; the consent server is not asked");
    auto consent = PrivacyTrackingConsent::Create(GetPrivacyTrackingTools(), info, _consentDialogPrefab, platform);
    auto launcher = std::make_shared<Launcher>(GetAtt(), consent);
    // Run is a member coroutine that uses the launcher's fields after this function may have
    // returned. The completion's captured pointer sits in the coroutine frame and keeps the
    // launcher alive; the lifetime token ties the task to this object, which the captured this
    // relies on.
    launcher->Initialize(rt, GetGameObject().Lifetime(), [this, launcher] { OnInitialized(); });
}

}  // namespace QZ::QZL

namespace Boot {

std::vector<std::shared_ptr<QZ::PTT::IPrivacyTrackingTool>> AppLauncher::GetPrivacyTrackingTools() {
    Engine::Runtime& rt = GetRuntime();
    auto* env = rt.GetSystem<LaunchEnvironment>();
    Engine::Log& log = rt.GetLog();
    // All or nothing: one missing service leaves the list empty, and the launch continues with no
    // tools.
    if (!env || !env->social || !env->attribution || !env->analytics || !env->adNetwork) {
        log.Error("AppLauncher: the SDK stand-ins are missing; no privacy tool is started");
        return {};
    }
    const std::string apiKey = env->settings ? env->settings->String("AttributionApiKey") : "";
    const std::string sdkKey = env->settings ? env->settings->String("AdsSdkKey") : "";
    // The first three services are shared with their tools, but the ad network is passed as a
    // plain reference, which gives its tool no ownership.
    return {std::make_shared<QZ::PTT::SocialPrivacyTrackingTool>(env->social, log),
            std::make_shared<QZ::PTT::AttributionPrivacyTrackingTool>(env->attribution, apiKey, log),
            std::make_shared<QZ::PTT::EngineAnalyticsPrivacyTrackingTool>(env->analytics, log),
            std::make_shared<QZ::PTT::AdMediationPrivacyTrackingTool>(*env->adNetwork, sdkKey, env->adInitializeTimeOutSeconds, log)};
}

void AppLauncher::OnInitialized() { GetRuntime().Scenes().LoadScene(RootSceneName, Engine::LoadSceneMode::Single); }

}  // namespace Boot
