#pragma once
// An open box (no lid): three bars of `_frameBase` built around the box's scale when the stage is
// created, all colliders of the box's own body. The placeholder look is dropped.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/HingeJoint2D.h"

namespace VCT::Presenter {

class BoxPresenter : public Engine::Named<BoxPresenter> {
public:
    static constexpr std::string_view TypeName = "BoxPresenter";
    static constexpr float BoxFrameThickness = 0.05f;

    template <class F>
    void Fields(F& f) {
        f("_dummySkin", _dummySkin);
        f("_frameBase", _frameBase);
    }

protected:
    void Awake() override;
    void BuildFrame();

    Engine::Ref<Engine::GameObject> _dummySkin;
    Engine::TemplateRef _frameBase;
    Engine::Transform* _transform = nullptr;
};

}  // namespace VCT::Presenter

namespace InGame::Presenter {

// The box hung on an axis: the hinge's anchor is put on the axis.
class BoxWithAxisPresenter final : public Engine::Named<BoxWithAxisPresenter, VCT::Presenter::BoxPresenter> {
public:
    static constexpr std::string_view TypeName = "BoxWithAxisPresenter";

    template <class F>
    void Fields(F& f) {
        BoxPresenter::Fields(f);
        f("_axis", _axis);
        f("_hingeJoint", _hingeJoint);
    }

private:
    void Awake() override;

    Engine::Ref<Engine::Transform> _axis;
    Engine::Ref<Engine::HingeJoint2D> _hingeJoint;
};

}  // namespace InGame::Presenter
