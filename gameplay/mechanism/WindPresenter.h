#pragma once
// A wind area: the world bounds of its marker's renderer, blowing toward the marker's left side.
// The marker is shown only in screenshot mode.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IWind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"

namespace VCT::Presenter {

class WindPresenter final : public Engine::Named<WindPresenter> {
public:
    static constexpr std::string_view TypeName = "WindPresenter";

    template <class F>
    void Fields(F& f) {
        f("_windArea", _windArea);
    }

    void Inject(Engine::DI::Container& container) override;

private:
    void Awake() override;

    Engine::Ref<Engine::GameObject> _windArea;
    std::shared_ptr<Domain::IWind> _wind;
};

}  // namespace VCT::Presenter
