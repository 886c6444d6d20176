#pragma once
// A hazard of the stage; the stage is not cleared while one is still acting.

namespace VCT::Presenter {

class IEnemy {
public:
    virtual ~IEnemy() = default;

    virtual bool FinishAction() const = 0;
};

}  // namespace VCT::Presenter
