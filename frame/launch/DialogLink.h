#pragma once
// Opens the link clicked in a text of the consent dialog (through the TextLinks beside it). The
// texts are markup from the consent server, so a link could name any address: only the developer's
// own https pages (terms of service, privacy policy) are opened; any other link is logged and ignored.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"

namespace QZ::QZL {

class DialogLink final : public Engine::Named<DialogLink> {
public:
    static constexpr std::string_view TypeName = "DialogLink";
    template <class F>
    void Fields(F&) {}

    void SetDeveloperInfo(std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> info) { _developerInfo = std::move(info); }
    // Answers whether the link was opened.
    bool OpenLink(std::string_view link);

    void Awake() override;

private:
    std::shared_ptr<const PTT::PrivacyTrackingDeveloperInfo> _developerInfo;
};

}  // namespace QZ::QZL
