#pragma once
// One in-house ad, a data asset loaded from the resource folders and read-only afterwards.
#include <string>
#include <string_view>
#include <utility>

namespace Service {

class HouseAdsPayload {
public:
    static constexpr std::string_view TypeName = "HouseAdsPayload";

    HouseAdsPayload() = default;
    HouseAdsPayload(std::string appName, std::string storeUrl, std::string videoClip)
        : _appName(std::move(appName)), _storeUrl(std::move(storeUrl)), _videoClip(std::move(videoClip)) {}

    // The asset loader fills the fields by these names.
    template <class F>
    void Fields(F& f) {
        f("_appName", _appName);
        f("_storeUrl", _storeUrl);
        f("_videoClip", _videoClip);
    }

    // The advertised app's name, shown as text.
    const std::string& AppName() const { return _appName; }
    // The store page to open.
    const std::string& StoreUrl() const { return _storeUrl; }
    // Resource path of the clip to play.
    const std::string& VideoClip() const { return _videoClip; }

private:
    std::string _appName;
    std::string _storeUrl;
    std::string _videoClip;
};

}  // namespace Service
