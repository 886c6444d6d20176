// A template file, parsed, instantiated into the running game and simulated for a few frames.
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Runtime& rt = Fuzz::HeadlessGame().Runtime();
    auto parsed = Engine::Template::Parse(Fuzz::Text(data, size), "Fuzz/template", rt.GetLog());
    if (!parsed) return 0;
    Engine::GameObject* root = Engine::Instantiate(rt, *parsed);
    rt.RunFrames(3);
    if (root) rt.Destroy(*root);
    rt.RunFrames(1);
    return 0;
}
