// stagesolve: generates stages, plays the solver's strokes on each through the real game headless, and
// keeps the ones that pass; or merges the answer lines of several runs into the tests' data file.
//
//   stagesolve --folder Stages --from 38 --to 100 --difficulty 0.05:0.15 [--set normal] [--tries 12]
//              [--lines OUT.jsonl]
//   stagesolve --merge tests/data/stage-answers.json A.jsonl B.jsonl ...
//
// A kept stage is written to assets/<folder>/stage<N>.json (the game's asset folder, or VC_ASSETS);
// a stage no seed passes for is removed and reported. Each kept stage is one line of answers: its
// seed, difficulty, clear share and the good and poor strokes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "tools/stagegen/StageGenerator.h"
#include "tools/stagesolve/StageSolver.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// One array per stroke, holding [x, y] pairs. Rounding again as double matters for the text: the
// float 0.55 widens to 0.5500000119, and would be written with all those digits.
Json StrokesJson(const StageSolve::Answer& answer) {
    Json out = Json::array();
    for (const auto& stroke : answer) {
        Json s = Json::array();
        for (Engine::Vector2 p : stroke) s.push_back(Json::array({std::round(static_cast<double>(p.x) * 1000) / 1000, std::round(static_cast<double>(p.y) * 1000) / 1000}));
        out.push_back(s);
    }
    return out;
}

// The same folder, stage and attempt give the same seed, so a repeated run tries the same stages
// in the same order. Attempts lie 7919 apart. Overflow wraps, which is well defined for unsigned
// values. Changing a constant changes which stages a new run finds, but lines already written keep
// their own seed.
std::uint64_t SeedFor(std::string_view folder, int stage, int attempt) {
    std::uint64_t h = 1469598103934665603ull;
    // The cast keeps bytes above 127 from being sign-extended into the upper bits.
    for (char c : folder) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return (h ^ static_cast<std::uint64_t>(stage) * 1000003ull) + static_cast<std::uint64_t>(attempt) * 7919ull;
}

// Entries are keyed by folder and stage number. The existing data file is read first, then the
// inputs in the order given, and a later entry replaces an earlier one, so a fresh run updates its
// stages and leaves the others alone.
int Merge(const std::string& out, const std::vector<std::string>& inputs) {
    std::map<std::pair<std::string, int>, Json> entries;
    // `at` throws when a key is absent, so the sort below can rely on both keys being there.
    auto keep = [&](const Json& e) { entries[{e.at("folder").get<std::string>(), e.at("stage").get<int>()}] = e; };
    if (std::ifstream existing(out); existing) {
        // Parsed without exceptions: a file that is not valid JSON gives a value that is no
        // object, and the merge starts from nothing. Input lines are parsed with exceptions and
        // stop the merge.
        const Json all = Json::parse(existing, nullptr, false);
        if (all.is_object() && all.contains("stages"))
            for (const Json& e : all["stages"]) keep(e);
    }
    for (const std::string& input : inputs) {
        std::ifstream in(input);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) keep(Json::parse(line));
    }
    // Folders in the game's order, then by number; one stage a line.
    auto rank = [](const std::string& folder) { return folder == "Stages" ? 0 : folder == "ChallengeStages" ? 1 : 2; };
    // The map orders folders alphabetically, which would put ChallengeStages before Stages, so
    // pointers to its entries are sorted separately. The map must not change from here on.
    std::vector<const Json*> sorted;
    for (const auto& [key, e] : entries) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [&](const Json* a, const Json* b) {
        const int ra = rank((*a)["folder"].get<std::string>()), rb = rank((*b)["folder"].get<std::string>());
        return ra != rb ? ra < rb : (*a)["stage"].get<int>() < (*b)["stage"].get<int>();
    });
    // Opened only after every input is parsed, because opening empties the file; a bad input line
    // therefore leaves the old data in place.
    std::ofstream file(out, std::ios::binary);
    file << "{\"stages\": [\n";
    // dump() without an indent stays on one line, and the last entry gets no comma.
    for (std::size_t i = 0; i < sorted.size(); ++i) file << " " << sorted[i]->dump() << (i + 1 < sorted.size() ? ",\n" : "\n");
    file << "]}\n";
    std::printf("%zu stages in %s\n", sorted.size(), out.c_str());
    return file ? 0 : 1;
}

}  // namespace

// Returns 0 when each stage was kept, 1 when some are missing and 2 for bad arguments. Without
// --to the range is empty and nothing is generated.
int main(int argc, char** argv) {
    std::string folder = "Stages", lines, set = "normal";
    int from = 0, to = -1, tries = 12;
    double d0 = 0, d1 = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        // Takes all remaining arguments as inputs and returns at once, so options given before it
        // have no effect.
        if (a == "--merge" && hasValue) {
            const std::string out = argv[++i];
            return Merge(out, std::vector<std::string>(argv + i + 1, argv + argc));
        }
        if (a == "--folder" && hasValue) folder = argv[++i];
        else if (a == "--from" && hasValue) from = std::atoi(argv[++i]);
        else if (a == "--to" && hasValue) to = std::atoi(argv[++i]);
        else if (a == "--tries" && hasValue) tries = std::atoi(argv[++i]);
        else if (a == "--lines" && hasValue) lines = argv[++i];
        else if (a == "--set" && hasValue) set = argv[++i];
        else if (a == "--difficulty" && hasValue) {
            const std::string v = argv[++i];
            const auto colon = v.find(':');
            // strtod stops at the colon, so "0.05:0.15" gives 0.05 here and 0.15 below; a single
            // number is used for both ends.
            d0 = std::strtod(v.c_str(), nullptr);
            d1 = colon == std::string::npos ? d0 : std::strtod(v.c_str() + colon + 1, nullptr);
        } else {
            std::fprintf(stderr, "usage: stagesolve --folder F --from A --to B --difficulty D0:D1 [--set normal|challenge|special] [--tries K] [--lines OUT]\n"
                                 "       stagesolve --merge DATA.json LINES...\n");
            return 2;
        }
    }
    // Any other word selects the normal set.
    const StageGen::StageSet stageSet = set == "challenge" ? StageGen::StageSet::Challenge
                                      : set == "special"   ? StageGen::StageSet::Special
                                                           : StageGen::StageSet::Normal;
    const fs::path dir = Engine::Resources::DefaultAssetRoot() / folder;
    fs::create_directories(dir);
    std::ofstream out;
    // Appends, so several runs can share one file; for a stage that appears twice, Merge keeps the
    // later line.
    if (!lines.empty()) out.open(lines, std::ios::app);
    int missing = 0;
    double cpuTotal = 0;
    // Difficulty runs evenly from d0 to d1. For stages 38 to 100 at 0.05:0.15, stage 38 gets 0.05,
    // stage 69 gets 0.1 and stage 100 gets 0.15. A single stage takes d0, which avoids dividing by
    // zero.
    for (int n = from; n <= to; ++n) {
        // Rounded as the data file keeps it, so that the file regenerates from its line.
        const double difficulty = std::round((to > from ? d0 + (d1 - d0) * (n - from) / (to - from) : d0) * 1000) / 1000;
        const std::string name = "stage" + std::to_string(n);
        const fs::path file = dir / (name + ".json");
        // Processor time rather than wall time, started before the first attempt so that rejected
        // attempts are included.
        const std::clock_t started = std::clock();
        bool kept = false;
        for (int attempt = 0; attempt < tries && !kept; ++attempt) {
            const std::uint64_t seed = SeedFor(folder, n, attempt);
            StageGen::Options options;
            options.seed = seed;
            options.difficulty = difficulty;
            options.name = name;
            options.set = stageSet;
            const StageGen::GeneratedStage stage = StageGen::Generate(options);
            fs::remove(file);  // a link into another asset folder is replaced, never written through
            { std::ofstream f(file, std::ios::binary); f << StageGen::ToText(stage); }
            // The inner block above has closed the file by now, so the whole template is on disk
            // when the solver loads it by folder and name.
            const StageSolve::Verdict v =
                StageSolve::Solve(folder + "/" + name, stage.features, StageSolve::BandFor(stageSet, difficulty));
            std::printf("%s/%s seed %llu (%s): %s, share %.2f of %d, %d plays\n", folder.c_str(), name.c_str(),
                        static_cast<unsigned long long>(seed), stage.summary.c_str(), v.reason.c_str(), v.share, v.candidates, v.plays);
            std::fflush(stdout);
            // The rejected template stays on disk for now; the next attempt replaces it, or the
            // cleanup after the loop removes it.
            if (!v.accepted) continue;
            kept = true;
            const double cpu = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
            // The ordered JSON type keeps the keys in this order. Seed, difficulty, set and the
            // stage's name are the options that Generate was given, so the line is enough to build
            // the template again.
            Json line{{"folder", folder}, {"stage", n}, {"seed", seed}, {"set", set}, {"difficulty", difficulty},
                      {"layout", stage.summary}, {"share", std::round(v.share * 1000) / 1000}, {"answer", v.goodFamily},
                      {"solverCpuSeconds", std::round(cpu * 10) / 10}, {"good", StrokesJson(v.good)}, {"poor", StrokesJson(v.poor)}};
            // Flushed for each stage, so a run that is interrupted keeps the answers found so far.
            if (out.is_open()) { out << line.dump() << "\n"; out.flush(); }
        }
        const double cpu = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        cpuTotal += cpu;
        // The last rejected template is still there and must go, or the folder would hold a stage
        // with no answer. A file from an earlier run under this number is gone too.
        if (!kept) {
            ++missing;
            fs::remove(file);
            std::printf("%s/%s: MISSING after %d tries\n", folder.c_str(), name.c_str(), tries);
        }
        std::printf("%s/%s: %.1f s of CPU\n", folder.c_str(), name.c_str(), cpu);
    }
    std::printf("done: %d stages, %d missing, %.1f s of CPU (%.1f s a stage)\n", to - from + 1, missing, cpuTotal,
                to >= from ? cpuTotal / (to - from + 1) : 0.0);
    return missing ? 1 : 0;
}
