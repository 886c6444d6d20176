// The consent server's reply: read as the consent object, and its message, with the developer's
// placeholders filled in, parsed as the dialog's markup; no link in it may pass the dialog's check
// unless it is one of the developer's own pages.
#include <cstdlib>

#include "engine/ui/RichText.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QZ::PTT::PrivacyTrackingDeveloperInfo info("Vellumcrest Games", "consent.vellumcrest.example",
                                                            "https://vellumcrest.example/privacy/",
                                                            "https://vellumcrest.example/terms/");
    const std::string_view body = Fuzz::Text(data, size);
    const auto reply = QZ::QZL::PrivacyTrackingConsent::ParseTrackingResponse(body);
    // The message as markup, whether or not the body was a consent object.
    const std::string message = info.ApplyDeveloperInfoToDialogFormatText(reply ? reply->message : std::string(body));
    const Engine::RichText text = Engine::ParseRichText(message);
    for (const std::string& link : text.links)
        if (info.IsDeveloperLink(link) && link != info.PrivacyPolicyUrl() && link != info.TermsOfServiceUrl()) std::abort();
    if (reply) (void)reply->HasMessage();
    return 0;
}
