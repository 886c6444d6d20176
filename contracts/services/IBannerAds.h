#pragma once
// The banner format.

namespace Core::Service {

class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Core::Service
