/*
 * Rolls a displayed number toward the wallet's balance and switches its own object on and off by
 * game phase. Inject has to run before Awake, which makes the subscriptions: the wallet stream
 * only moves _targetAmount, and the phase stream only calls Show or Hide. Update alone moves
 * _current, one step per call, and writes it to the text.
 */
#include "progression/wallet/CoinAmountTextPresenter.h"

#include <cstdlib>
#include <string>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

using VCT::Definition::VellumcrestGamePhase;

void CoinAmountTextPresenter::Inject(Engine::DI::Container& container) {
    _gamePhasePresenter = container.Resolve<GPM::IGamePhasePresenter>();
    _wallet = container.Resolve<Core::Domain::IWallet>();
    _rewardAdsSkin = container.TryResolve<IRewardAdsSkin>();
}

bool CoinAmountTextPresenter::ShouldShow(int phase) const {
    switch (static_cast<VellumcrestGamePhase>(phase)) {
        case VellumcrestGamePhase::WaitStart:
        case VellumcrestGamePhase::SkinList:
        case VellumcrestGamePhase::ConfirmBuyCharacter:
        case VellumcrestGamePhase::ShowResult:
        case VellumcrestGamePhase::BonusGift:
            return true;
        case VellumcrestGamePhase::RewardAdsCharacter:
            // Asked only when a phase arrives, so a later change of the offer alone neither shows
            // nor hides the counter.
            return _rewardAdsSkin && _rewardAdsSkin->IsSpecialSkin();
        default:
            return false;
    }
}

void CoinAmountTextPresenter::Show() { GetGameObject().SetActive(true); }

void CoinAmountTextPresenter::Hide() { GetGameObject().SetActive(false); }

void CoinAmountTextPresenter::Awake() {
    Engine::Log& log = GetRuntime().GetLog();
    // Only logged: ApplyAmountToText skips a missing text, so the rest still runs.
    if (!_text) log.Error("CoinAmountTextPresenter on '" + GetGameObject().Name() + "': no _text is set");
    if (!_gamePhasePresenter || !_wallet) {
        log.Error("CoinAmountTextPresenter on '" + GetGameObject().Name() + "': not injected; the counter stays hidden");
        Hide();
        return;
    }
    _wallet->ObservableCoin().Subscribe([this](int amount) { AppendCoinAmount(amount); }).AddTo(Lifetime());
    const auto phases = _gamePhasePresenter->ObservablePhase();
    // ShouldHide is the exact negation of ShouldShow, so each published phase leads to one of Show
    // and Hide, not both.
    phases.Where([this](int phase) { return ShouldShow(phase); }).Subscribe([this](int) { Show(); }).AddTo(Lifetime());
    phases.Where([this](int phase) { return ShouldHide(phase); }).Subscribe([this](int) { Hide(); }).AddTo(Lifetime());
}

void CoinAmountTextPresenter::Update() {
    // -1 means nothing has been shown yet; the first balance appears at once instead of rolling up
    // from zero.
    if (_current == -1) {
        _current = _targetAmount;
        ApplyAmountToText();
        return;
    }
    if (_current == _targetAmount) return;
    // In 64 bits: the distance between two balances can pass the top of an int.
    const long long d = static_cast<long long>(_current) - _targetAmount;
    const long long a = std::llabs(d);
    // Each step is smaller than the distance that selects it, so the roll cannot overshoot. From 0
    // to 250: 100, 200, then 210, 220, 230, then by ones to 250.
    const int step = a >= 101 ? 100 : a >= 21 ? 10 : 1;
    _current += d >= 1 ? -step : step;
    ApplyAmountToText();
}

void CoinAmountTextPresenter::ApplyAmountToText() {
    if (Engine::Text* text = _text.Get()) text->SetText(std::to_string(_current));
}

}  // namespace VCT::Presenter
