#include <cstdio>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vellumcrest: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
        return 2;
    }
    const App::CommandLine& cl = *parsed.options;
    if (cl.help) {
        std::printf("%s", App::Usage().c_str());
        return 0;
    }
    Engine::RuntimeOptions options;
    options.headless = cl.headless;
    Engine::Runtime runtime(std::move(options));
    int frames = cl.frames.value_or(cl.headless ? 1 : 0);
    for (int i = 0; (frames == 0 || i < frames) && !runtime.QuitRequested(); ++i) runtime.Step();
    runtime.Quit();
    return 0;
}
