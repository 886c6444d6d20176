/*
 * Turns the pointer's press, hold and release into StartDrawing, Drawing and FinishDrawing calls
 * on the draw-line domain. Each Update first checks that the stage accepts input, then handles a
 * new press, and otherwise passes on the hold and the release. Pointer positions are converted to
 * world points on the plane z = 0 before they are handed over.
 */
#include "gameplay/input/PlayingInputBehaviour.h"

#include "engine/core/Runtime.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/input/InputUtil.h"

namespace VCT::Domain {

PlayingInputBehaviour::PlayingInputBehaviour(std::shared_ptr<DrawLineDomain> drawLineDomain,
                                             std::shared_ptr<IChallengeStage> challengeStage, Engine::Runtime& runtime,
                                             std::shared_ptr<const Common::IUiHitTest> ui)
    : _camera(Engine::Camera::Main(runtime)),
      _drawLineDomain(std::move(drawLineDomain)),
      _challenge(std::move(challengeStage)),
      _input(runtime.GetSystem<Engine::Input>()),
      _ui(std::move(ui)) {}

std::shared_ptr<PlayingInputBehaviour> PlayingInputBehaviour::Create(Engine::DI::Container& container) {
    auto runtime = container.Resolve<Engine::Runtime>();
    return std::make_shared<PlayingInputBehaviour>(container.Resolve<DrawLineDomain>(),
                                                   container.Resolve<IChallengeStage>(), *runtime,
                                                   Common::InputUtil::UiHitTestFrom(container));
}

void PlayingInputBehaviour::Update() {
    // Playable matters on challenge stages only; while it is false even a release goes unread.
    if (_challenge->IsChallengeStage() && !_challenge->Playable()) return;
    if (!_input) return;

    if (Common::InputUtil::HasUserInputWithoutTouchingUI(*_input, *_ui)) {
        const Engine::Vector2 p = PointerWorldPoint();
        // The refused press is not remembered: later frames of the same hold still reach Drawing
        // and FinishDrawing below, without a StartDrawing from this press.
        if (HasCollision(p)) return;
        _drawLineDomain->StartDrawing({p.x, p.y, 0});
        // A press and its release can fall into one frame (a quick tap at a low frame rate); the
        // release would otherwise never be seen and the stroke would stay open.
        if (_input->GetMouseButtonUp(0)) _drawLineDomain->FinishDrawing();
        // The press frame gives the stroke its start point alone; Drawing follows from the next
        // held frame.
        return;
    }

    if (_input->GetMouseButton(0)) {
        const Engine::Vector2 w = PointerWorldPoint();
        _drawLineDomain->Drawing({w.x, w.y, 0});
    }
    if (_input->GetMouseButtonUp(0)) _drawLineDomain->FinishDrawing();
}

Engine::Vector2 PlayingInputBehaviour::PointerWorldPoint() const {
    const Engine::Camera* camera = _camera.Get();
    if (!camera || !_input) return {};
    Engine::Vector3 screen = _input->MousePosition();
    // Depth is measured from the camera, so a camera at z = -10 needs 10 to reach z = 0.
    screen.z = -camera->GetTransform().Position().z;
    return camera->ScreenToWorldPoint(screen).XY();
}

bool PlayingInputBehaviour::HasCollision(Engine::Vector2 point) const {
    // Looks straight up from the point, over StartCheckDistance.
    return _drawLineDomain->LineOfSight().Blocked(point, {0, 1}, StartCheckDistance);
}

}  // namespace VCT::Domain
