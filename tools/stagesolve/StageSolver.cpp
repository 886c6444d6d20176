/*
 * Judges a stage by playing strokes on it. Solve first plays a stroke meant to do nothing, then
 * the candidates built from the generator's features, then slightly moved copies of the first few
 * that clear. Each step can end the run early with its own reason, so the order decides which
 * reason is reported. Candidate points are rounded to the data file's grid before they are played,
 * so a saved answer repeats the play that was judged.
 */
#include "tools/stagesolve/StageSolver.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace StageSolve {

namespace {

using StageGen::Features;
using Testing::StageOutcome;

constexpr float Foot = StageGen::FloorTop + 0.05f;  // strokes start just above the floor

// The margin grows the box on every side, and a point exactly on the grown edge counts as outside.
bool Inside(const Features::Box& b, Engine::Vector2 p, float margin = 0.02f) {
    return p.x > b.minX - margin && p.x < b.maxX + margin && p.y > b.minY - margin && p.y < b.maxY + margin;
}

// A candidate whose points lie in a wall or an area without strokes cannot be drawn as planned.
bool Drawable(const Features& f, const Answer& strokes) {
    for (const Stroke& s : strokes)
        for (Engine::Vector2 p : s) {
            // There is no lower limit on y, because stakes start down in a slot, below the floor
            // strokes.
            if (p.x < -2.65f || p.x > 2.65f || p.y > 4.45f) return false;
            for (const auto& b : f.solid)
                if (Inside(b, p)) return false;
            // Areas without strokes get a wider margin than walls, 0.05 against 0.02.
            for (const auto& b : f.noDraw)
                if (Inside(b, p, 0.05f)) return false;
        }
    return true;
}

Stroke Arch(float left, float right, float top) { return {{left, Foot}, {left, top}, {right, top}, {right, Foot}}; }

Stroke Dome(float cx, float radius, float height) {
    Stroke s;
    // Nine points run from left to right: i = 0 is the left foot, i = 4 the top at Foot + height,
    // i = 8 the right foot.
    for (int i = 0; i <= 8; ++i) {
        const float a = 3.14159265f * static_cast<float>(8 - i) / 8.0f;
        s.push_back({cx + radius * std::cos(a), Foot + height * std::sin(a)});
    }
    return s;
}

// Points on a grid of 0.001, so that the data file's three decimals read back as the very floats played.
float Quantized(float v) { return static_cast<float>(std::round(static_cast<double>(v) * 1000.0) / 1000.0); }

Answer Quantized(Answer a) {
    for (Stroke& s : a)
        for (Engine::Vector2& p : s) p = {Quantized(p.x), Quantized(p.y)};
    return a;
}

// Used to imitate an imprecise finger. With dx 0.06 and dy 0.05, a wall from (1, Foot) to (1, -1)
// becomes (1.06, Foot) to (1.06, -0.95): the foot slides but keeps its height, so the wall grows.
// The result goes back on the 0.001 grid.
Answer Shifted(const Answer& a, float dx, float dy) {
    Answer out = a;
    for (Stroke& s : out)
        for (Engine::Vector2& p : s) {
            p.x += dx;
            // Points on the floor or in a slot stay there; the rest move.
            if (p.y > Foot + 0.01f) p.y += dy;
        }
    return Quantized(std::move(out));
}

// Counts the play whatever its outcome; anything other than Cleared is a no.
bool Clears(std::string_view path, const Answer& strokes, const Testing::StagePlayOptions& play, int& plays) {
    ++plays;
    return Testing::PlayStage(path, strokes, play).outcome == StageOutcome::Cleared;
}

}  // namespace

// The order matters: Solve refines the first clearing candidates in this order, so arches are
// preferred over walls and stakes. The count is the divisor of the clear share: without cliff or
// slots it is 22 for a hazard from one side and 31 for one from above, so adding a shape shifts
// every share against its band.
std::vector<Candidate> Candidates(const Features& f) {
    std::vector<Candidate> out;
    auto add = [&](std::string family, Answer a) { out.push_back({std::move(family), Quantized(std::move(a))}); };
    const float cx = f.characters.empty() ? 0.0f : f.characters.front();
    float left = cx, right = cx;
    for (float x : f.characters) {
        left = std::min(left, x);
        right = std::max(right, x);
    }

    // Arches and boxes over the character; against a cliff, the near leg stands just off its face.
    for (float top : {-1.2f, -0.9f})
        for (float a : {0.55f, 0.8f})
            for (float b : {0.55f, 0.8f}) {
                float l = left - a, r = right + b;
                // With the face at 1.0 and the last character at 0.5, a reach of 0.8 would end at
                // 1.3, inside the cliff; the leg is pulled back to 0.88.
                if (f.cliffSide > 0) r = std::min(r, f.cliffFace - 0.12f);
                if (f.cliffSide < 0) l = std::max(l, f.cliffFace + 0.12f);
                add("arch", {Arch(l, r, top)});
            }
    if (f.cliffSide != 0)
        for (float top : {-1.2f, -0.9f})
            for (float a : {0.5f, 0.7f}) {
                // cliffSide is used as a sign, so one formula serves both sides. With the cliff on
                // the right at 1.0, a character at 0 and a = 0.5, the legs stand at 0.88 and -0.5;
                // min and max then put the left leg first.
                const float face = f.cliffFace - f.cliffSide * 0.12f, far = cx - f.cliffSide * a;
                add("box", {Arch(std::min(face, far), std::max(face, far), top)});
            }
    // Half the characters' spread is added to the radius, so a group at -0.5 and 0.5 gets 1.25
    // instead of 0.75.
    for (float dx : {-0.15f, 0.15f})
        for (float radius : {0.75f, 1.0f}) add("dome", {Dome((left + right) / 2 + dx, radius + (right - left) / 2, 1.25f)});
    for (float y : {-1.2f, -0.95f}) add("roof", {{{left - 0.9f, y}, {right + 0.9f, y}}});

    // Walls, tents, fences and ramps on the hazard's side (both sides when it comes from above).
    std::vector<int> sides = f.hazardSide != 0 ? std::vector<int>{f.hazardSide} : std::vector<int>{-1, 1};
    // s is the direction away from the characters: adding s * d moves outwards, subtracting moves
    // back over them. The ramp uses both: with the right edge at 0.5 it rises from 1.9 to 0.3.
    for (int s : sides) {
        const float edge = s > 0 ? right : left;
        for (float d : {0.45f, 0.75f, 1.05f}) add("wall", {{{edge + s * d, Foot}, {edge + s * d, -1.0f}}});
        for (float d : {0.8f, 1.2f}) add("tent", {{{edge + s * (d - 0.45f), Foot}, {edge + s * d, -1.25f}, {edge + s * (d + 0.45f), Foot}}});
        for (float d : {0.5f, 0.85f}) add("fence", {{{edge + s * (d - 0.2f), Foot}, {edge + s * d, -1.95f}, {edge + s * (d + 0.2f), Foot}}});
        add("ramp", {{{edge + s * 1.4f, Foot}, {edge - s * 0.2f, -1.05f}}});
    }
    if (f.hazardSide == 0) {
        add("walls", {{{left - 0.6f, Foot}, {left - 0.6f, -1.0f}}, {{right + 0.6f, Foot}, {right + 0.6f, -1.0f}}});
    }
    // Stakes in the slots, one at a time and all together.
    for (float s : f.slots) add("stake", {{{s, f.slotBottom + 0.05f}, {s, -1.2f}}});
    // Only for exactly two slots, which keeps an answer within two parts.
    if (f.slots.size() == 2)
        add("stakes", {{{f.slots[0], f.slotBottom + 0.05f}, {f.slots[0], -1.2f}}, {{f.slots[1], f.slotBottom + 0.05f}, {f.slots[1], -1.2f}}});
    return out;
}

// Takes the side opposite the first character and tries heights from the top down until the dash
// is drawable.
Stroke PoorStroke(const Features& f) {
    const float cx = f.characters.empty() ? 0.0f : f.characters.front();
    const float x = cx > 0 ? -2.2f : 2.2f;
    for (float y : {4.0f, 3.6f, 3.2f, -0.2f}) {
        Stroke s = Quantized(Answer{{{x - 0.2f, y}, {x + 0.2f, y}}}).front();
        if (Drawable(f, {s})) return s;
    }
    // When no height is free the top dash is returned anyway, so the caller has a stroke to play.
    return {{x - 0.2f, 4.0f}, {x + 0.2f, 4.0f}};
}

Band BandFor(StageGen::StageSet set, double difficulty) {
    const double d = std::clamp(difficulty, 0.0, 1.0);
    switch (set) {
        case StageGen::StageSet::Challenge: return {0.0, 0.3};
        case StageGen::StageSet::Special: return {0.0, 0.7};
        case StageGen::StageSet::Normal: break;
    }
    // The first stages want a good share of the obvious strokes to work.
    return {std::max(0.0, 0.25 - 0.3 * d), 0.95 - 0.55 * d};
}

// The stage must already be stored where `path` finds it. A rejected verdict still carries the
// poor stroke and the counts reached so far.
Verdict Solve(std::string_view path, const Features& features, Band band, Testing::StagePlayOptions play) {
    Verdict v;
    v.poor = {PoorStroke(features)};
    ++v.plays;
    const Testing::StagePlayResult poor = Testing::PlayStage(path, v.poor, play);
    if (poor.outcome == StageOutcome::Missing) {
        v.reason = "the stage does not load or places no character";
        return v;
    }
    // Checked before the outcome, so a stage that logs problems is rejected even if the poor
    // stroke fails as wanted.
    if (!poor.problems.empty()) {
        v.reason = "the stage logs: " + poor.problems.front();
        return v;
    }
    if (poor.outcome != StageOutcome::Failed) {
        v.reason = std::string("a stroke that does nothing is not failed (") + Testing::OutcomeName(poor.outcome) + ")";
        return v;
    }

    const std::vector<Candidate> candidates = Candidates(features);
    v.candidates = static_cast<int>(candidates.size());
    // Points into `candidates`, which must stay unchanged while these are in use.
    std::vector<const Candidate*> clearing;
    // Drawable comes first to save a play. A candidate that cannot be drawn still counts in the
    // share: 6 clears among 22 candidates, 4 of them undrawable, give 6/22, about 0.27.
    for (const Candidate& c : candidates)
        if (Drawable(features, c.strokes) && Clears(path, c.strokes, play, v.plays)) clearing.push_back(&c);
    v.share = candidates.empty() ? 0.0 : static_cast<double>(clearing.size()) / static_cast<double>(candidates.size());
    if (clearing.empty()) {
        v.reason = "no candidate clears it";
        return v;
    }
    // The lower bound is exclusive and the upper inclusive. For a challenge stage, 1 of 22 fits,
    // while 7 of 22 (0.318) is above 0.3.
    if (v.share <= band.minShare || v.share > band.maxShare) {
        v.reason = "clear share " + std::to_string(v.share) + " outside (" + std::to_string(band.minShare) + ", " +
                   std::to_string(band.maxShare) + "]";
        return v;
    }

    // Refine: keep an answer that still clears when drawn a little off, as a finger would.
    for (std::size_t i = 0; i < clearing.size() && i < 3; ++i) {
        const Candidate* c = clearing[i];
        // The prefix test matches both "stake" and "stakes"; they get half the sideways nudge
        // because they have to stay in a slot.
        const float nudge = c->family.rfind("stake", 0) == 0 ? 0.03f : 0.06f;
        if (Clears(path, Shifted(c->strokes, nudge, 0.05f), play, v.plays) && Clears(path, Shifted(c->strokes, -nudge, -0.05f), play, v.plays)) {
            // The strokes as planned are kept, not a moved copy; both moved copies had to clear.
            v.good = c->strokes;
            v.goodFamily = c->family;
            break;
        }
    }
    if (v.good.empty()) {
        v.reason = "no clearing candidate survives being drawn a little off";
        return v;
    }
    v.accepted = true;
    v.reason = "ok";
    return v;
}

}  // namespace StageSolve
