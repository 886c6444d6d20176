#include "engine/render/RenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string_view>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/platform/detail/SdlWindow.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

struct RenderBackend::Impl {
    struct Cached {
        std::weak_ptr<const Texture> owner;
        TexturePtr texture;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };

    Log* log = nullptr;
    SdlLibrary library{0};
    std::shared_ptr<Window> window;  // keeps the window alive as long as its renderer
    SurfacePtr surface;              // the offscreen picture, or the window's frame when drawn in software
    SDL_Renderer* renderer = nullptr;
    bool accelerated = false;
    const RenderTexture* target = nullptr;
    std::unordered_map<const Texture*, Cached> cache;
    std::vector<TexturePtr> frameTextures;  // copies of textures no shared_ptr owns: one frame only
    std::set<const Texture*> failedTargets;
    std::vector<SDL_Vertex> vertices;
    std::optional<SDL_Rect> clip;  // in SDL's coordinates (rows from the top)
    std::uint64_t drawCalls = 0;

    ~Impl() {
        cache.clear();
        frameTextures.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    // Frames drawn by our own software path into a surface and copied to the window's surface.
    bool SoftwareWindow() const { return window && surface; }

    // A software window's surface follows the window's size; a new one starts with a new renderer.
    bool MakeSoftwareSurface(int width, int height) {
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        cache.clear();
        frameTextures.clear();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) return false;
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        if (!renderer) return false;
        Configure();
        accelerated = false;
        return true;
    }

    void FollowWindowSize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->GetImpl().window, &w, &h);
        if (w > 0 && h > 0 && (w != surface->w || h != surface->h) && !MakeSoftwareSurface(w, h))
            log->Error(std::string("Renderer: cannot follow the window's new size: ") + SDL_GetError());
    }

    void PresentSoftware() {
        SDL_Window* w = window->GetImpl().window;
        SDL_RenderFlush(renderer);
        SDL_Surface* screen = SDL_GetWindowSurface(w);
        if (!screen) return;
        SDL_BlitSurface(surface.get(), nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(w);
        FollowWindowSize();
    }

    int ScreenW() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return w;
    }
    int ScreenH() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }
    int TargetW() const { return target ? target->Width() : ScreenW(); }
    int TargetH() const { return target ? target->Height() : ScreenH(); }

    void Configure() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) == 0) accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }

    // SDL's software triangle filler samples textures under 4 pixels wrongly in some orientations,
    // so tiny textures are stored enlarged by whole texels (nearest sampling looks the same).
    static int UploadScale(const Texture& t) {
        const int smallest = std::max(1, std::min(t.Width(), t.Height()));
        return smallest >= 8 || dynamic_cast<const Texture2D*>(&t) == nullptr ? 1 : (8 + smallest - 1) / smallest;
    }

    static void Upload(SDL_Texture* tex, const Texture2D& source) {
        const int w = source.Width(), h = source.Height(), k = UploadScale(source);
        if (w == 0 || h == 0) return;
        const int W = w * k, H = h * k;
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
        auto pixels = source.Pixels();
        for (int y = 0; y < H; ++y)  // SDL rows run from the top
            for (int x = 0; x < W; ++x) {
                const Color32 c = pixels[static_cast<std::size_t>(h - 1 - y / k) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x / k)];
                argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x)] =
                    (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
            }
        SDL_UpdateTexture(tex, nullptr, argb.data(), W * 4);
    }

    TexturePtr Make(const Texture& t) {
        const bool isTarget = dynamic_cast<const RenderTexture*>(&t) != nullptr;
        TexturePtr tex(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                         std::max(1, t.Width()) * UploadScale(t), std::max(1, t.Height()) * UploadScale(t)));
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex.get(), t.Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        if (auto* t2 = dynamic_cast<const Texture2D*>(&t)) Upload(tex.get(), *t2);
        if (isTarget) {  // a new target starts transparent
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, tex.get());
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, previous);
        }
        return tex;
    }

    // The SDL copy of a texture, made or refreshed as needed.
    SDL_Texture* Resolve(const Texture& t) {
        std::weak_ptr<const Texture> owner = t.weak_from_this();
        if (owner.expired()) {
            frameTextures.push_back(Make(t));
            return frameTextures.back().get();
        }
        auto it = cache.find(&t);
        if (it != cache.end() && it->second.owner.owner_before(owner) == false && owner.owner_before(it->second.owner) == false &&
            it->second.texture) {
            Cached& c = it->second;
            if (c.version == t.Version() && c.width == t.Width() && c.height == t.Height()) return c.texture.get();
            if (c.width == t.Width() && c.height == t.Height() && c.version != t.Version()) {
                if (auto* t2 = dynamic_cast<const Texture2D*>(&t)) {
                    Upload(c.texture.get(), *t2);
                    c.version = t.Version();
                    SDL_SetTextureScaleMode(c.texture.get(), t.Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                    return c.texture.get();
                }
            }
        }
        Cached fresh{owner, Make(t), t.Version(), t.Width(), t.Height()};
        SDL_Texture* raw = fresh.texture.get();
        cache.insert_or_assign(&t, std::move(fresh));
        return raw;
    }

    // Plain triangles on the offscreen screen go to our own span filler (see SoftwareRaster.h).
    bool FillDirect(std::span<const Vertex> v, std::span<const std::int32_t> indices) {
        if (!surface || target) return false;
        SDL_RenderFlush(renderer);  // what SDL still has queued lies underneath
        PixelTarget t{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
        PixelClip c{0, 0, surface->w, surface->h};
        if (clip) c = {clip->x, clip->y, clip->x + clip->w, clip->y + clip->h};
        FillTriangles(t, c, v, indices);
        return true;
    }

    // An axis-aligned textured quad in one colour is a plain copy, which SDL draws far faster than
    // two triangles (text, sprites, UI images are nearly all such quads).
    bool CopyRect(std::span<const Vertex> v, std::span<const std::int32_t> indices, const Texture& texture, SDL_Texture* tex) {
        static constexpr std::int32_t quad[6] = {0, 1, 2, 0, 2, 3};
        if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), quad)) return false;
        if (!(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color)) return false;
        // Corners in order with the first edge horizontal or vertical; the texture must follow the same axes.
        const bool firstHorizontal = v[0].position.y == v[1].position.y;
        const Vertex& h0 = firstHorizontal ? v[0] : v[1];  // an edge along x
        const Vertex& h1 = firstHorizontal ? v[1] : v[2];
        const Vertex& w1 = firstHorizontal ? v[2] : v[3];  // h1 -> w1 runs along y
        if (h0.position.y != h1.position.y || h1.position.x != w1.position.x) return false;
        if (h0.uv.y != h1.uv.y || h1.uv.x != w1.uv.x) return false;
        if (!(firstHorizontal ? (v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x)
                              : (v[3].position.y == v[0].position.y && v[0].position.x == v[1].position.x)))
            return false;
        const float dx = h1.position.x - h0.position.x, dy = w1.position.y - h1.position.y;
        const float du = h1.uv.x - h0.uv.x, dv = w1.uv.y - h1.uv.y;
        if (dx == 0 || dy == 0 || du == 0 || dv == 0) return false;

        const float th = static_cast<float>(TargetH());
        const float xMin = std::min(h0.position.x, h1.position.x), yMax = std::max(h1.position.y, w1.position.y);
        const SDL_FRect dst{xMin, th - yMax, std::abs(dx), std::abs(dy)};
        const int k = UploadScale(texture);
        const float tw = static_cast<float>(std::max(1, texture.Width()) * k), tht = static_cast<float>(std::max(1, texture.Height()) * k);
        const float uMin = std::min(h0.uv.x, h1.uv.x), vMax = std::max(h1.uv.y, w1.uv.y);
        const SDL_Rect src{static_cast<int>(std::lround(uMin * tw)), static_cast<int>(std::lround((1.0f - vMax) * tht)),
                           static_cast<int>(std::lround(std::abs(du) * tw)), static_cast<int>(std::lround(std::abs(dv) * tht))};
        if (src.w <= 0 || src.h <= 0) return false;
        int flip = SDL_FLIP_NONE;
        if ((dx > 0) != (du > 0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((dy > 0) != (dv > 0)) flip |= SDL_FLIP_VERTICAL;
        const Color& c = v[0].color;
        SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(tex, Byte(c.a));
        return SDL_RenderCopyExF(renderer, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    }

    SDL_Rect ToSdl(const Rect& r) const {
        const int h = TargetH();
        int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.XMax()));
        int y0 = static_cast<int>(std::floor(r.y)), y1 = static_cast<int>(std::ceil(r.YMax()));
        return {x0, h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

RenderBackend::RenderBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
RenderBackend::~RenderBackend() = default;

std::unique_ptr<RenderBackend> RenderBackend::CreateOffscreen(int width, int height, Log& log) {
    auto impl = std::make_unique<Impl>();
    impl->log = &log;
    impl->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!impl->surface) {
        log.Error(std::string("Renderer: cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface.get());
    if (!impl->renderer) {
        log.Error(std::string("Renderer: cannot make a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    impl->Configure();
    return std::unique_ptr<RenderBackend>(new RenderBackend(std::move(impl)));
}

namespace {

// Linux exposes every GPU with a driver as a render node; without one, OpenGL could only be
// rasterised on the CPU, and starting it (tens of milliseconds) to find that out is not worth it.
bool HasRenderNode() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

// Whether the window's renderer rasterises on the CPU: SDL's own software renderer, or OpenGL served
// by a software rasteriser (Mesa's llvmpipe, softpipe or swrast, as under Xvfb or on a machine
// without a GPU driver).
bool RasterisesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    const std::string_view name = info.name ? info.name : "";
    if (name == "software" || !(info.flags & SDL_RENDERER_ACCELERATED)) return true;
    if (!name.starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* text = getString(GlRenderer);
    if (!text) return false;
    const std::string_view gl(reinterpret_cast<const char*>(text));
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::CreateForWindow(std::shared_ptr<Window> window, Log& log, bool vsync) {
    if (!window) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->log = &log;
    impl->window = std::move(window);
    SDL_Window* sdlWindow = impl->window->GetImpl().window;
    // VC_RENDERER=gpu or VC_RENDERER=software overrides the choice.
    const char* choice = std::getenv("VC_RENDERER");
    const std::string_view wanted = choice ? choice : "";
    if (wanted == "gpu" || (wanted != "software" && HasRenderNode())) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        impl->renderer = SDL_CreateRenderer(sdlWindow, -1, flags);
        if (impl->renderer && wanted != "gpu" && RasterisesInSoftware(impl->renderer)) {
            SDL_DestroyRenderer(impl->renderer);
            impl->renderer = nullptr;
        } else if (impl->renderer) {
            impl->Configure();
            return std::unique_ptr<RenderBackend>(new RenderBackend(std::move(impl)));
        }
    }
    // No GPU: our own software path draws into a surface that is copied to the window's surface,
    // far cheaper than OpenGL rasterised on the CPU. SDL would put an OpenGL texture behind the window
    // surface unless told not to.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    if (!impl->MakeSoftwareSurface(w, h)) {
        log.Error(std::string("Renderer: cannot make a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    log.Info("Renderer: no GPU; drawing the window in software");
    return std::unique_ptr<RenderBackend>(new RenderBackend(std::move(impl)));
}

bool RenderBackend::IsOffscreen() const { return _impl->surface != nullptr && !_impl->window; }
bool RenderBackend::IsAccelerated() const { return _impl->accelerated; }
int RenderBackend::ScreenWidth() const { return _impl->ScreenW(); }
int RenderBackend::ScreenHeight() const { return _impl->ScreenH(); }
int RenderBackend::TargetWidth() const { return _impl->TargetW(); }
int RenderBackend::TargetHeight() const { return _impl->TargetH(); }

bool RenderBackend::SetTarget(const RenderTexture* target) {
    _impl->clip.reset();
    if (!target) {
        _impl->target = nullptr;
        SDL_SetRenderTarget(_impl->renderer, nullptr);
        SDL_RenderSetClipRect(_impl->renderer, nullptr);  // SDL brings back the screen's old clip
        return true;
    }
    SDL_Texture* tex = target->Width() > 0 && target->Height() > 0 ? _impl->Resolve(*target) : nullptr;
    if (!tex || SDL_SetRenderTarget(_impl->renderer, tex) != 0) {
        if (_impl->failedTargets.insert(target).second)
            _impl->log->Error(std::string("Renderer: cannot draw into a render texture: ") + SDL_GetError());
        _impl->target = nullptr;
        SDL_SetRenderTarget(_impl->renderer, nullptr);
        return false;
    }
    _impl->target = target;
    return true;
}

void RenderBackend::Clear(Color color) {
    Color32 c = ToColor32(color);
    SDL_RenderSetClipRect(_impl->renderer, nullptr);  // the whole target, whatever the clip
    SDL_SetRenderDrawColor(_impl->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_impl->renderer);
    if (_impl->clip) {
        SDL_Rect r = _impl->clip->w == 0 || _impl->clip->h == 0 ? SDL_Rect{-1, -1, 0, 0} : *_impl->clip;
        SDL_RenderSetClipRect(_impl->renderer, &r);
    }
}

void RenderBackend::SetClip(const Rect* clip) {
    if (!clip) {
        _impl->clip.reset();
        SDL_RenderSetClipRect(_impl->renderer, nullptr);
        return;
    }
    SDL_Rect r = _impl->ToSdl(*clip);
    _impl->clip = r;
    if (r.w == 0 || r.h == 0) r = {-1, -1, 0, 0};  // an empty clip shows nothing, not everything
    SDL_RenderSetClipRect(_impl->renderer, &r);
}

void RenderBackend::DrawGeometry(std::span<const Vertex> vertices, std::span<const std::int32_t> indices,
                                 const Texture* texture) {
    if (vertices.empty() || indices.size() < 3) return;
    if (texture && texture == _impl->target) return;  // a target cannot sample itself
    SDL_Texture* tex = texture ? _impl->Resolve(*texture) : nullptr;
    if (texture && !tex) return;
    ++_impl->drawCalls;
    if (!texture && _impl->FillDirect(vertices, indices)) return;
    if (texture && _impl->CopyRect(vertices, indices, *texture, tex)) return;
    const float h = static_cast<float>(_impl->TargetH());
    auto& out = _impl->vertices;
    out.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i].position = {v.position.x, h - v.position.y};
        out[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        out[i].tex_coord = {v.uv.x, 1.0f - v.uv.y};
    }
    const int count = static_cast<int>(indices.size() - indices.size() % 3);
    if (tex) {  // colour comes from the vertices here
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_RenderGeometry(_impl->renderer, tex, out.data(), static_cast<int>(out.size()), indices.data(), count);
}

void RenderBackend::Present() {
    if (_impl->SoftwareWindow()) _impl->PresentSoftware();
    else if (_impl->window) SDL_RenderPresent(_impl->renderer);
    else SDL_RenderFlush(_impl->renderer);
}

Color RenderBackend::ReadPixel(int x, int y, const RenderTexture* from) {
    const RenderTexture* previous = _impl->target;
    if (from != previous && !SetTarget(from)) {
        SetTarget(previous);
        return Color::Clear();
    }
    Color result = Color::Clear();
    const int w = _impl->TargetW(), h = _impl->TargetH();
    if (x >= 0 && y >= 0 && x < w && y < h) {
        SDL_Rect r{x, h - 1 - y, 1, 1};
        std::uint32_t p = 0;
        if (SDL_RenderReadPixels(_impl->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) == 0)
            result = FromColor32({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                  static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
    if (from != previous) SetTarget(previous);
    return result;
}

bool RenderBackend::SavePng(const std::filesystem::path& path) {
    const RenderTexture* previous = _impl->target;
    SetTarget(nullptr);
    const int w = _impl->ScreenW(), h = _impl->ScreenH();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888));
    bool ok = shot && SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot.get(), path.string().c_str()) == 0;
    if (!ok) _impl->log->Error("Renderer: cannot save the screenshot '" + path.string() + "': " + SDL_GetError());
    SetTarget(previous);
    return ok;
}

void RenderBackend::Prepare(const Texture& texture) {
    if (!texture.weak_from_this().expired()) _impl->Resolve(texture);
}

void RenderBackend::EndFrame() {
    _impl->frameTextures.clear();
    std::erase_if(_impl->cache, [](const auto& entry) { return entry.second.owner.expired(); });
}

std::size_t RenderBackend::CachedTextureCount() const { return _impl->cache.size(); }
std::uint64_t RenderBackend::DrawCallCount() const { return _impl->drawCalls; }

}  // namespace Engine
