/*
 * A phase trigger whose target is a field holding a game-specific phase. The base class compares
 * plain integers, so the enumeration is converted only when the base asks for its target.
 */
#pragma once
#include <string_view>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Named.h"
#include "frame/phase/GamePhaseTriggerBase.h"

namespace VCT::Presenter {

class VellumcrestGamePhaseTrigger final : public Engine::Named<VellumcrestGamePhaseTrigger, GPM::GamePhaseTriggerBase> {
public:
    static constexpr std::string_view TypeName = "VellumcrestGamePhaseTrigger";
    template <class F>
    void Fields(F& f) {
        // The delays live in the base class, which has no Fields of its own, so they are listed
        // here too.
        f("_targetPhase", _targetPhase);
        f("_enterDelay", _enterDelay);
        f("_exitDelay", _exitDelay);
    }
    void SetTargetPhase(VCT::Definition::VellumcrestGamePhase phase) { _targetPhase = phase; }

protected:
    int GetTargetPhase() const override { return static_cast<int>(_targetPhase); }

private:
    VCT::Definition::VellumcrestGamePhase _targetPhase = VCT::Definition::VellumcrestGamePhase::WaitStart;
};

}  // namespace VCT::Presenter
