#pragma once
// Carried by the stroke template: a stroke that falls out of the stage is removed.
#include <string_view>

#include "engine/animation/NamedComponent.h"

namespace VCT::Presenter {

class LinePresenter final : public Engine::NamedComponent<LinePresenter> {
public:
    static constexpr std::string_view TypeName = "LinePresenter";
    static constexpr float DestroyBelowY = -20.0f;

    template <class F>
    void Fields(F&) {}

    void Update() override;
};

}  // namespace VCT::Presenter
