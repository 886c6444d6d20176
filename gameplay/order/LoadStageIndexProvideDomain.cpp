/*
 * Decides which stage to load from the player's progress, a stored offset and the order table. The
 * constructor settles the offset once per application version, then starts waiting for the remote
 * config; only when that fetch has completed does the table come into use. GetLoadStageIndex adds
 * progress and offset to a position and turns that position into a stage number.
 */
#include "gameplay/order/LoadStageIndexProvideDomain.h"

#include <algorithm>

#include "engine/tasks/Awaitables.h"
#include "frame/state/GameSettings.h"

namespace VCT::Domain {

namespace {

// The stage number for each position 1 to 300.
constexpr std::array<int, 300> OrderTable = {
    601, 602, 603, 604, 605, 606, 607, 4,   17,  18,  10,  24,  9,   1,   3,   13,  2,   16,  14,  15,
    23,  25,  22,  20,  11,  8,   7,   19,  30,  21,  29,  26,  31,  35,  36,  32,  33,  34,  37,  38,
    39,  27,  43,  44,  40,  41,  42,  45,  46,  47,  48,  49,  50,  53,  51,  52,  54,  55,  56,  57,
    58,  73,  59,  63,  64,  65,  60,  61,  62,  66,  67,  77,  73,  74,  68,  69,  70,  71,  72,  75,
    76,  81,  78,  82,  83,  84,  85,  79,  80,  86,  87,  98,  88,  90,  91,  92,  89,  93,  94,  95,
    96,  119, 97,  101, 102, 103, 99,  100, 104, 105, 106, 128, 107, 110, 111, 108, 109, 112, 113, 114,
    115, 137, 120, 121, 122, 116, 117, 118, 119, 123, 124, 160, 125, 130, 131, 126, 127, 128, 129, 132,
    133, 189, 134, 139, 140, 135, 136, 137, 138, 141, 142, 146, 147, 148, 143, 144, 145, 149, 150, 151,
    152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 167, 168, 169, 170, 163, 164, 165, 166, 171,
    172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 187, 188, 189, 183, 184, 185, 186, 190, 191,
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 206, 207, 208, 203, 204, 205, 209, 210, 211,
    212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231,
    232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251,
    252, 253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271,
    272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291,
};

}  // namespace

// Index 0 holds position 1. Stage numbers can repeat, as 73 does at positions 62 and 73, so a
// stage number does not lead back to a single position.
const std::array<int, 300>& LoadStageIndexProvideDomain::StageList() { return OrderTable; }

// One key per version; its mere presence says that the offset was settled under that version.
std::string LoadStageIndexProvideDomain::DecidedKey(std::string_view version) {
    return std::string(DecidedPlayStageIndexDeltaKey) + std::string(version);
}

LoadStageIndexProvideDomain::LoadStageIndexProvideDomain(std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                                                         std::shared_ptr<Core::Domain::IRemoteConfig> remoteConfig,
                                                         std::shared_ptr<Engine::PlayerPrefs> prefs,
                                                         std::shared_ptr<Engine::Tasks::Scheduler> scheduler,
                                                         std::shared_ptr<Engine::Random> random,
                                                         std::shared_ptr<Engine::Log> log,
                                                         std::shared_ptr<Engine::ApplicationInfo> application)
    : _stageProgress(std::move(stageProgress)), _remoteConfig(std::move(remoteConfig)), _prefs(std::move(prefs)),
      _random(std::move(random)), _log(std::move(log)) {
    // Must be read before the decision below, which takes it as the old offset.
    _playStageIndexDelta = _prefs->GetInt(PlayStageIndexDeltaKey, 0);
    DecidePlayStageIndexDelta(application->Version());
    scheduler->Run(WaitForRemoteConfig(), _lifetime.Token());
}

// The offset is applied to the playing position (progress + the offset in use), not to the bare
// progress: a player an earlier update already moved keeps that move, and an update only ever moves
// the position back to just past the order the player last played under, never forward.
void LoadStageIndexProvideDomain::DecidePlayStageIndexDelta(const std::string& version) {
    const std::string key = DecidedKey(version);
    // Later starts of the same version keep the stored offset.
    if (_prefs->HasKey(key)) return;
    const int progress = _stageProgress->GetProgress();
    const int old = _playStageIndexDelta;
    int prev = FirstOrderLength;
    // The last listed version with a key wins, not the longest order; with no match the first
    // order's length stands.
    for (const auto& [listed, length] : _maxStageCountDict)
        if (_prefs->HasKey(DecidedKey(listed))) prev = length;
    // If the earlier order was already at least as long as the present one, the offset stays as it
    // is.
    if (prev <= MaxStageCount - 1) {
        const long long position = static_cast<long long>(progress) + old;
        // With prev 100, progress 130 and old -10, the position is 120 and back is 101 - 120 =
        // -19; the offset becomes -29 and the position 101. At position 50 the minimum gives 0, so
        // nothing moves.
        const long long back = std::min<long long>(prev + 1 - position, 0);
        // The sum is made in 64 bits and limited from below so that it fits an int. No upper limit
        // is needed, as back is never positive.
        _playStageIndexDelta = static_cast<int>(std::max<long long>(old + back, -(1LL << 30)));
        _prefs->SetInt(PlayStageIndexDeltaKey, _playStageIndexDelta);
    }
    // Set even when the offset did not change, so the decision is not repeated. Offset and marker
    // go out with the same Save.
    _prefs->SetInt(key, 1);
    _prefs->Save();
}

Engine::Tasks::Task<> LoadStageIndexProvideDomain::WaitForRemoteConfig() {
    co_await Engine::Tasks::WaitUntil([this] { return _remoteConfig->ConfigFetchCompleted(); });
    // No suspension lies between these two assignments, so the task never pauses with completion
    // set and the table still missing.
    _completed = true;
    _orderArray = &OrderTable;
}

int LoadStageIndexProvideDomain::GetLoadStageIndex() {
    // Widened first, because the sum of two ints could overflow.
    long long position = static_cast<long long>(_stageProgress->GetProgress()) + _playStageIndexDelta;
    if (position < 1) {
        _log->Warning("Stage order: playing position " + std::to_string(position) + " is below 1; playing position 1");
        position = 1;
    }
    // Everything past the end collapses to one value, which also keeps the cast in range.
    int p = position > MaxStageCount ? MaxStageCount + 1 : static_cast<int>(position);
    // Until the config fetch has completed, the position itself serves as the stage number:
    // position 8 stays 8 before, and looks up 4 afterwards.
    if (_orderArray && p <= static_cast<int>(_orderArray->size())) p = (*_orderArray)[static_cast<std::size_t>(p - 1)];
    if (p > MaxStageCount) {
        // A negative value means that nothing has been drawn yet. The draw is kept, so repeated
        // calls return the same stage; adding 1 shifts it from zero-based to stage numbers.
        if (_randomStageIndex < 0) _randomStageIndex = _random->Range(0, MaxStageCount) + 1;
        p = _randomStageIndex;
    }
    // A nonzero setting overrides the result. It is checked last, so the warning and the random
    // draw above can still happen.
    if (Core::GameSettings::StageIndex != 0) return Core::GameSettings::StageIndex;
    return p;
}

}  // namespace VCT::Domain
