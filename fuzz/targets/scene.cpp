// A scene file, loaded as the only scene of the running game (context, installers and all) and
// simulated for a few frames; the next input's load unloads it.
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "fuzz/FuzzSupport.h"

namespace {
std::shared_ptr<Engine::Template> current;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Runtime& rt = Fuzz::HeadlessGame().Runtime();
    static const bool registered = [&rt] {
        rt.Scenes().RegisterScene("Fuzz", [&rt](Engine::Scene& scene) {
            return current && rt.GetSystem<Engine::SceneLoader>()->Build(scene, *current);
        });
        return true;
    }();
    (void)registered;
    current = Engine::Template::Parse(Fuzz::Text(data, size), "Scenes/Fuzz", rt.GetLog());
    if (!current) return 0;
    rt.Scenes().LoadScene("Fuzz", Engine::LoadSceneMode::Single);
    rt.RunFrames(3);
    current.reset();
    return 0;
}
