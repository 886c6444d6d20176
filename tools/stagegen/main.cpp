// stagegen: writes one generated stage template.
//
//   stagegen --seed S --difficulty D [--set normal|challenge|special] [--name stageN] [--out FILE]
//
// Without --out the template goes to standard output; the layout's summary goes to standard error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/stagegen/StageGenerator.h"

int main(int argc, char** argv) {
    StageGen::Options options;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seed" && hasValue) options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--difficulty" && hasValue) options.difficulty = std::strtod(argv[++i], nullptr);
        else if (a == "--name" && hasValue) options.name = argv[++i];
        else if (a == "--out" && hasValue) out = argv[++i];
        else if (a == "--set" && hasValue) {
            const std::string_view set = argv[++i];
            options.set = set == "challenge" ? StageGen::StageSet::Challenge
                        : set == "special"   ? StageGen::StageSet::Special
                                             : StageGen::StageSet::Normal;
        } else {
            std::fprintf(stderr, "usage: stagegen --seed S --difficulty D [--set normal|challenge|special] [--name stageN] [--out FILE]\n");
            return 2;
        }
    }
    const StageGen::GeneratedStage stage = StageGen::Generate(options);
    const std::string text = StageGen::ToText(stage);
    std::fprintf(stderr, "%s: %s\n", options.name.c_str(), stage.summary.c_str());
    if (out.empty()) {
        std::cout << text;
        return 0;
    }
    std::error_code ignored;
    std::filesystem::remove(out, ignored);  // a link into another asset folder is replaced, never written through
    std::ofstream file(out, std::ios::binary);
    file << text;
    return file ? 0 : 1;
}
