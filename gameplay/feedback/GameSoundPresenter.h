/*
 * Declares the component that listens to the game phase and plays the matching sound through the
 * sound service.
 */
#pragma once
// The clear and miss sounds of a game scene.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"

namespace Core::Service {
class ISound;
}
namespace GPM {
class IGamePhasePresenter;
}

namespace VCT::Presenter {

class GameSoundPresenter final : public Engine::Named<GameSoundPresenter> {
public:
    static constexpr std::string_view TypeName = "GameSoundPresenter";
    // No fields are exposed to the template; both dependencies come from the container.
    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

    void PlayClearSound();
    void PlayMissSound();

private:
    std::shared_ptr<Core::Service::ISound> _sound;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
};

}  // namespace VCT::Presenter
