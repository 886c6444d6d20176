#pragma once
// The developer's consent settings, a data asset edited with the project
// ("Settings/PrivacyTrackingDeveloperInfo.json"): the name shown in the consent dialog, the consent
// server's host and the two pages the dialog links to.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace QZ::PTT {

class PrivacyTrackingDeveloperInfo {
public:
    static constexpr std::string_view TypeName = "PrivacyTrackingDeveloperInfo";
    static constexpr std::string_view ResourcePath = "Settings/PrivacyTrackingDeveloperInfo";
    static constexpr std::string_view NameSpecifier = "%D_NAME%";
    static constexpr std::string_view PrivacyPolicyUrlSpecifier = "%P_LINK%";
    static constexpr std::string_view TermsOfServiceUrlSpecifier = "%T_LINK%";
    static constexpr std::string_view DeveloperLinksFormat =
        "<line-height=110%><b>%D_NAME%</b><size=80%>\n"
        "<link=%T_LINK%><#0000FF><u>Terms of Service</u></link>\n"
        "<link=%P_LINK%><#0000FF><u>Privacy Policy</u></link><#000>";

    PrivacyTrackingDeveloperInfo() = default;
    PrivacyTrackingDeveloperInfo(std::string name, std::string domain, std::string privacyPolicyUrl, std::string termsOfServiceUrl)
        : _name(std::move(name)), _domain(std::move(domain)), _privacyPolicyUrl(std::move(privacyPolicyUrl)),
          _termsOfServiceUrl(std::move(termsOfServiceUrl)) {}

    template <class F>
    void Fields(F& f) {
        f("_name", _name);
        f("_domain", _domain);
        f("_privacyPolicyUrl", _privacyPolicyUrl);
        f("_termsOfServiceUrl", _termsOfServiceUrl);
    }
    // Refuses a host that is not a plain host name with an optional port.
    bool Validate(const std::string& path, Engine::Log& log) const;

    const std::string& Name() const { return _name; }
    const std::string& Domain() const { return _domain; }
    const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
    const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

    // https://<domain>/apps/tracking/?nocache=<the millisecond of the local time>. A loopback host
    // (a test's server) is spoken to in plain http; every other host only over verified https.
    std::string TrackingUrl() const;
    std::string TrackingUrl(int millisecond) const;
    std::string DebugTrackingUrl() const { return TrackingUrl() + "&debug_area=FR"; }
    std::string ApplyDeveloperInfoToDialogFormatText(std::string_view format) const;
    std::string GetDeveloperLinksText() const { return ApplyDeveloperInfoToDialogFormatText(DeveloperLinksFormat); }
    // Whether a link in the consent dialog may be opened: an https address of one of the two pages.
    bool IsDeveloperLink(std::string_view url) const;

    // A name under a top-level domain reserved never to resolve (".example", ".invalid", ".test"):
    // the placeholder of a project without a consent server, which is then not asked at all.
    static bool IsReservedHost(std::string_view host);
    // The same settings with another consent server (the --consent-host option).
    PrivacyTrackingDeveloperInfo WithDomain(std::string domain) const {
        PrivacyTrackingDeveloperInfo copy = *this;
        copy._domain = std::move(domain);
        return copy;
    }
    static void RegisterLoader(Engine::Resources& resources);

private:
    std::string _name;
    std::string _domain;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
};

}  // namespace QZ::PTT
