#pragma once
// The game scene's installer: fills the scene's own container (a child of the root's) with the
// selected skin's model, the stage domains, the screen flow of the stage kind and the services the
// screens need. Everything it binds ends with the scene.
#include <string_view>

#include "engine/core/Named.h"
#include "engine/data/MonoInstaller.h"

namespace VCT::Installer {

class VellumcrestInstaller final : public Engine::Named<VellumcrestInstaller, Engine::MonoInstaller> {
public:
    static constexpr std::string_view TypeName = "VellumcrestInstaller";
    template <class F>
    void Fields(F&) {}

    void InstallBindings(Engine::DI::Container& container) override;
};

}  // namespace VCT::Installer
