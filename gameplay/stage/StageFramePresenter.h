#pragma once
// The authoring frame of a stage template: removes its own object when the stage is created, so it
// is never shown in play.
#include <string_view>

#include "engine/animation/NamedComponent.h"

namespace VCT::Presenter {

class StageFramePresenter final : public Engine::NamedComponent<StageFramePresenter> {
public:
    static constexpr std::string_view TypeName = "StageFramePresenter";

    template <class F>
    void Fields(F&) {}
    void Awake() override;
};

}  // namespace VCT::Presenter
