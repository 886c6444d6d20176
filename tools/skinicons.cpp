// Renders every skin's character model to its button icon, assets/CharacterSkinIcons/<kind>.png, with
// the game's own renderer on an offscreen surface: the model in its rest pose and default face, framed
// the same for every skin, drawn at twice the size and filtered down, on a transparent background.
// An icon is made from its model, so it never drifts from it: --check draws every model again and
// fails when a written icon no longer matches.
//   skinicons <assets-folder>                  write every icon
//   skinicons --check <assets-folder>          fail, naming them, when icons are missing or stale
//   skinicons --sheet <assets-folder> FILE [FIRST COUNT]
//                                              one picture of the skins in value order, to look at
#include <algorithm>
#include <ranges>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "contracts/progression/SkinKind.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "frame/RegisterComponents.h"
#include "gameplay/RegisterComponents.h"

namespace {

namespace fs = std::filesystem;

constexpr int IconSize = 256;
constexpr int Supersample = 2;
// The view every icon shares: the tallest hat and the widest wings fit.
constexpr float ViewCentreY = 0.64f;
constexpr float ViewHalfHeight = 0.68f;

class IconRenderer {
public:
    explicit IconRenderer(const fs::path& assets) {
        Engine::Runtime& rt = _rt;
        rt.GetLog().SetCapture(true);
        rt.GetLog().SetEcho(false);
        auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(assets, rt.GetLog()));
        _resources = &resources;
        Engine::RegisterTemplateLoader(resources);
        Engine::RegisterRenderLoaders(resources);
        Engine::RegisterAnimationLoaders(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterAnimationComponents(registry);
        Frame::RegisterComponents(registry);
        Gameplay::RegisterComponents(registry);
        rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
        rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
        rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));
        _renderer = &rt.AddSystem(std::make_unique<Engine::Renderer>(rt));
        _renderer->AttachBackend(Engine::RenderBackend::CreateOffscreen(IconSize * Supersample, IconSize * Supersample, rt.GetLog()));

        Engine::GameObject& cameraObject = rt.CreateGameObject("Icon Camera");
        cameraObject.GetTransform().SetPosition({0, ViewCentreY, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(ViewHalfHeight);
        camera.SetBackgroundColor(Engine::Color(0, 0, 0, 0));

        std::random_device random;
        _scratch = fs::temp_directory_path() / ("vc-skinicons-" + std::to_string(random()) + ".png");
    }
    ~IconRenderer() {
        std::error_code ignored;
        fs::remove(_scratch, ignored);
    }

    bool Ready() const { return _renderer->HasBackend(); }

    // The icon of one model; null, with the problem in `error`, when the model does not load cleanly.
    std::shared_ptr<Engine::Texture2D> Render(std::string_view kind, std::string& error) {
        Engine::Log& log = _rt.GetLog();
        log.ClearLines();
        const std::string path = "CharacterSkins/" + std::string(kind);
        auto model = _resources->Load<Engine::Template>(path);
        Engine::GameObject* object = model ? Engine::Instantiate(_rt, *model) : nullptr;
        for (const Engine::LogLine& line : log.Lines())
            if (line.level != Engine::LogLevel::Info) error += line.text + "\n";
        if (!object) error += path + ": the model does not instantiate\n";
        if (!error.empty()) return nullptr;

        _renderer->RenderFrame(false);
        object->SetActive(false);
        if (!_renderer->Backend()->SavePng(_scratch)) {
            error = "cannot draw the icon";
            return nullptr;
        }
        auto big = Engine::LoadTexturePng(_scratch, &log);
        if (!big) {
            error = "cannot read the drawn icon back";
            return nullptr;
        }
        return Downsample(*big);
    }

private:
    // A box filter over premultiplied colour, so that transparent pixels do not darken the edges.
    static std::shared_ptr<Engine::Texture2D> Downsample(const Engine::Texture2D& big) {
        auto icon = std::make_shared<Engine::Texture2D>(IconSize, IconSize);
        for (int y = 0; y < IconSize; ++y)
            for (int x = 0; x < IconSize; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int dy = 0; dy < Supersample; ++dy)
                    for (int dx = 0; dx < Supersample; ++dx) {
                        Engine::Color c = big.GetPixel(x * Supersample + dx, y * Supersample + dy);
                        r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                    }
                Engine::Color out(0, 0, 0, 0);
                if (a > 0) out = Engine::Color(r / a, g / a, b / a, a / (Supersample * Supersample));
                icon->SetPixel(x, y, out);
            }
        return icon;
    }

    Engine::Runtime _rt;
    Engine::Resources* _resources = nullptr;
    Engine::Renderer* _renderer = nullptr;
    fs::path _scratch;
};

// Whether a written icon still shows what its model draws now: allows the odd edge pixel that a
// different build of the rasteriser may round otherwise, not a changed shape or colour.
bool Matches(const Engine::Texture2D& drawn, const Engine::Texture2D& written, std::string& why) {
    if (drawn.Width() != written.Width() || drawn.Height() != written.Height()) {
        why = "its size differs";
        return false;
    }
    int off = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            Engine::Color32 a = drawn.GetPixel32(x, y), b = written.GetPixel32(x, y);
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            if (d > 24) ++off;
        }
    const int allowed = drawn.Width() * drawn.Height() / 500;
    if (off > allowed) {
        why = std::to_string(off) + " pixels differ from the model as drawn now";
        return false;
    }
    return true;
}

int WriteSheet(IconRenderer& renderer, const fs::path& file, int first, int count) {
    const int total = static_cast<int>(Core::Domain::SkinKindNames.size());
    first = std::clamp(first, 0, total);
    count = std::clamp(count, 1, total - first);
    const int Columns = std::min(8, count);
    const int rows = (count + Columns - 1) / Columns;
    Engine::Texture2D sheet(Columns * IconSize, rows * IconSize, Engine::Color(0.78f, 0.8f, 0.84f, 1));
    int problems = 0;
    for (int i = 0; i < count; ++i) {
        std::string error;
        auto icon = renderer.Render(Core::Domain::SkinKindNames[static_cast<std::size_t>(first + i)], error);
        if (!icon) {
            std::fprintf(stderr, "%s", error.c_str());
            ++problems;
            continue;
        }
        // Row 0 at the top of the picture; textures count rows from the bottom.
        const int ox = (i % Columns) * IconSize, oy = (rows - 1 - i / Columns) * IconSize;
        const Engine::Color tint = (i / Columns + i % Columns) % 2 ? Engine::Color(0.86f, 0.88f, 0.9f, 1) : Engine::Color(0.78f, 0.8f, 0.84f, 1);
        for (int y = 0; y < IconSize; ++y)
            for (int x = 0; x < IconSize; ++x) {
                Engine::Color c = icon->GetPixel(x, y);
                sheet.SetPixel(ox + x, oy + y, Engine::Color(tint.r + (c.r - tint.r) * c.a, tint.g + (c.g - tint.g) * c.a, tint.b + (c.b - tint.b) * c.a, 1));
            }
    }
    if (!sheet.SavePng(file)) {
        std::fprintf(stderr, "skinicons: cannot write %s\n", file.c_str());
        return 1;
    }
    return problems ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const bool check = mode == "--check", sheet = mode == "--sheet";
    if (!((argc == 2 && !mode.starts_with("--")) || (check && argc == 3) || (sheet && (argc == 4 || argc == 6)))) {
        std::fprintf(stderr, "usage: skinicons [--check] <assets-folder> | skinicons --sheet <assets-folder> FILE\n");
        return 2;
    }
    const fs::path assets = argv[check || sheet ? 2 : 1];
    IconRenderer renderer(assets);
    if (!renderer.Ready()) {
        std::fprintf(stderr, "skinicons: no offscreen renderer\n");
        return 1;
    }
    if (sheet)
        return WriteSheet(renderer, argv[3], argc == 6 ? std::atoi(argv[4]) : 0,
                          argc == 6 ? std::atoi(argv[5]) : static_cast<int>(Core::Domain::SkinKindNames.size()));

    const fs::path folder = assets / "CharacterSkinIcons";
    fs::create_directories(folder);
    int problems = 0;
    // Two skins that draw the same picture are one look written twice.
    std::map<std::size_t, std::string_view> drawnBy;
    for (std::string_view kind : Core::Domain::SkinKindNames) {
        const fs::path file = folder / (std::string(kind) + ".png");
        std::string error;
        auto icon = renderer.Render(kind, error);
        if (!icon) {
            std::fprintf(stderr, "skinicons: %.*s: %s", static_cast<int>(kind.size()), kind.data(), error.c_str());
            ++problems;
            continue;
        }
        const auto pixels = icon->Pixels();
        const std::size_t key = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()));
        if (auto [at, fresh] = drawnBy.emplace(key, kind); !fresh) {
            std::fprintf(stderr, "skinicons: %.*s looks exactly like %.*s\n", static_cast<int>(kind.size()), kind.data(),
                         static_cast<int>(at->second.size()), at->second.data());
            ++problems;
        }
        auto written = fs::exists(file) ? Engine::LoadTexturePng(file) : nullptr;
        std::string why = "it is missing";
        const bool current = written && Matches(*icon, *written, why);
        if (check) {
            if (!current) {
                std::fprintf(stderr, "skinicons: %s is stale (%s): run tool_skinicons assets\n", file.c_str(), why.c_str());
                ++problems;
            }
            continue;
        }
        // An unchanged model keeps its icon file as it is; any changed pixel writes it again.
        if (written && std::ranges::equal(icon->Pixels(), written->Pixels())) continue;
        if (!icon->SavePng(file)) {
            std::fprintf(stderr, "skinicons: cannot write %s\n", file.c_str());
            ++problems;
        }
    }
    return problems ? 1 : 0;
}
