#pragma once
// The kinds of counted ad events and the mediation kinds, with their stored values.

namespace QZ::Core::ConversionValue {

struct QZCVDefine {
    enum class kValueType { DispayBanner = 0, DispayRectangle = 1, DispayInterstitial = 2, DispayReward = 3, Purchase = 4 };
    enum class kMediationType { None = 0, MediationA = 1, MediationB = 2, MediationC = 3 };
};

using kValueType = QZCVDefine::kValueType;
using kMediationType = QZCVDefine::kMediationType;

// The five counts, in kind order.
struct QZCVCountData {
    int DispayBanner = 0;
    int DispayRectangle = 0;
    int DispayInterstitial = 0;
    int DispayReward = 0;
    int Purchase = 0;

    void Increment(kValueType kind) {
        switch (kind) {
            case kValueType::DispayBanner: ++DispayBanner; break;
            case kValueType::DispayRectangle: ++DispayRectangle; break;
            case kValueType::DispayInterstitial: ++DispayInterstitial; break;
            case kValueType::DispayReward: ++DispayReward; break;
            case kValueType::Purchase: ++Purchase; break;
        }
    }
};

}  // namespace QZ::Core::ConversionValue
