#pragma once
// Vibration while playing: a short tick for every point a stroke takes, a long one at the clear.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"

namespace GPM {
class IGamePhasePresenter;
}
namespace Service {
class IHaptic;
}
namespace VCT::Domain {
class IDrawLine;
}

namespace VCT::Presenter {

class HapTicPresenter final : public Engine::Named<HapTicPresenter> {
public:
    static constexpr std::string_view TypeName = "HapTicPresenter";
    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

    // 16 ms.
    void OnDraw();
    // 200 ms.
    void OnClear();

private:
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    std::shared_ptr<Service::IHaptic> _haptic;
    std::shared_ptr<VCT::Domain::IDrawLine> _line;
};

}  // namespace VCT::Presenter
