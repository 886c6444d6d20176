/*
 * Turns the developer's settings into what the consent step uses: the request address, the dialog
 * texts with their placeholders filled in, and the checks on hosts and links. The methods only
 * read the settings, so they can be called in any order.
 */
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"

#include <cctype>
#include <chrono>

#include "engine/data/DataAsset.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/UrlOpener.h"

namespace QZ::PTT {

namespace {

// Builds the result in one pass and never rescans inserted text, so a replacement that contains
// the placeholder cannot loop. In "Hi %D_NAME%!" the match is at 3, the search resumes at 3 + 8 =
// 11, and the "!" is appended last.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, start)) {
        out.append(text, start, at - start).append(with);
        start = at + what.size();
    }
    out.append(text, start);
    text = std::move(out);
}

}  // namespace

// Port, letter case and trailing dots are ignored: "Dev.TEST.:8080" is reserved, and so is a bare
// "test", but "mytest" is not.
bool PrivacyTrackingDeveloperInfo::IsReservedHost(std::string_view host) {
    std::string name(host.substr(0, host.find(':')));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!name.empty() && name.back() == '.') name.pop_back();
    for (std::string_view tld : {".example", ".invalid", ".test"})
        if (name.ends_with(tld) || name == tld.substr(1)) return true;
    return false;
}

bool PrivacyTrackingDeveloperInfo::Validate(const std::string& path, Engine::Log& log) const {
    if (Engine::Http::HttpClient::IsHostName(_domain)) return true;
    log.Error(path + ": \"_domain\" is not a host name");
    return false;
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrl() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Local time differs from UTC by whole minutes, so the millisecond is the same.
    const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    return TrackingUrl(ms);
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrl(int millisecond) const {
    const std::string_view name = std::string_view(_domain).substr(0, _domain.find(':'));
    const char* scheme = Engine::Http::HttpClient::IsLoopbackHost(name) ? "http://" : "https://";
    return scheme + _domain + "/apps/tracking/?nocache=" + std::to_string(millisecond);
}

std::string PrivacyTrackingDeveloperInfo::ApplyDeveloperInfoToDialogFormatText(std::string_view format) const {
    std::string text(format);
    ReplaceAll(text, NameSpecifier, _name);
    ReplaceAll(text, PrivacyPolicyUrlSpecifier, _privacyPolicyUrl);
    ReplaceAll(text, TermsOfServiceUrlSpecifier, _termsOfServiceUrl);
    return text;
}

bool PrivacyTrackingDeveloperInfo::IsDeveloperLink(std::string_view url) const {
    // The match is exact, so a link that differs by a trailing slash is refused.
    return Engine::UrlOpener::IsOpenable(url) && (url == _privacyPolicyUrl || url == _termsOfServiceUrl);
}

void PrivacyTrackingDeveloperInfo::RegisterLoader(Engine::Resources& resources) {
    Engine::RegisterDataAssetLoader<PrivacyTrackingDeveloperInfo>(resources, "_domain");
}

}  // namespace QZ::PTT
