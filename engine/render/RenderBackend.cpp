#include "engine/render/RenderBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string_view>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ImageCodecs.h"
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

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128, and 1 stays 255.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

struct RenderBackend::Impl {
    // The SDL copy of one texture, with the version and size it was made from, which Resolve
    // compares to detect a stale copy. The weak pointer does not keep the texture alive.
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
    // Null means the screen: the window or the offscreen surface.
    const RenderTexture* target = nullptr;
    std::unordered_map<const Texture*, Cached> cache;
    std::vector<TexturePtr> frameTextures;  // copies of textures no shared_ptr owns: one frame only
    // Remembers which targets have already been reported, so a failure repeated in each frame is
    // logged once.
    std::set<const Texture*> failedTargets;
    std::vector<SDL_Vertex> vertices;
    std::optional<SDL_Rect> clip;  // in SDL's coordinates (rows from the top)
    std::uint64_t drawCalls = 0;

    // SDL textures belong to their renderer, which frees them with itself, so the owning pointers
    // must let go first. The renderer in turn goes before the surface it draws on, since members
    // are destroyed only after this body.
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
        // The frame replaces the window's picture: a copy, not a blend. With the same layout of red,
        // green and blue and no alpha on the window's side that is a row copy.
        const SDL_PixelFormat& f = *screen->format;
        if (f.BytesPerPixel == 4 && f.Rmask == 0xFF0000u && f.Gmask == 0xFF00u && f.Bmask == 0xFFu && f.Amask == 0 &&
            screen->w == surface->w && screen->h == surface->h && SDL_LockSurface(screen) == 0) {
            const auto rowBytes = static_cast<std::size_t>(surface->w) * 4;
            for (int y = 0; y < surface->h; ++y)
                std::memcpy(static_cast<char*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch,
                            static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, rowBytes);
            SDL_UnlockSurface(screen);
        } else {
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surface.get(), nullptr, screen, nullptr);
        }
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
        // If the query fails, accelerated stays false.
        if (SDL_GetRendererInfo(renderer, &info) == 0) accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }

    // SDL's software triangle filler samples textures under 4 pixels wrongly in some orientations,
    // so tiny textures are stored enlarged by whole texels (nearest sampling looks the same).
    static int UploadScale(const Texture& t) {
        // A smallest side of 3 gives (8 + 2) / 3 = 3, so that side is stored 9 texels long; a side
        // of 1 is stored as 8. The factor rounds up so that the stored side reaches at least 8.
        // Render textures stay at 1 because they are drawn into at their real size.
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
                // Source rows start at the bottom, so the index is flipped: with h = 2 and k = 4,
                // output rows 0 to 3 read source row 1 and rows 4 to 7 read row 0.
                const Color32 c = pixels[static_cast<std::size_t>(h - 1 - y / k) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x / k)];
                argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x)] =
                    (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
            }
        // The last argument is the length of a row in bytes, at 4 bytes a pixel.
        SDL_UpdateTexture(tex, nullptr, argb.data(), W * 4);
    }

    // Makes an SDL texture at the enlarged size, at least 1 by 1, and fills it if the source has
    // pixels. Returns null if SDL cannot create it.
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
            // Making a target can happen between draws, so the target in use is put back after the
            // clear.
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
        // Without a shared owner nothing tells when the texture dies or its address is reused, so
        // the copy is not cached: each call makes a new one, held until EndFrame.
        if (owner.expired()) {
            frameTextures.push_back(Make(t));
            return frameTextures.back().get();
        }
        auto it = cache.find(&t);
        // Neither owner ordering before the other means both share one owner. This tells a new
        // texture at a reused address from the old one. An entry whose creation failed holds no
        // SDL texture and is tried again.
        if (it != cache.end() && it->second.owner.owner_before(owner) == false && owner.owner_before(it->second.owner) == false &&
            it->second.texture) {
            Cached& c = it->second;
            if (c.version == t.Version() && c.width == t.Width() && c.height == t.Height()) return c.texture.get();
            // Same size but new content: a Texture2D is uploaded into the existing SDL texture,
            // which saves creating another. Other kinds fall through and are made anew.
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
        // Replacing an entry frees the outdated SDL texture it held.
        cache.insert_or_assign(&t, std::move(fresh));
        return raw;
    }

    // Plain triangles on the offscreen screen go to our own span filler (see SoftwareRaster.h).
    bool FillDirect(std::span<const Vertex> v, std::span<const std::int32_t> indices) {
        // Works only where the pixels are in reachable memory: the offscreen surface with no
        // render texture selected. On false the caller goes on with SDL.
        if (!surface || target) return false;
        SDL_RenderFlush(renderer);  // what SDL still has queued lies underneath
        // SDL gives the pitch in bytes; the filler gets it in pixels of 4 bytes.
        PixelTarget t{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
        PixelClip c{0, 0, surface->w, surface->h};
        // The stored clip has a position and size, while the filler takes left, top, right and
        // bottom.
        if (clip) c = {clip->x, clip->y, clip->x + clip->w, clip->y + clip->h};
        FillTriangles(t, c, v, indices);
        return true;
    }

    // An axis-aligned textured quad in one colour: a copy of a source rectangle (in uploaded texels)
    // to a destination rectangle (in SDL's coordinates), mirrored where the texture runs against the
    // quad's axes.
    struct QuadCopy {
        SDL_Rect src;
        SDL_FRect dst;
        int flip = SDL_FLIP_NONE;
        Color color;
    };

    std::optional<QuadCopy> AxisAlignedCopy(std::span<const Vertex> v, std::span<const std::int32_t> indices,
                                            const Texture& texture) const {
        static constexpr std::int32_t quad[6] = {0, 1, 2, 0, 2, 3};
        if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), quad)) return std::nullopt;
        if (!(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color)) return std::nullopt;
        // Corners in order with the first edge horizontal or vertical; the texture must follow the same axes.
        const bool firstHorizontal = v[0].position.y == v[1].position.y;
        const Vertex& h0 = firstHorizontal ? v[0] : v[1];  // an edge along x
        const Vertex& h1 = firstHorizontal ? v[1] : v[2];
        const Vertex& w1 = firstHorizontal ? v[2] : v[3];  // h1 -> w1 runs along y
        if (h0.position.y != h1.position.y || h1.position.x != w1.position.x) return std::nullopt;
        if (h0.uv.y != h1.uv.y || h1.uv.x != w1.uv.x) return std::nullopt;
        if (!(firstHorizontal ? (v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x)
                              : (v[3].position.y == v[0].position.y && v[0].position.x == v[1].position.x)))
            return std::nullopt;
        const float dx = h1.position.x - h0.position.x, dy = w1.position.y - h1.position.y;
        const float du = h1.uv.x - h0.uv.x, dv = w1.uv.y - h1.uv.y;
        if (dx == 0 || dy == 0 || du == 0 || dv == 0) return std::nullopt;

        QuadCopy copy;
        const float th = static_cast<float>(TargetH());
        const float xMin = std::min(h0.position.x, h1.position.x), yMax = std::max(h1.position.y, w1.position.y);
        copy.dst = {xMin, th - yMax, std::abs(dx), std::abs(dy)};
        const int k = UploadScale(texture);
        const float tw = static_cast<float>(std::max(1, texture.Width()) * k), tht = static_cast<float>(std::max(1, texture.Height()) * k);
        const float uMin = std::min(h0.uv.x, h1.uv.x), vMax = std::max(h1.uv.y, w1.uv.y);
        copy.src = {static_cast<int>(std::lround(uMin * tw)), static_cast<int>(std::lround((1.0f - vMax) * tht)),
                    static_cast<int>(std::lround(std::abs(du) * tw)), static_cast<int>(std::lround(std::abs(dv) * tht))};
        if (copy.src.w <= 0 || copy.src.h <= 0) return std::nullopt;
        if ((dx > 0) != (du > 0)) copy.flip |= SDL_FLIP_HORIZONTAL;
        if ((dy > 0) != (dv > 0)) copy.flip |= SDL_FLIP_VERTICAL;
        copy.color = v[0].color;
        return copy;
    }

    // A copy is far cheaper for SDL than two triangles (text, sprites, UI images are nearly all such quads).
    bool CopyRect(const QuadCopy& copy, SDL_Texture* tex) {
        const Color& c = copy.color;
        SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(tex, Byte(c.a));
        return SDL_RenderCopyExF(renderer, tex, &copy.src, &copy.dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(copy.flip)) == 0;
    }

    // Copies onto our own surface skip SDL's copy, which stretches into a new surface on every draw
    // (and, mirrored, again into another), then blends every pixel even of an opaque picture. Here a
    // picture is stretched once for the size it is drawn at and kept while it is drawn so; an opaque
    // one then costs a row copy a row. SDL places the copy at the truncated corner and size.
    struct StretchKey {
        const Texture* texture;
        int srcX, srcY, srcW, srcH, width, height, flip;
        bool linear;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& k) const {
            std::size_t h = std::hash<const void*>{}(k.texture);
            for (long long part : {static_cast<long long>(k.srcX), static_cast<long long>(k.srcY),
                                   static_cast<long long>(k.srcW), static_cast<long long>(k.srcH), static_cast<long long>(k.width),
                                   static_cast<long long>(k.height), static_cast<long long>(k.flip * 2 + (k.linear ? 1 : 0))})
                h = h * 1000003u ^ std::hash<long long>{}(part);
            return h;
        }
    };
    struct Stretched {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        PixelImage image;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<StretchKey, Stretched, StretchKeyHash> stretched;
    std::uint64_t frame = 0;
    bool fastPaths = true;
    static constexpr std::uint64_t StretchedKeptFrames = 120;

    bool CopyDirect(const QuadCopy& copy, const Texture& texture) {
        if (!fastPaths || !surface || target) return false;
        const auto* t2 = dynamic_cast<const Texture2D*>(&texture);
        std::weak_ptr<const Texture> owner = texture.weak_from_this();
        if (!t2 || owner.expired()) return false;
        const int k = UploadScale(texture);
        const int uploadW = std::max(1, texture.Width()) * k, uploadH = std::max(1, texture.Height()) * k;
        const SDL_Rect& s = copy.src;
        if (texture.Width() <= 0 || texture.Height() <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > uploadW || s.y + s.h > uploadH)
            return false;  // SDL trims such a source first; rare enough to leave to it
        const int x = static_cast<int>(copy.dst.x), y = static_cast<int>(copy.dst.y);
        const int w = static_cast<int>(copy.dst.w), h = static_cast<int>(copy.dst.h);
        if (w <= 0 || h <= 0) return true;
        // A picture blown up far past the screen would be stretched whole for the part that shows.
        if (static_cast<long long>(w) * h > 4LL * surface->w * surface->h) return false;
        PixelClip c{0, 0, surface->w, surface->h};
        if (clip) c = {std::max(0, clip->x), std::max(0, clip->y), std::min(surface->w, clip->x + clip->w), std::min(surface->h, clip->y + clip->h)};
        if (c.x0 >= c.x1 || c.y0 >= c.y1) return true;
        SDL_Rect from = s, to{x, y, w, h};
        const bool inside = x >= 0 && y >= 0 && x + w <= surface->w && y + h <= surface->h;
        if ((w != s.w || h != s.h) && copy.flip == SDL_FLIP_NONE && inside && !ClipScaled(from, to, c)) return true;
        const bool linear = texture.Filter() != FilterMode::Point;
        const StretchKey key{&texture, from.x, from.y, from.w, from.h, to.w, to.h, copy.flip, linear};
        auto it = stretched.find(key);
        // Another texture may live at that address now, or the pixels may have changed.
        if (it != stretched.end() && (it->second.owner.owner_before(owner) || owner.owner_before(it->second.owner) ||
                                      it->second.version != texture.Version())) {
            stretched.erase(it);
            it = stretched.end();
        }
        if (it == stretched.end()) {
            PixelImage source;
            source.width = from.w;
            source.height = from.h;
            source.pixels.resize(static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h));
            auto pixels = t2->Pixels();
            const int tw = texture.Width(), th = texture.Height();
            bool opaque = true;
            for (int row = 0; row < from.h; ++row)  // uploaded rows run from the top, k texels a pixel
                for (int col = 0; col < from.w; ++col) {
                    const Color32 p = pixels[static_cast<std::size_t>(th - 1 - (from.y + row) / k) * static_cast<std::size_t>(tw) +
                                             static_cast<std::size_t>((from.x + col) / k)];
                    opaque = opaque && p.a == 255;
                    source.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(from.w) + static_cast<std::size_t>(col)] =
                        (std::uint32_t(p.a) << 24) | (std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b;
                }
            source.opaque = opaque;
            Stretched fresh{owner, texture.Version(), StretchImage(source, to.w, to.h, linear ? Sampling::Linear : Sampling::Nearest,
                                                (copy.flip & SDL_FLIP_HORIZONTAL) != 0, (copy.flip & SDL_FLIP_VERTICAL) != 0)};
            it = stretched.insert_or_assign(key, std::move(fresh)).first;
        }
        it->second.lastFrame = frame;
        SDL_RenderFlush(renderer);  // what SDL still has queued lies underneath
        PixelTarget t{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
        const Color& tint = copy.color;
        CopyImage(t, c, it->second.image, to.x, to.y, {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)});
        return true;
    }

    // SDL cuts a stretched copy that lies on the screen but crosses the clip down to the part inside,
    // with the source rectangle cut to match and both rounded to whole pixels, then stretches that
    // part on its own, which moves the samples a little. (A copy over the screen's edge it stretches
    // whole, then cuts.) The same here, so a clipped picture looks as it did. False when nothing is left.
    static bool ClipScaled(SDL_Rect& src, SDL_Rect& dst, const PixelClip& clip) {
        const double scaleW = static_cast<double>(dst.w) / src.w, scaleH = static_cast<double>(dst.h) / src.h;
        double sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
        double dx0 = dst.x - clip.x0, dy0 = dst.y - clip.y0, dx1 = dst.x + dst.w - clip.x0, dy1 = dst.y + dst.h - clip.y0;
        const double cw = clip.x1 - clip.x0, ch = clip.y1 - clip.y0;
        if (dx0 < 0) {
            sx0 -= dx0 / scaleW;
            dx0 = 0;
        }
        if (dx1 > cw) {
            sx1 -= (dx1 - cw) / scaleW;
            dx1 = cw;
        }
        if (dy0 < 0) {
            sy0 -= dy0 / scaleH;
            dy0 = 0;
        }
        if (dy1 > ch) {
            sy1 -= (dy1 - ch) / scaleH;
            dy1 = ch;
        }
        dx0 += clip.x0;
        dx1 += clip.x0;
        dy0 += clip.y0;
        dy1 += clip.y0;
        src = {static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)), static_cast<int>(std::round(sx1 - sx0)),
               static_cast<int>(std::round(sy1 - sy0))};
        dst = {static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)), static_cast<int>(std::round(dx1 - dx0)),
               static_cast<int>(std::round(dy1 - dy0))};
        return src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0;
    }

    // Rounds outwards so that partly covered pixels stay inside: y 10.5 with height 5 covers 10 to
    // 16, which in a target 100 high is row 84, height 6.
    SDL_Rect ToSdl(const Rect& r) const {
        const int h = TargetH();
        int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.XMax()));
        int y0 = static_cast<int>(std::floor(r.y)), y1 = static_cast<int>(std::ceil(r.YMax()));
        return {x0, h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

RenderBackend::RenderBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
RenderBackend::~RenderBackend() = default;

// Creates the surface first, as the software renderer draws straight into it. Returns null after
// logging if either step fails. The log is kept as a plain pointer and has to outlive the backend.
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

// Selects a render texture, or the screen for null. On failure drawing goes to the screen and
// false is returned, so a caller must check the result before drawing what was meant for the
// texture.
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
    if (_impl->fastPaths && _impl->surface && !_impl->target) {  // SDL fills our own screen a pixel at a time
        SDL_RenderFlush(_impl->renderer);
        SDL_Surface& screen = *_impl->surface;
        const std::uint32_t argb = (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        for (int y = 0; y < screen.h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(screen.pixels) + static_cast<std::ptrdiff_t>(y) * screen.pitch);
            std::fill(row, row + screen.w, argb);
        }
        return;
    }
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
    // Stored before the replacement below, so the direct filler still sees the real, possibly
    // empty, rectangle.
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
    if (texture) {
        if (auto copy = _impl->AxisAlignedCopy(vertices, indices, *texture)) {
            if (_impl->CopyDirect(*copy, *texture) || _impl->CopyRect(*copy, tex)) return;
        }
    }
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

// Reads one pixel of the given render texture, or of the screen for null, switching the target
// only when it differs and switching back afterwards. Positions outside the target, and failed
// reads, give the clear colour.
Color RenderBackend::ReadPixel(int x, int y, const RenderTexture* from) {
    const RenderTexture* previous = _impl->target;
    if (from != previous && !SetTarget(from)) {
        SetTarget(previous);
        return Color::Clear();
    }
    Color result = Color::Clear();
    const int w = _impl->TargetW(), h = _impl->TargetH();
    if (x >= 0 && y >= 0 && x < w && y < h) {
        // y counts from the bottom: in a target 100 high, y = 0 reads row 99.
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
    std::string error;
    const bool ok = shot &&
                    SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                    ImageCodecs::Shared().SavePng(shot.get(), path, error);
    if (!ok) _impl->log->Error("Renderer: cannot save the screenshot '" + path.string() + "': " + (error.empty() ? SDL_GetError() : error));
    SetTarget(previous);
    return ok;
}

void RenderBackend::Prepare(const Texture& texture) {
    if (!texture.weak_from_this().expired()) _impl->Resolve(texture);
}

void RenderBackend::EndFrame() {
    _impl->frameTextures.clear();
    std::erase_if(_impl->cache, [](const auto& entry) { return entry.second.owner.expired(); });
    const std::uint64_t frame = ++_impl->frame;
    if (frame % 30 == 0)
        std::erase_if(_impl->stretched, [frame](const auto& entry) {
            return entry.second.owner.expired() || entry.second.lastFrame + Impl::StretchedKeptFrames < frame;
        });
}

void RenderBackend::SetSoftwareFastPaths(bool on) { _impl->fastPaths = on; }

std::size_t RenderBackend::CachedTextureCount() const { return _impl->cache.size(); }
std::uint64_t RenderBackend::DrawCallCount() const { return _impl->drawCalls; }

}  // namespace Engine
