#pragma once
// One entry of the VIP stage menu.

namespace Vip::ValueObject {

struct VipStagePayload {
    int Index = 0;  // the VIP stage number, 1 to 300
    bool Cleared = false;
    bool operator==(const VipStagePayload&) const = default;
};

}  // namespace Vip::ValueObject
