#pragma once
// Components of "Root" that keep their object across scene loads.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Named.h"
#include "engine/core/Runtime.h"

namespace Core::Service {

class DontDestroier final : public Engine::Named<DontDestroier> {
public:
    static constexpr std::string_view TypeName = "DontDestroier";
    template <class F>
    void Fields(F&) {}
    void Awake() override { GetRuntime().DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace Core::Service

namespace Core::Presenter {

class DontDestroyOnLoadPresenter final : public Engine::Named<DontDestroyOnLoadPresenter> {
public:
    static constexpr std::string_view TypeName = "DontDestroyOnLoadPresenter";
    template <class F>
    void Fields(F&) {}
    void Awake() override { GetRuntime().DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace Core::Presenter

namespace InGame::Presenter {

// Kept across scene loads; its set-up has nothing to do on this platform.
class CloudServicesInitializer final : public Engine::Named<CloudServicesInitializer> {
public:
    static constexpr std::string_view TypeName = "CloudServicesInitializer";
    template <class F>
    void Fields(F&) {}
    void Awake() override { GetRuntime().DontDestroyOnLoad(GetGameObject()); }
    void SetupAsync() {}
};

}  // namespace InGame::Presenter
