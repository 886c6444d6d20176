#pragma once
// A towel whose bones follow control points: each bone takes its point's position and turns about
// its own x axis against the point's roll.
#include <string_view>
#include <vector>

#include "engine/core/Named.h"

namespace VCT::Presenter {

class TowelPresenter final : public Engine::Named<TowelPresenter> {
public:
    static constexpr std::string_view TypeName = "TowelPresenter";
    template <class F>
    void Fields(F& f) {
        f("_controlPoints", _controlPoints);
        f("_bonePoints", _bonePoints);
    }

    void Awake() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::Transform>> _controlPoints;
    std::vector<Engine::Ref<Engine::Transform>> _bonePoints;
};

}  // namespace VCT::Presenter
