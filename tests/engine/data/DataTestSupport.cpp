/*
 * Sets up the shared fixture: it adds the resource, registry and journal systems to the runtime,
 * then registers the loaders and component types that test templates refer to. The remaining
 * methods read the captured log and parse templates into that same log.
 */
#include "DataTestSupport.h"

#include <fstream>
#include <iterator>

namespace DataTest {

// Built from the source directory that the build passes in, so the tests do not depend on the
// working directory.
std::filesystem::path AssetRoot() { return std::filesystem::path(VC_SOURCE_DIR) / "tests/engine/data/assets"; }

// AddSystem hands ownership to the runtime and returns a reference, so these members stay valid as
// long as rt does.
Fixture::Fixture()
    : resources(rt.AddSystem(std::make_unique<Engine::Resources>(AssetRoot(), rt.GetLog()))),
      registry(rt.AddSystem(std::make_unique<Engine::ComponentRegistry>())),
      journal(rt.AddSystem(std::make_unique<Journal>())) {
    rt.GetLog().SetCapture(true);
    Engine::RegisterTemplateLoader(resources);
    resources.RegisterLoader<Note>({".txt"}, [](const Engine::ResourceRequest& r) {
        std::ifstream in(r.file);
        return std::make_shared<Note>(Note{std::string(std::istreambuf_iterator<char>(in), {})});
    });
    registry.Register<Marker>();
    registry.Register<Probe>();
    registry.Register<Recorder>();
}

std::vector<std::string> Fixture::Lines(Engine::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : rt.GetLog().Lines())
        if (line.level == level) out.push_back(line.text);
    return out;
}

std::vector<std::string> Fixture::AllLines() {
    std::vector<std::string> out;
    for (const auto& line : rt.GetLog().Lines()) out.push_back(line.text);
    return out;
}

std::shared_ptr<Engine::Template> Fixture::Parse(const std::string& json, std::string path) {
    return Engine::Template::Parse(json, std::move(path), rt.GetLog());
}

}  // namespace DataTest
