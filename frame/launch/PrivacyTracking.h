#pragma once
// The contracts of the consent step: a privacy tool wraps one SDK and starts it with the player's
// choice; the consent controller switches every tool; a dialog asks the player.
#include "engine/tasks/Task.h"

#include <string>

namespace QZ::PTT {

class IPrivacyTrackingTool {
public:
    virtual ~IPrivacyTrackingTool() = default;
    // Completes once the SDK has been started with the choice.
    virtual Engine::Tasks::Task<> Init(bool isOptIn) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

}  // namespace QZ::PTT

namespace QZ::QZL {

class IPrivacyTrackingConsent {
public:
    virtual ~IPrivacyTrackingConsent() = default;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

class IDialog {
public:
    virtual ~IDialog() = default;
    virtual void SetText(const std::string& messageText, const std::string& developerText) = 0;
    virtual Engine::Tasks::Task<bool> WaitConsent() = 0;
};

class IAtt {
public:
    virtual ~IAtt() = default;
    virtual Engine::Tasks::Task<bool> ShowAtt() = 0;
};

}  // namespace QZ::QZL
