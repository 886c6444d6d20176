#pragma once
// The consent dialog: its text, then the player's answer.
#include <string_view>

#include "engine/Forward.h"

namespace QZ::QZL {

class IDialog {
public:
    virtual ~IDialog() = default;

    virtual void SetText(std::string_view messageText, std::string_view developerText) = 0;
    virtual Engine::Tasks::Task<bool> WaitConsent() = 0;
};

}  // namespace QZ::QZL
