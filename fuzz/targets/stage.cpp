// A stage file, played: loaded into a game scene by the stage presenter, started with a tap, one
// stroke drawn across the middle, and two seconds simulated.
#include <fstream>

#include "fuzz/FuzzSupport.h"
#include "tests/support/StageHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path overlay = Fuzz::ScratchFolder() / "stage-assets";
    static const bool made = [&overlay] { return std::filesystem::create_directories(overlay / "Stages"); }();
    (void)made;
    const std::string_view bytes = Fuzz::Text(data, size);
    std::ofstream(overlay / "Stages" / "stage9090.json", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Testing::StageHarnessOptions options;
    options.extraAssetRoots.push_back(overlay);
    Testing::StageHarness harness(options);
    harness.Log().SetCapture(false);
    if (!harness.LoadStage("Stages/stage9090")) return 0;
    harness.Tap({0.0f, 4.2f});
    harness.DrawStroke({{-2.0f, 1.5f}, {-1.0f, 1.6f}, {0.0f, 1.7f}, {1.0f, 1.6f}, {2.0f, 1.5f}});
    harness.RunSeconds(2.0);
    return 0;
}
