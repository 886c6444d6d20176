#pragma once
// The conversion value, 0 to 63, from the five counts.
#include "services/conversion/QZCVDefine.h"

namespace QZ::Core::ConversionValue {

class QZCVCalculator {
public:
    QZCVCalculator() = delete;
    static int Calc(const QZCVCountData& counts);
};

}  // namespace QZ::Core::ConversionValue
