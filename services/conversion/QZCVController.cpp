/*
 * Counts ad events and purchases, and reports the value computed from them when it changes. The
 * counts live twice, in the preference store and in _mCountData; the constructor copies the first
 * into the second, and IncrementValueCount raises both. SetupMediation wires ad events to that
 * method; purchases are not among them, so they have to be counted by a direct call.
 */
#include "services/conversion/QZCVController.h"

#include <stdexcept>
#include <utility>

#include "services/analytics/AttributionEventSender.h"
#include "services/conversion/QZCVCalculator.h"
#include "services/conversion/QZCVCounter.h"
#include "services/conversion/QZDebug.h"

namespace QZ::Core::ConversionValue {

QZCVController::QZCVController(std::shared_ptr<Engine::PlayerPrefs> prefs,
                               std::shared_ptr<Engine::AttributionSdk> attribution,
                               std::shared_ptr<Engine::AppSettings> settings,
                               std::shared_ptr<Engine::AdNetwork> adNetwork)
    : _prefs(std::move(prefs)),
      _attribution(std::move(attribution)),
      _adNetwork(std::move(adNetwork)),
      _attributionApiKey(settings->String(::Core::AttributionEventSender::AttributionApiKeySetting)) {
    _mCountData.DispayBanner = QZCVCounter::GetValueCount(*_prefs, kValueType::DispayBanner);
    _mCountData.DispayRectangle = QZCVCounter::GetValueCount(*_prefs, kValueType::DispayRectangle);
    _mCountData.DispayInterstitial = QZCVCounter::GetValueCount(*_prefs, kValueType::DispayInterstitial);
    _mCountData.DispayReward = QZCVCounter::GetValueCount(*_prefs, kValueType::DispayReward);
    _mCountData.Purchase = QZCVCounter::GetValueCount(*_prefs, kValueType::Purchase);
}

void QZCVController::SetupMediation(kMediationType mediation) {
    using Engine::AdEventKind;
    using Engine::AdFormat;
    switch (mediation) {
        case kMediationType::MediationA:
            QZDebug::Log("各広告タイプのEventHandlerにデリゲート登録して、それぞれ取得してください");
            return;
        case kMediationType::MediationB: {
            // Builds the handler for one kind; the kind is captured by value, since the handler
            // outlives this call.
            auto count = [this](kValueType kind) { return [this, kind](const Engine::AdEvent&) { IncrementValueCount(kind); }; };
            _adNetwork->On(AdFormat::Banner, AdEventKind::Loaded).Subscribe(count(kValueType::DispayBanner)).AddTo(_subscriptions);
            _adNetwork->On(AdFormat::MRec, AdEventKind::Loaded).Subscribe(count(kValueType::DispayRectangle)).AddTo(_subscriptions);
            _adNetwork->On(AdFormat::Interstitial, AdEventKind::Displayed)
                .Subscribe(count(kValueType::DispayInterstitial))
                .AddTo(_subscriptions);
            _adNetwork->On(AdFormat::Rewarded, AdEventKind::Displayed).Subscribe(count(kValueType::DispayReward)).AddTo(_subscriptions);
            return;
        }
        case kMediationType::MediationC:
            QZDebug::LogWarning(
                "MediationCのレクタンルを利用している場合は、バナーとレクタングルの判定ができないので、SetupMediationは利用せず独自でイベント設定してください");
            throw std::logic_error("SetupMediation: MediationC is not implemented");
        case kMediationType::None: return;
    }
}

// The value is computed on either side of the increment, so a count that does not move it is
// stored but not sent. From zero, a first rectangle gives 0.3, rounded to 0, and sends nothing; a
// second gives 0.6, rounded to 1, and sends 1. Once the value is at its cap of 63, counts still
// grow but nothing more is sent.
void QZCVController::IncrementValueCount(kValueType kind) {
    const int before = QZCVCalculator::Calc(_mCountData);
    QZCVCounter::IncrementValueCount(*_prefs, kind);
    _mCountData.Increment(kind);
    const int after = QZCVCalculator::Calc(_mCountData);
    if (after == before) return;
    ::Core::AttributionEventSender::UpdateConversionValues(*_attribution, _attributionApiKey, after);
    // A listener is optional, and calling an empty std::function would throw.
    if (DelegateOnUpdateValue) DelegateOnUpdateValue(after);
}

int QZCVController::GetValue() const { return QZCVCalculator::Calc(_mCountData); }

}  // namespace QZ::Core::ConversionValue
