/*
 * Fills the component registry and the resource loaders, and turns resource files into render
 * objects. The JSON kinds both start in ReadJson and then differ in strictness: a material carries
 * on past a bad entry, while a render texture is refused if either side is unusable. A material
 * fetches its textures through the same Resources object that is loading it, so the Texture2D
 * loader has to be registered before such a material is requested.
 */
#include "engine/render/RenderRegistration.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

std::optional<nlohmann::json> ReadJson(const ResourceRequest& r) {
    std::ifstream in(r.file);
    // The last argument turns parse exceptions off, so a missing, empty or malformed file comes
    // back as a discarded value and one check below covers them all.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.log.Error("resource '" + std::string(r.path) + "': not a JSON object");
        return std::nullopt;
    }
    return j;
}

// Logs and answers nothing for a value that is not a colour.
std::optional<Color> ColorField(const ResourceRequest& r, const nlohmann::json& j, const std::string& where) {
    // A non-string takes the same empty route as text that does not parse, so both end in the one
    // log line.
    std::optional<Color> c = j.is_string() ? ParseHtmlColor(j.get<std::string>()) : std::nullopt;
    if (!c) r.log.Error("resource '" + std::string(r.path) + "': " + where + " is not a colour \"#rrggbb\"");
    return c;
}

// Null means either a value that is not a string, logged here, or whatever Load answered for the
// path.
std::shared_ptr<Texture> TextureField(const ResourceRequest& r, const nlohmann::json& j, const std::string& where) {
    if (!j.is_string()) {
        r.log.Error("resource '" + std::string(r.path) + "': " + where + " is not a resource path");
        return nullptr;
    }
    return r.resources.Load<Texture2D>(j.get<std::string>());
}

// Fails only when the file is no JSON object. Otherwise each key is optional, and a bad colour or
// number leaves what the new material already had.
std::shared_ptr<Material> LoadMaterial(const ResourceRequest& r) {
    auto j = ReadJson(r);
    if (!j) return nullptr;
    auto m = std::make_shared<Material>();
    if (auto it = j->find("name"); it != j->end() && it->is_string()) m->SetName(it->get<std::string>());
    if (auto it = j->find("color"); it != j->end())
        if (auto c = ColorField(r, *it, "color")) m->SetColor(*c);
    // Unlike the colours, a texture key that is present is set even when TextureField answered
    // null.
    if (auto it = j->find("mainTexture"); it != j->end()) m->SetMainTexture(TextureField(r, *it, "mainTexture"));
    if (auto it = j->find("floats"); it != j->end() && it->is_object()) {
        ReadContext ctx(r.log, std::string(r.path));
        // The value starts again at 0 for each entry and reaches the material only if ReadValue
        // accepted it.
        for (auto& [name, v] : it->items())
            if (float value = 0; ReadValue(v, value, ctx, JsonPointer("/floats", name))) m->SetFloat(name, value);
    }
    if (auto it = j->find("colors"); it != j->end() && it->is_object())
        for (auto& [name, v] : it->items())
            if (auto c = ColorField(r, v, "colors/" + name)) m->SetColor(name, *c);
    if (auto it = j->find("textures"); it != j->end() && it->is_object())
        for (auto& [name, v] : it->items()) m->SetTexture(name, TextureField(r, v, "textures/" + name));
    return m;
}

std::shared_ptr<RenderTexture> LoadRenderTexture(const ResourceRequest& r) {
    auto j = ReadJson(r);
    if (!j) return nullptr;
    ReadContext ctx(r.log, std::string(r.path));
    constexpr int MaxSide = 8192;
    // Answers 0 for a side that is missing, unreadable or out of range; 0 can mark failure because
    // the smallest valid side is 1. A width of 9000 logs the range error and gives 0, while 8192
    // passes.
    auto side = [&](const char* key) {
        int value = 0;
        const auto it = j->find(key);
        if (it == j->end()) ctx.Error(JsonPointer("", key), "missing");
        else if (ReadValue(*it, value, ctx, JsonPointer("", key)) && (value < 1 || value > MaxSide))
            ctx.Error(JsonPointer("", key), "must be 1 to " + std::to_string(MaxSide) + ", got " + std::to_string(value));
        return value >= 1 && value <= MaxSide ? value : 0;
    };
    // Both sides are read before either is tested, so a file with two bad sides reports both in
    // one load.
    const int w = side("width"), h = side("height");
    if (w == 0 || h == 0) return nullptr;
    return std::make_shared<RenderTexture>(w, h);
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>();
    registry.Register<SpriteRenderer>();
    registry.Register<MeshFilter>();
    registry.Register<MeshRenderer>();
    registry.Register<ShapeRenderer>();
    registry.Register<ParticleSystem>();
}

// Some extensions are registered for two types: ".png" serves Texture2D and Sprite, ".json" serves
// Material and RenderTexture. The requested type therefore has to take part in choosing the
// loader.
void RegisterRenderLoaders(Resources& resources) {
    // Pictures decode when first drawn: a table that names many (the backgrounds) costs only the one used.
    resources.RegisterLoader<Texture2D>({".png"}, [](const ResourceRequest& r) { return LoadTexturePngLazily(r.file, &r.log); });
    resources.RegisterLoader<Sprite>({".png"}, [](const ResourceRequest& r) -> std::shared_ptr<Sprite> {
        auto texture = LoadTexturePngLazily(r.file, &r.log);
        return texture ? Sprite::Create(texture) : nullptr;
    });
    resources.RegisterLoader<Material>({".json"}, LoadMaterial);
    resources.RegisterLoader<RenderTexture>({".json"}, LoadRenderTexture);
    resources.RegisterLoader<Font>({".ttf", ".otf", ".ttc"}, [](const ResourceRequest& r) -> std::shared_ptr<Font> {
        // The requested file comes first in the list and the CJK face second. Failure shows in
        // IsValid rather than in the pointer, so an invalid font is turned into null here.
        auto font = Font::Load({r.file, std::filesystem::path(Font::DefaultCjkFace)}, r.log);
        return font->IsValid() ? font : nullptr;
    });
}

}  // namespace Engine
