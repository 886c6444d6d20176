/*
 * Opens the privacy page of the configured web host when the button on the same object is pressed.
 * The setting is read at each press, checked, built into an https address and given to the URL
 * opener.
 */
#include "frame/launch/PrivacyPolicyButtonPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/rx/Disposable.h"
#include "engine/settings/AppSettings.h"
#include "engine/ui/Button.h"

namespace Core::Util::Presenter {

std::optional<std::string> PrivacyPolicyButtonPresenter::PrivacyPolicyUrl(std::string_view webHost) {
    // The host is pasted into the address as it stands, so whatever fails the host name check
    // yields no address at all.
    if (webHost.empty() || !Engine::Http::HttpClient::IsHostName(webHost)) return std::nullopt;
    return "https://" + std::string(webHost) + "/privacy/";
}

void PrivacyPolicyButtonPresenter::Inject(Engine::DI::Container& c) {
    // Either service may be absent from the container; the press handler checks both, so injection
    // succeeds without them.
    _settings = c.TryResolve<Engine::AppSettings>();
    _urlOpener = c.TryResolve<Engine::UrlOpener>();
}

void PrivacyPolicyButtonPresenter::Awake() {
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
        button->OnClickAsObservable().Subscribe([this] { OpenPrivacyPolicy(); }).AddTo(Lifetime());
}

void PrivacyPolicyButtonPresenter::OpenPrivacyPolicy() {
    Engine::Log& log = GetRuntime().GetLog();
    // Missing settings give an empty host, which ends in the same error as a missing or malformed
    // value.
    const std::string host = _settings ? _settings->String(WebHostSettingKey) : std::string();
    const auto url = PrivacyPolicyUrl(host);
    if (!url) {
        log.Error("PrivacyPolicyButtonPresenter: the setting \"" + std::string(WebHostSettingKey) +
                  "\" is missing or not a host name; no privacy page to open");
        return;
    }
    // Tested after the address, so a bad setting is reported even where no page could be opened.
    if (!_urlOpener) {
        log.Warning("PrivacyPolicyButtonPresenter: no way to open web pages here");
        return;
    }
    _urlOpener->Open(*url);
}

}  // namespace Core::Util::Presenter
