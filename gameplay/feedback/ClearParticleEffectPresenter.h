#pragma once
// Party particles when the stage is cleared (whenever its phase trigger is entered).
#include <string_view>
#include <vector>

#include "engine/core/Named.h"
#include "engine/render/ParticleSystem.h"
#include "frame/phase/GamePhaseTriggerBase.h"

namespace VCT::Presenter {

class ClearParticleEffectPresenter final : public Engine::Named<ClearParticleEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "ClearParticleEffectPresenter";
    template <class F>
    void Fields(F& f) {
        f("_clearTrigger", _clearTrigger);
        f("_clearEffects", _clearEffects);
    }

    void Awake() override;
    void PlayEffects();

private:
    Engine::Ref<GPM::GamePhaseTriggerBase> _clearTrigger;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _clearEffects;
};

}  // namespace VCT::Presenter
