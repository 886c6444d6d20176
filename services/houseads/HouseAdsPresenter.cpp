/*
 * Drives the house-ad panel from two streams of the ad state. An ad to display is stored and its
 * clip handed to the video player, whose completed preparation fades the panel in and starts
 * playback. The hide signal destroys the game object. The stored payload is what the store button
 * later reads.
 */
#include "services/houseads/HouseAdsPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/UrlOpener.h"
#include "engine/video/VideoClip.h"
#include "frame/state/GameSettings.h"

namespace InGame::Presenter {

void HouseAdsPresenter::Inject(Engine::DI::Container& c) {
    _houseAdsState = c.Resolve<::Service::IHouseAdsState>();
    _resources = c.Resolve<Engine::Resources>();
    // May come back null; the panel works without it, and JumpToStore then logs a warning.
    _urlOpener = c.TryResolve<Engine::UrlOpener>();
}

void HouseAdsPresenter::Awake() {
    // Leaves before the subscriptions are made, so no ad reaches the panel on these stages.
    if (Core::GameSettings::StageIndex != 0) {
        GetGameObject().SetActive(false);
        return;
    }
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0, 0);
    // In place before the display stream is subscribed, so a preparation started by the first ad
    // can't finish unheard. The handler is kept outside Lifetime() so that HideHouseAds can end it
    // on its own.
    if (auto* player = _videoPlayer.Get())
        _prepareCompletedHandler =
            player->PrepareCompleted().Subscribe([this](Engine::VideoPlayer* vp) { OnCompletePrepareAds(*vp); });
    _houseAdsState->ObservableDisplayAds()
        .Subscribe([this](const ::Service::HouseAdsPayload& payload) { ShowHouseAds(payload); })
        .AddTo(Lifetime());
    _houseAdsState->ObservableHideAds().Subscribe([this] { HideHouseAds(); }).AddTo(Lifetime());
    if (auto* button = _jumpToStoreButton.Get())
        button->OnClickAsObservable().Subscribe([this] { JumpToStore(); }).AddTo(Lifetime());
}

void HouseAdsPresenter::ShowHouseAds(const ::Service::HouseAdsPayload& payload) {
    // Stored ahead of the player check, so the store button has its payload even when no video
    // player is set.
    _displayingAdsPayload = payload;
    if (auto* text = _appNameText.Get()) text->SetText(payload.AppName());
    auto* player = _videoPlayer.Get();
    if (!player) return;
    // A clip that cannot be loaded leaves the panel hidden: the player never completes a preparation.
    player->SetClip(_resources->Load<Engine::VideoClip>(payload.VideoClip()));
    player->Prepare();
}

void HouseAdsPresenter::OnCompletePrepareAds(Engine::VideoPlayer& vp) {
    if (auto* fade = _fadePresenter.Get()) fade->FadeIn(0, 0);
    vp.Play();
}

void HouseAdsPresenter::HideHouseAds() {
    // Ends the handler first, so a preparation that completes late can't start a panel that is
    // going away.
    _prepareCompletedHandler.Dispose();
    GetRuntime().Destroy(GetGameObject());
}

void HouseAdsPresenter::JumpToStore() {
    if (!_displayingAdsPayload) return;  // the button takes input only once an ad is shown
    if (!_urlOpener) {
        GetRuntime().GetLog().Warning("HouseAdsPresenter: no way to open web pages here");
        return;
    }
    // The opener refuses anything but a plain https address, with a line of its own.
    _urlOpener->Open(_displayingAdsPayload->StoreUrl());
}

}  // namespace InGame::Presenter
