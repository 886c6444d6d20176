#include "services/conversion/QZCVCalculator.h"

#include <algorithm>
#include <cmath>

namespace QZ::Core::ConversionValue {

int QZCVCalculator::Calc(const QZCVCountData& counts) {
    // In single precision, one rounding per product and per sum, in this order: values reached on
    // earlier versions of the game depend on it (50 banners land just above 1.5, not on it).
    const float banner = static_cast<float>(counts.DispayBanner) * 0.3f;
    const float rectangle = static_cast<float>(counts.DispayRectangle) * 3.0f;
    const float interstitial = static_cast<float>(counts.DispayInterstitial) * 20.0f;
    const float reward = static_cast<float>(counts.DispayReward) * 40.0f;
    const float purchase = static_cast<float>(counts.Purchase) * 1000.0f;
    float s = banner;
    s = s + rectangle;
    s = s + interstitial;
    s = s + reward;
    s = s + purchase;
    s = s * 0.1f;
    // Halves go to the even neighbour (the default rounding mode).
    const double rounded = std::nearbyint(static_cast<double>(s));
    return rounded >= 63.0 ? 63 : static_cast<int>(rounded);
}

}  // namespace QZ::Core::ConversionValue
