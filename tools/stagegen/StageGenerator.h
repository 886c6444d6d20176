#pragma once
// The stage generator: a stage template from a seed and a difficulty, built from the game's own
// templates (hazards, enemies, mechanisms, the bomb) on a floor at y = -2.5, laid out for the
// portrait view (x in [-2.7, 2.7], y in [-4.5, 4.5]).
//
//   StageGen::GeneratedStage s = StageGen::Generate({.seed = 42, .difficulty = 0.3, .name = "stage42"});
//   std::string text = StageGen::ToText(s);   // the same seed and options give the same bytes
//
// Besides the template the generator answers what it laid out (where the characters stand, the slots
// in the floor, the cliff), so that the solver can anchor its strokes on the stage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace StageGen {

inline constexpr float FloorTop = -2.5f;

// What a stage is for: the normal run, the challenge menu (hardest), the VIP stages.
enum class StageSet { Normal, Challenge, Special };

// The hazard a stage is built around.
enum class Layout { StandingRain, PassingRain, Cannon, Dynamite, Fountain, Popcorn, RollingBomb, Enemies, Shelter };

struct Options {
    std::uint64_t seed = 1;
    double difficulty = 0.0;  // 0 (forgiving) .. 1 (hardest)
    std::string name = "stage1";
    StageSet set = StageSet::Normal;
    std::optional<Layout> layout;  // otherwise drawn from the seed, weighted by the difficulty
};

struct Features {
    Layout layout = Layout::StandingRain;
    std::vector<float> characters;  // x of each character's feet, on the floor
    std::vector<float> slots;       // x of each slot cut into the floor (a stake stands in one)
    float slotBottom = -4.4f;
    int cliffSide = 0;              // -1 left, +1 right, 0 none
    float cliffFace = 0;            // x of the cliff's inner face
    int hazardSide = 0;             // where the hazard comes from: -1 left, +1 right, 0 above
    float hazardX = 0;              // x of the hazard's source
    struct Box {
        float minX, minY, maxX, maxY;
    };
    std::vector<Box> noDraw;        // areas without strokes
    std::vector<Box> solid;         // floors, walls and platforms besides the ground (strokes cannot cross them)
};

struct GeneratedStage {
    nlohmann::ordered_json stage;
    Features features;
    std::string summary;  // one line for the reader: the layout and its parts
};

GeneratedStage Generate(const Options& options);

// The template as written to assets/<folder>/<name>.json.
std::string ToText(const GeneratedStage& stage);

const char* LayoutName(Layout layout);

// Deterministic everywhere: the standard distributions are not, across library versions.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t Next();
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    float Between(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }
    int Pick(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool Chance(double p) { return Unit() < p; }
    int Sign() { return Chance(0.5) ? 1 : -1; }

private:
    std::uint64_t _state;
};

}  // namespace StageGen
