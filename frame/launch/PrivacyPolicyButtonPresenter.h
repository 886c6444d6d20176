#pragma once
// Opens the privacy-policy page, https://{web host}/privacy/, in the system's browser at each press
// of the button on its own object. The host is the account setting "WebHost".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Named.h"

namespace Engine {
class AppSettings;
class UrlOpener;
}  // namespace Engine

namespace Core::Util::Presenter {

class PrivacyPolicyButtonPresenter final : public Engine::Named<PrivacyPolicyButtonPresenter> {
public:
    static constexpr std::string_view TypeName = "PrivacyPolicyButtonPresenter";
    static constexpr std::string_view WebHostSettingKey = "WebHost";
    template <class F>
    void Fields(F&) {}

    // The page on a host; nothing for a value that is not a plain host name (an optional ":port").
    static std::optional<std::string> PrivacyPolicyUrl(std::string_view webHost);

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void OpenPrivacyPolicy();

private:
    std::shared_ptr<Engine::AppSettings> _settings;
    std::shared_ptr<Engine::UrlOpener> _urlOpener;
};

}  // namespace Core::Util::Presenter
