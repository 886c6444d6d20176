#pragma once
// The stage solver: plays a family of strokes a player would draw (arches and boxes over the
// character, domes, roofs, walls, ramps, tents, low fences, stakes in the floor's slots; positions and
// sizes on a grid, then refined around the clearing ones; at most two parts) through the real game,
// headless, and judges the stage:
// - it must not clear with a stroke that does nothing (a short dash away from everything),
// - at least one candidate must clear it,
// - the share of candidates that clear it (its difficulty) must fit the band its place asks for.
//
//   StageSolve::Verdict v = StageSolve::Solve("Stages/stage40", generated.features, {.maxShare = 0.6});
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/StagePlayer.h"
#include "tools/stagegen/StageGenerator.h"

namespace StageSolve {

using Stroke = Testing::StrokePoints;
using Answer = std::vector<Stroke>;  // one or two parts

struct Candidate {
    std::string family;  // "arch", "wall", ...
    Answer strokes;
};

// The grid of candidates for a stage, anchored on what the generator laid out.
std::vector<Candidate> Candidates(const StageGen::Features& features);

// The stroke that should not help: a short dash in the upper corner away from the characters.
Stroke PoorStroke(const StageGen::Features& features);

struct Band {
    double minShare = 0.0;  // exclusive: a stage nothing clears never fits
    double maxShare = 1.0;
};

// The band for a stage at `difficulty` in its set: early normal stages forgiving, later ones harder,
// challenge stages hardest.
Band BandFor(StageGen::StageSet set, double difficulty);

struct Verdict {
    bool accepted = false;
    std::string reason;  // why not, or "ok"
    Answer good;
    Answer poor;
    double share = 0;  // of the grid's candidates that cleared
    int candidates = 0;
    int plays = 0;
    std::string goodFamily;
};

// Each candidate gets 12 s of play after its strokes.
inline Testing::StagePlayOptions DefaultPlay() {
    Testing::StagePlayOptions play;
    play.maxSeconds = 12.0;
    return play;
}

// `play` sets how each candidate is played (time limit, extra asset folders).
Verdict Solve(std::string_view resourcePath, const StageGen::Features& features, Band band, Testing::StagePlayOptions play = DefaultPlay());

}  // namespace StageSolve
