#pragma once
// The hazards' stage world with the mechanisms added: the real wind service, a stroke double that a
// test presses and releases, the cosmetic 3D physics and every mechanism and scenery component.
#include <memory>

#include "../emitter/HazardTestSupport.h"
#include "../player/GameplayDoubles.h"
#include "engine/physics/Physics3D.h"
#include "gameplay/mechanism/RegisterMechanismComponents.h"
#include "gameplay/mechanism/WindDomain.h"
#include "gameplay/scenery/RegisterSceneryComponents.h"
#include "gameplay/feedback/RotatePresenter.h"

namespace MechanismTest {

class MechanismFixture : public HazardTest::HazardFixture {
protected:
    MechanismFixture() : physics3d(rt.AddSystem(std::make_unique<Engine::Physics3D>(rt))) {
        Gameplay::RegisterMechanismComponents(registry);
        Gameplay::RegisterSceneryComponents(registry);
        registry.Register<VCT::Presenter::RotatePresenter>();
        container->Bind<Engine::Rx::CompositeDisposable>().FromInstance(disposable);
        container->Bind<Engine::Runtime>().FromInstance(std::shared_ptr<Engine::Runtime>(std::shared_ptr<void>(), &rt));
        container->Bind<VCT::Domain::IDrawLine>().FromInstance(drawLine);
        container->Bind<VCT::Domain::IWind, VCT::Presenter::WindDomain>().To<VCT::Presenter::WindDomain>().AsCached();
    }
    ~MechanismFixture() override { disposable->Dispose(); }

    VCT::Presenter::WindDomain& Wind() { return *container->Resolve<VCT::Presenter::WindDomain>(); }

    Engine::Physics3D& physics3d;
    std::shared_ptr<Engine::Rx::CompositeDisposable> disposable = std::make_shared<Engine::Rx::CompositeDisposable>();
    std::shared_ptr<GameplayTesting::FakeDrawLine> drawLine = std::make_shared<GameplayTesting::FakeDrawLine>();
};

}  // namespace MechanismTest
