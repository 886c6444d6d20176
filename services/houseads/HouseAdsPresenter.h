#pragma once
// The house-ad panel of the title: shows the ad the house-ad state picks (the app's name, its video
// and a button to its store page) once the video is ready, and goes for good when the state hides it.
// Scenes of a chosen stage (challenge, VIP, developer) have no house ad.
#include <memory>
#include <optional>
#include <string_view>

#include "contracts/Contracts.h"
#include "engine/core/Named.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "frame/fade/CanvasFadePresenter.h"

namespace Engine {
class Resources;
class UrlOpener;
}  // namespace Engine

namespace InGame::Presenter {

class HouseAdsPresenter final : public Engine::Named<HouseAdsPresenter> {
public:
    static constexpr std::string_view TypeName = "HouseAdsPresenter";
    template <class F>
    void Fields(F& f) {
        f("_fadePresenter", _fadePresenter);
        f("_videoPlayer", _videoPlayer);
        f("_appNameText", _appNameText);
        f("_jumpToStoreButton", _jumpToStoreButton);
    }
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

    void ShowHouseAds(const ::Service::HouseAdsPayload& payload);
    void HideHouseAds();
    void OnCompletePrepareAds(Engine::VideoPlayer& vp);
    void JumpToStore();

private:
    std::shared_ptr<::Service::IHouseAdsState> _houseAdsState;
    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<Engine::UrlOpener> _urlOpener;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::Text> _appNameText;
    Engine::Ref<Engine::Button> _jumpToStoreButton;
    std::optional<::Service::HouseAdsPayload> _displayingAdsPayload;
    Engine::Rx::Disposable _prepareCompletedHandler;
};

}  // namespace InGame::Presenter
