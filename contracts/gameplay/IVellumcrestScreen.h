#pragma once
// The flow of a game scene's screens.

namespace VCT::Domain {

class IVellumcrestScreen {
public:
    virtual ~IVellumcrestScreen() = default;

    virtual void Retry() = 0;
    virtual void NextStage() = 0;
    virtual void GameClear() = 0;
    virtual void GoToTitle() = 0;
    virtual void ShowCoinRewardAds() = 0;
    virtual void ShowSpecialCoinRewardAds() = 0;
    virtual void ShowGetRandomNormalSkinRewardAds() = 0;
    virtual void ShowSkinList() = 0;
};

}  // namespace VCT::Domain
