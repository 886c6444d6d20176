#pragma once
// The installer of "Root": binds every application-wide service into the root container and makes
// the start-up calls that belong to the root (frame rate, first analytics events, resolution). Its
// asset references are scene data.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"
#include "engine/data/MonoInstaller.h"
#include "frame/scene/GameSceneHolder.h"
#include "progression/wardrobe/SkinHolder.h"

namespace Core::Installer {

class CoreComponentsInstaller final : public Engine::Named<CoreComponentsInstaller, Engine::MonoInstaller> {
public:
    static constexpr std::string_view TypeName = "CoreComponentsInstaller";
    static constexpr std::string_view PlayerPrefsUniqueKey = "Vellumcrest";
    static constexpr int TargetFrameRate = 60;
    static constexpr float ResolutionScale = 0.9f;

    template <class F>
    void Fields(F& f) {
        f("_gameSceneHolder", _gameSceneHolder);
        f("_normalSkins", _normalSkins);
        f("_specialSkins", _specialSkins);
    }

    void InstallBindings(Engine::DI::Container& container) override;

private:
    std::shared_ptr<GSM::GameSceneHolder> _gameSceneHolder;
    std::shared_ptr<Core::Domain::SkinHolder> _normalSkins;
    std::shared_ptr<Core::Domain::SkinHolder> _specialSkins;
};

}  // namespace Core::Installer
