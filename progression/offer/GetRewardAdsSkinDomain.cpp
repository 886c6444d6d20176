/*
 * Decides whether a cleared stage earns a skin offer, draws the skin and pays it once the ad
 * reports its reward. The calls depend on order: ShouldShowRewardAdsSkinOffer tells whether there
 * is anything to draw, LotterySkin stores the choice, and the window then reads, marks and pays
 * that choice. Owned skins come from the wardrobe, while the offered ones are a bit set kept here
 * and written to the preferences at each change.
 */
#include "progression/offer/GetRewardAdsSkinDomain.h"

#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "progression/wardrobe/WardrobeDomain.h"

namespace VCT::Domain {

namespace {

using Core::Domain::SkinKind;

// Kind 3 gives 8. The value must lie between 0 and 63, as a wider shift of a 64-bit number is
// undefined.
constexpr std::uint64_t Bit(SkinKind kind) { return std::uint64_t{1} << static_cast<unsigned>(kind); }

std::string LowerCaseName(SkinKind kind) {
    std::string name(Core::Domain::ToString(kind));
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

}  // namespace

GetRewardAdsSkinDomain::GetRewardAdsSkinDomain(std::shared_ptr<Core::Domain::IWardrobe> wardrobe,
                                               std::shared_ptr<Core::Service::IAdsController> adsController,
                                               std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                                               std::shared_ptr<GPM::IGamePhaseController> gamePhaseController,
                                               std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEvent,
                                               std::shared_ptr<Engine::PlayerPrefs> prefs,
                                               std::shared_ptr<Engine::Random> random, std::shared_ptr<Engine::Log> log)
    : _wardrobe(std::move(wardrobe)), _adsController(std::move(adsController)), _stageProgress(std::move(stageProgress)),
      _gamePhaseController(std::move(gamePhaseController)), _analyticsEvent(std::move(analyticsEvent)),
      _prefs(std::move(prefs)), _random(std::move(random)), _log(std::move(log)) {
    // A stored "5" has bits 0 and 2 set, so kinds 0 and 2 count as offered. Text that can't be
    // parsed leaves the set empty, and it stays in the preferences until the next skin is marked.
    const std::string stored = _prefs->GetString(SkinPresentLogPrefsKey, "0");
    // Same stored form as the owned set.
    if (std::optional<std::uint64_t> bits = Core::Domain::WardrobeDomain::ParseSkinSet(stored)) {
        _presentedSkin = *bits;
    } else if (_log) {
        _log->Warning("SkinPresentLog: the stored log \"" + stored +
                      "\" is not a decimal 64-bit number; it reads as no skin offered yet");
    }
}

// With kinds 1, 2 and 4 in the list, 2 owned and a log of 16, only kind 1 is left.
std::vector<SkinKind> GetRewardAdsSkinDomain::Candidates(bool special) const {
    std::vector<SkinKind> candidates;
    for (SkinKind kind : special ? _wardrobe->SpecialSkins() : _wardrobe->NormalSkins())
        if (!_wardrobe->HasSkin(kind) && (_presentedSkin & Bit(kind)) == 0) candidates.push_back(kind);
    return candidates;
}

bool GetRewardAdsSkinDomain::ShouldShowRewardAdsSkinOffer() const {
    if (!_adsController->IsRewardedAdsReady()) return false;
    // Progress 6 means stage 5 was cleared and draws a normal skin, progress 11 means stage 10 and
    // draws a special one, and progress 8 means stage 7 and offers nothing.
    const int cleared = ClearedStage();
    // Only ever asked after a clear, so the stage number is at least 1.
    if (cleared <= 0 || cleared % 5 != 0) return false;
    // No fall-back to the other list: a tenth stage with no special skin left offers nothing.
    return !Candidates(OffersSpecialSkin(cleared)).empty();
}

void GetRewardAdsSkinDomain::LotterySkin() {
    // Despite its name the flag tells which list is drawn from, and it is what IsSpecialSkin
    // returns. It is set before the empty check, so an empty list changes the flag but keeps the
    // former _rewardSkin.
    _isRewardSkin = OffersSpecialSkin(ClearedStage());
    const std::vector<SkinKind> candidates = Candidates(_isRewardSkin);
    if (candidates.empty()) return;  // callers ask ShouldShowRewardAdsSkinOffer first
    _rewardSkin = candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))];
}

void GetRewardAdsSkinDomain::SetSkinPresented(SkinKind skin) {
    // Keeps the shift in Bit within range for a value that is no real kind.
    if (static_cast<int>(skin) < 0 || static_cast<int>(skin) >= Core::Domain::WardrobeDomain::SkinKindCount) return;
    // Marking kind 3 in a log of 5 gives 13; marking it again changes nothing.
    _presentedSkin |= Bit(skin);
    _prefs->SetString(SkinPresentLogPrefsKey, Core::Domain::WardrobeDomain::FormatSkinSet(_presentedSkin));
    _prefs->Save();
}

void GetRewardAdsSkinDomain::GoToResult() {
    _gamePhaseController->SetPhase(Definition::VellumcrestGamePhase::ShowResult);
}

void GetRewardAdsSkinDomain::WatchReward(std::function<void()> onFinish) { WatchRewardOrElse(std::move(onFinish), {}); }

void GetRewardAdsSkinDomain::WatchRewardOrElse(std::function<void()> onFinish, std::function<void()> onNotWatched) {
    // Asked again here, since an ad that was ready when the offer was made may be gone by the
    // press. The caller then hears back before this call returns.
    if (!_adsController->IsRewardedAdsReady()) {
        if (onNotWatched) onNotWatched();
        return;
    }
    // The ad's callbacks may come after this scene's domain is gone; they hold what they use.
    const SkinKind skin = _rewardSkin;
    const bool special = _isRewardSkin;
    auto wardrobe = _wardrobe;
    auto events = _analyticsEvent;
    auto progress = _stageProgress;
    _adsController->ShowRewardedAds(
        [skin, special, wardrobe, events, progress, onFinish = std::move(onFinish)] {
            // The skin is given before the events go out and before onFinish, so the caller's
            // follow-up already finds it owned.
            wardrobe->GetSkin(skin);
            const int cleared = progress->GetProgress() - 1;
            if (special) {
                events->SendGetSpecialSkinWithStagePlay(LowerCaseName(skin));
                events->SendWatchRewardForSelectedSpecialSkin(cleared);
            } else {
                events->SendGetNormalSkinWithStagePlay();
                events->SendWatchRewardForSelectedNormalSkin(cleared);
            }
            if (onFinish) onFinish();
        },
        [onNotWatched = std::move(onNotWatched)] {
            // WatchReward passes an empty function here, and calling one would throw.
            if (onNotWatched) onNotWatched();
        });
}

}  // namespace VCT::Domain
