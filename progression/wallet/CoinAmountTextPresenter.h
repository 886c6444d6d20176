#pragma once
// The coin counter of a game scene: a number that rolls toward the balance, one step a frame
// (100 while more than 100 away, 10 while more than 20, then 1), shown only in the phases where coins
// matter. Hiding deactivates its own object, so a roll pauses where it is and goes on from the number
// last shown the next time a phase shows the counter.
#include <memory>
#include <string_view>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/progression/IRewardAdsSkin.h"
#include "contracts/progression/IWallet.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/ui/Text.h"

namespace VCT::Presenter {

class CoinAmountTextPresenter final : public Engine::Named<CoinAmountTextPresenter> {
public:
    static constexpr std::string_view TypeName = "CoinAmountTextPresenter";
    template <class F>
    void Fields(F& f) {
        f("_text", _text);
    }

    // The scene's phase and the root wallet; the skin offer when the scene has one (without it a
    // reward-ad skin offer counts as a normal skin's, and the counter stays hidden there).
    void Inject(Engine::DI::Container& container) override;
    void SetCollaborators(std::shared_ptr<GPM::IGamePhasePresenter> phase, std::shared_ptr<Core::Domain::IWallet> wallet,
                          std::shared_ptr<IRewardAdsSkin> rewardAdsSkin) {
        _gamePhasePresenter = std::move(phase);
        _wallet = std::move(wallet);
        _rewardAdsSkin = std::move(rewardAdsSkin);
    }
    void SetText(Engine::Text* text) { _text = text; }

    bool ShouldShow(int phase) const;
    bool ShouldHide(int phase) const { return !ShouldShow(phase); }
    void Show();
    void Hide();
    // The number shown; -1 before the counter was first shown.
    int Current() const { return _current; }

    void Awake() override;
    void Update() override;

private:
    void AppendCoinAmount(int amount) { _targetAmount = amount; }
    void ApplyAmountToText();

    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    std::shared_ptr<Core::Domain::IWallet> _wallet;
    std::shared_ptr<IRewardAdsSkin> _rewardAdsSkin;
    Engine::Ref<Engine::Text> _text;
    int _current = -1;
    int _targetAmount = 0;
};

}  // namespace VCT::Presenter
