#pragma once
// The input while playing: a press that does not land on a widget or on a body starts a stroke,
// holding the pointer draws it, releasing finishes it.
#include <memory>

#include "contracts/gameplay/IInputBehaviour.h"
#include "contracts/progression/IChallengeStage.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/input/IUiHitTest.h"

namespace Engine {
class Runtime;
}

namespace VCT::Domain {

class DrawLineDomain;

class PlayingInputBehaviour final : public IInputBehaviour {
public:
    // How far above the pressed point the start check looks: a stroke cannot begin on a body or
    // just below one.
    static constexpr float StartCheckDistance = 0.01f;

    // The camera is the scene's main camera at this moment.
    PlayingInputBehaviour(std::shared_ptr<DrawLineDomain> drawLineDomain, std::shared_ptr<IChallengeStage> challengeStage,
                          Engine::Runtime& runtime, std::shared_ptr<const Common::IUiHitTest> ui);
    // Takes its collaborators from the game scene's container (which must bind Engine::Runtime).
    static std::shared_ptr<PlayingInputBehaviour> Create(Engine::DI::Container& container);

    void Update() override;

    // The pointer in the drawing plane: its screen point at the depth of the plane z = 0, through the
    // camera; (0, 0) without a camera.
    Engine::Vector2 PointerWorldPoint() const;

private:
    bool HasCollision(Engine::Vector2 point) const;

    Engine::Ref<Engine::Camera> _camera;
    std::shared_ptr<DrawLineDomain> _drawLineDomain;
    std::shared_ptr<IChallengeStage> _challenge;
    const Engine::Input* _input;
    std::shared_ptr<const Common::IUiHitTest> _ui;
};

}  // namespace VCT::Domain
