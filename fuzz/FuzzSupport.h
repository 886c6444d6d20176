#pragma once
// What the fuzz programs share: the input as text, the real game built once per process (headless,
// its log silent and not kept, so memory stays flat), and a scratch folder removed at exit.
//
// A fuzz program is fuzz/targets/<name>.cpp defining LLVMFuzzerTestOneInput; it is built as
// fuzz_<name> by the fuzz preset, and scripts/fuzz.sh runs it with the seeds listed for <name> in
// fuzz/seeds.txt and the dictionary fuzz/vellumcrest.dict.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Runtime.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vc-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// One per process: libFuzzer runs every input in the same process.
inline const std::filesystem::path& ScratchFolder() {
    static Scratch scratch;
    return scratch.Path();
}

inline void Quiet(Engine::Runtime& runtime) {
    runtime.GetLog().SetEcho(false);
    runtime.GetLog().SetCapture(false);
}

// The executable's runtime, systems and registries, headless, with its data in the scratch folder.
inline App::Game& HeadlessGame() {
    static std::unique_ptr<App::Game> game = [] {
        App::CommandLine options;
        options.headless = true;
        options.dataDir = (ScratchFolder() / "data").string();
        auto made = std::make_unique<App::Game>(options);
        Quiet(made->Runtime());
        return made;
    }();
    return *game;
}

}  // namespace Fuzz
