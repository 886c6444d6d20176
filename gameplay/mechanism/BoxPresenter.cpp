/*
 * Replaces the placeholder with a bottom and two side bars under a new "Frame" object, sized from
 * the box's local scale. The bars are laid out unrotated in world space and the finished frame is
 * then turned to the placeholder's rotation. The variant with an axis builds the same frame first,
 * then moves its hinge anchor.
 */
#include "gameplay/mechanism/BoxPresenter.h"

#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/mechanism/MechanismSupport.h"
#include "gameplay/mechanism/PartOfRigidBodyPresenter.h"

namespace VCT::Presenter {

void BoxPresenter::Awake() { BuildFrame(); }

void BoxPresenter::BuildFrame() {
    _transform = &GetTransform();
    Engine::Quaternion skinRotation = _transform->Rotation();
    if (_dummySkin) {
        // Read before the placeholder is destroyed; without a placeholder the box's own rotation
        // is used.
        skinRotation = _dummySkin->GetTransform().Rotation();
        GetRuntime().Destroy(*_dummySkin);
    }
    if (!_frameBase) {
        MechanismSupport::Report(*this, "_frameBase", "is not set; the box has no frame");
        return;
    }
    const Engine::Vector3 scale = _transform->LocalScale();
    const float w = scale.x, h = scale.y;
    const Engine::Vector3 centre = _transform->Position();
    constexpr float t = BoxFrameThickness;

    Engine::GameObject& frame = GetRuntime().CreateGameObject("Frame", &GetGameObject().GetScene());
    frame.GetTransform().SetPosition(centre);
    frame.GetTransform().SetParent(_transform, true);

    struct Bar {
        Engine::Vector3 scale, offset;
    };
    // Offsets keep the outer faces on the box's edges. With w = 1, h = 2 and t = 0.05 the bottom
    // bar sits at y = -0.975 and the sides at x = ±0.475.
    const Bar bars[] = {
        {{w, t, 0.1f}, {0, -(h - t) / 2, 0}},
        {{t, h, 0.1f}, {-(w - t) / 2, 0, 0}},
        {{t, h, 0.1f}, {(w - t) / 2, 0, 0}},
    };
    auto* body = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    // Each bar is built under "Frame" at once, with its world scale and position: a collider has to be
    // below its body when it wakes to be one of the body's parts.
    const Engine::Vector3 frameScale = frame.GetTransform().LossyScale();
    // Turns a world size into a local one under the frame; a zero scale leaves the value
    // undivided.
    auto div = [](float v, float s) { return s != 0 ? v / s : v; };
    for (const Bar& bar : bars) {
        Engine::InstantiateOptions options;
        options.parent = &frame.GetTransform();
        options.position = centre + bar.offset;
        Engine::GameObject* part = Engine::Instantiate(GetRuntime(), _frameBase, options);
        if (!part) continue;
        part->GetTransform().SetLocalScale(
            {div(bar.scale.x, frameScale.x), div(bar.scale.y, frameScale.y), div(bar.scale.z, frameScale.z)});
        part->AddComponent<InGame::Presenter::PartOfRigidBodyPresenter>().SetRigidBody(body);
    }
    // Must come last: the bar offsets ignore rotation, so turning the frame afterwards swings all
    // three around the centre together.
    frame.GetTransform().SetRotation(skinRotation);
}

}  // namespace VCT::Presenter

namespace InGame::Presenter {

void BoxWithAxisPresenter::Awake() {
    BuildFrame();
    // The axis's local position is taken as the anchor unconverted, so it must be expressed in the
    // hinge object's local space.
    if (_hingeJoint && _axis) _hingeJoint->SetAnchor(_axis->LocalPosition().XY());
}

}  // namespace InGame::Presenter
