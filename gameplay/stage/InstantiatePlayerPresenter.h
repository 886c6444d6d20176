#pragma once
// Where the character stands in a stage template: when the stage is created it instantiates the
// character's base through the scene's container beside itself, at its own world position, and
// removes its own object.
#include <string_view>

#include "engine/animation/NamedComponent.h"
#include "engine/core/Lifetime.h"
#include "engine/data/TemplateRef.h"
#include "engine/di/Container.h"

namespace VCT::Presenter {

class InstantiatePlayerPresenter final : public Engine::NamedComponent<InstantiatePlayerPresenter> {
public:
    static constexpr std::string_view TypeName = "InstantiatePlayerPresenter";

    template <class F>
    void Fields(F& f) {
        f("_playerBase", _playerBase);
    }
    void Inject(Engine::DI::Container& container) override { _diContainer = &container; }
    void Awake() override;

    // The character's base made here; null before creation or when `_playerBase` is not set.
    Engine::GameObject* Player() const { return _player.Get(); }

private:
    Engine::DI::Container* _diContainer = nullptr;
    Engine::TemplateRef _playerBase;
    Engine::Ref<Engine::GameObject> _player;
};

}  // namespace VCT::Presenter
