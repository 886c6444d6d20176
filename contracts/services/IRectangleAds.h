#pragma once
// The medium-rectangle format.

namespace Core::Service {

class IRectangleAds {
public:
    virtual ~IRectangleAds() = default;

    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Core::Service
