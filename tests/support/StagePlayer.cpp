/*
 * Plays one stage to a verdict on a harness built anew for each call. The result starts as Missing
 * and stays so until the stage has loaded and holds a character; a stroke that yields no object
 * then ends the play as Refused. After the last stroke a single predicate watches for a hit or a
 * clear.
 */
#include "tests/support/StagePlayer.h"

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "gameplay/player/PlayerPresenter.h"
#include "gameplay/stage/StageDomain.h"
#include "tests/support/StageHarness.h"

namespace Testing {

using VCT::Definition::VellumcrestGamePhase;

const char* OutcomeName(StageOutcome outcome) {
    switch (outcome) {
        case StageOutcome::Cleared: return "cleared";
        case StageOutcome::Failed: return "failed";
        case StageOutcome::Undecided: return "undecided";
        case StageOutcome::Refused: return "stroke refused";
        case StageOutcome::Missing: return "missing";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

StagePlayResult PlayStage(std::string_view resourcePath, const std::vector<StrokePoints>& strokes, const StagePlayOptions& options) {
    StageHarnessOptions harnessOptions;
    harnessOptions.extraAssetRoots = options.extraAssetRoots;
    harnessOptions.installScene = [](Engine::DI::Container& scene) {
        auto& resources = *scene.Resolve<Engine::Runtime>()->GetSystem<Engine::Resources>();
        scene.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(
            resources.Load<Engine::Template>("CharacterSkins/MorvikChan_Default"));
    };
    StageHarness h(std::move(harnessOptions));
    StagePlayResult result;
    // Captures result by reference, so it must run before each return that should carry the log's
    // problems.
    auto collectProblems = [&] {
        for (const Engine::LogLine& line : h.Log().Lines())
            if (line.level != Engine::LogLevel::Info) result.problems.push_back(line.text);
    };
    if (!h.LoadStage(resourcePath)) return result;
    h.RunFrames(2);
    auto characters = [&] { return h.Runtime().FindObjectsOfType<VCT::Presenter::PlayerPresenter>(); };
    if (characters().empty()) {
        collectProblems();
        return result;
    }
    h.Tap({0.0f, 4.2f});
    // Taken after the tap, so seconds covers drawing and waiting but not loading.
    const double start = h.Now();
    for (const StrokePoints& stroke : strokes) {
        if (!h.DrawStroke(stroke, options.secondsPerPoint)) {
            result.outcome = StageOutcome::Refused;
            result.seconds = h.Now() - start;
            collectProblems();
            return result;
        }
    }
    // Latched across frames: a hit seen once still counts if a later frame no longer shows it.
    bool hit = false;
    const bool decided = h.RunUntil([&] {
        hit = hit || h.Phase() == VellumcrestGamePhase::GameOver;
        for (auto* character : characters()) hit = hit || character->IsGameOver();
        return h.Screen().GameClearCalls() > 0 || (hit && options.stopAtFirstHit);
    }, options.maxSeconds);
    if (hit && !options.stopAtFirstHit) h.RunUntil([&] { return h.Phase() == VellumcrestGamePhase::GameOver; }, 2.0);
    // The hit is tested first, so a hit and a clear call in the same play give Failed; decided
    // without a hit can only mean a clear call.
    result.outcome = hit ? StageOutcome::Failed : decided ? StageOutcome::Cleared : StageOutcome::Undecided;
    result.seconds = h.Now() - start;
    collectProblems();
    return result;
}

}  // namespace Testing
