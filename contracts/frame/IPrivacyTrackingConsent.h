#pragma once
// Opts every tracking SDK in or out at once.

namespace QZ::QZL {

class IPrivacyTrackingConsent {
public:
    virtual ~IPrivacyTrackingConsent() = default;

    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

}  // namespace QZ::QZL
