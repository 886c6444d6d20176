#pragma once
// One tracking SDK under the player's privacy consent.
#include "engine/Forward.h"

namespace QZ::PTT {

class IPrivacyTrackingTool {
public:
    virtual ~IPrivacyTrackingTool() = default;

    virtual Engine::Tasks::Task<void> Init(bool isOptIn) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

}  // namespace QZ::PTT
