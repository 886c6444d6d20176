#pragma once
// The tracking-permission request; completes with the player's answer.
#include "engine/Forward.h"

namespace QZ::ATT {

class IAtt {
public:
    virtual ~IAtt() = default;

    virtual Engine::Tasks::Task<bool> ShowAtt() = 0;
};

}  // namespace QZ::ATT
