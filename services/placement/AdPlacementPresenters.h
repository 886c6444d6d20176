#pragma once
// Where the banner and the medium rectangle stand during a game scene: the banner all the time but on
// the result screen, where the rectangle takes its place; and the mediation debugger, opened once per
// process by a scene that enables it.
#include <memory>
#include <string_view>

#include "contracts/Contracts.h"
#include "engine/core/Named.h"

namespace VCT::Presenter {

class BannerAdsPresenter final : public Engine::Named<BannerAdsPresenter> {
public:
    static constexpr std::string_view TypeName = "BannerAdsPresenter";
    template <class F>
    void Fields(F&) {}
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void UpdateBannerVisible(Definition::VellumcrestGamePhase phase);

private:
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    bool _displayingBanner = true;
};

class RectangleAdsPresenter final : public Engine::Named<RectangleAdsPresenter> {
public:
    static constexpr std::string_view TypeName = "RectangleAdsPresenter";
    template <class F>
    void Fields(F&) {}
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void Show();
    void Hide();
    // For tests: the flag is shared by every instance for the whole process.
    static void ResetForTests() { _displayingAds = false; }

private:
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    static inline bool _displayingAds = false;
};

}  // namespace VCT::Presenter

namespace InGame::Presenter {

class MediationDebuggerLauncher final : public Engine::Named<MediationDebuggerLauncher> {
public:
    static constexpr std::string_view TypeName = "MediationDebuggerLauncher";
    template <class F>
    void Fields(F& f) {
        f("_enabled", _enabled);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

private:
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    bool _enabled = false;
    static inline bool _debuggerShown = false;
};

}  // namespace InGame::Presenter
