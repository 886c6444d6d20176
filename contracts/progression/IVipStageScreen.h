/*
 * Its entries are plain values rather than objects with behaviour, so a stage is started here,
 * through PlayVipStage with its number.
 */
#pragma once
// The VIP stage menu.
#include <vector>

#include "contracts/progression/VipStagePayload.h"

namespace Vip::Domain {

class IVipStageScreen {
public:
    virtual ~IVipStageScreen() = default;

    virtual void BackToTitle() = 0;
    virtual void PlayVipStage(int stageIndex) = 0;
    virtual std::vector<ValueObject::VipStagePayload> Stages() const = 0;
};

}  // namespace Vip::Domain
