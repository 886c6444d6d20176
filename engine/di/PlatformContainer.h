#pragma once
// The engine's services as the game's containers see them (the runtime, its log, scheduler, preference
// store, resources, reachability...), held by a frame-loop system. A scene file whose context names no
// parent scene gets this container as its container's parent, so the root scene's installer binds only
// the game's own services. Tests put their stand-ins here.
#include <memory>

#include "engine/core/System.h"
#include "engine/di/Container.h"

namespace Engine {

class PlatformContainer final : public System {
public:
    PlatformContainer() : _container(std::make_shared<DI::Container>()) {}
    const std::shared_ptr<DI::Container>& Container() const { return _container; }

private:
    std::shared_ptr<DI::Container> _container;
};

// Binds a runtime-owned object without taking ownership.
template <class T>
std::shared_ptr<T> NonOwning(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace Engine
