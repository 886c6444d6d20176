/*
 * Enters the stage mechanisms' component types in the registry it is given. It keeps no state and
 * creates no components itself; a new mechanism needs its header included above and a line in the
 * function below.
 */
#include "gameplay/mechanism/RegisterMechanismComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/mechanism/BalloonPresenter.h"
#include "gameplay/mechanism/BoxPresenter.h"
#include "gameplay/mechanism/BrokenWallPresenter.h"
#include "gameplay/mechanism/FallingFloorPresenter.h"
#include "gameplay/mechanism/HummerPresenter.h"
#include "gameplay/mechanism/MovingWallPresenter.h"
#include "gameplay/mechanism/PartOfRigidBodyPresenter.h"
#include "gameplay/mechanism/PortalPresenter.h"
#include "gameplay/mechanism/SpringPresenter.h"
#include "gameplay/mechanism/WaterSurfacePresenter.h"
#include "gameplay/mechanism/WindPresenter.h"

namespace Gameplay {

// The registry is borrowed for the call. The using directive covers VCT::Presenter only, so the
// two types from InGame::Presenter are written with their namespace; a type from another namespace
// must be qualified in the same way.
void RegisterMechanismComponents(Engine::ComponentRegistry& registry) {
    using namespace VCT::Presenter;
    registry.Register<WindPresenter>();
    registry.Register<BalloonPresenter>();
    registry.Register<BoxPresenter>();
    registry.Register<InGame::Presenter::BoxWithAxisPresenter>();
    registry.Register<InGame::Presenter::PartOfRigidBodyPresenter>();
    registry.Register<BrokenWallPresenter>();
    registry.Register<FallingWallPresenter>();
    registry.Register<FallingFloorPresenter>();
    registry.Register<HummerPresenter>();
    registry.Register<MovingWallPresenter>();
    registry.Register<PortalPresenter>();
    registry.Register<SpringPresenter>();
    registry.Register<WaterSurfacePresenter>();
}

}  // namespace Gameplay
