#pragma once
// An installer that lives in a scene file as a component, so that its asset references are scene
// data. A scene whose context names the installer's type ("installers": ["CoreComponentsInstaller"])
// has InstallBindings called on the first such component of the scene, after the scene's objects are
// built and their references set, before the container starts and anything is injected.
#include "engine/core/Component.h"

namespace Engine {

namespace DI { class Container; }

class MonoInstaller : public Component {
public:
    virtual void InstallBindings(DI::Container& container) = 0;
};

}  // namespace Engine
