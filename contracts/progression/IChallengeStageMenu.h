/*
 * Gives the menu its stages as shared items that each have their own PlayStage, so it needs no
 * play method.
 */
#pragma once
// The challenge menu.
#include <memory>
#include <vector>

#include "contracts/progression/IChallengeStageMenuItem.h"

namespace VCT::Domain {

class IChallengeStageMenu {
public:
    virtual ~IChallengeStageMenu() = default;

    virtual std::vector<std::shared_ptr<IChallengeStageMenuItem>> Items() const = 0;
    virtual void BackToTitle() = 0;
};

}  // namespace VCT::Domain
