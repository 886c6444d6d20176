#pragma once
// Vibration feedback and the vibration on/off setting.

namespace Service {

class IHaptic {
public:
    virtual ~IHaptic() = default;

    virtual void Selection() = 0;
    virtual void Error() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void ImpactLight() = 0;
    virtual void ImpactMedium() = 0;
    virtual void ImpactHeavy() = 0;
    virtual void SetHapticActive(bool isActive) = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Service
