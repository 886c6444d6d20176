// Paints the game's backdrop themes, hint pictures and window art as PNG files, so that no picture is ever
// downloaded. Deterministic: the same build writes the same bytes.
//   artgen <assets-folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace {

using Engine::Color;
using Engine::Vector2;

// Backdrops: 6.4 x 10 units at 100 pixels per unit, wider and taller than the 5.6 x 10 view.
constexpr int Width = 640, Height = 1000;
constexpr int Samples = 2;  // per axis, for smooth edges

Color Hex(std::uint32_t rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, a};
}

// A picture made of shapes in pixel space (origin lower left); each shape answers its colour at a
// point, or a colour of alpha 0 outside.
using Shape = std::function<Color(Vector2)>;

struct Canvas {
    int width, height;
    std::vector<Shape> shapes;

    void Add(Shape s) { shapes.push_back(std::move(s)); }

    std::unique_ptr<Engine::Texture2D> Paint() const {
        auto owned = std::make_unique<Engine::Texture2D>(width, height);
        Engine::Texture2D& out = *owned;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Color sum{0, 0, 0, 0};
                for (int sy = 0; sy < Samples; ++sy)
                    for (int sx = 0; sx < Samples; ++sx) {
                        const Vector2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples,
                                        static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples};
                        Color c{0, 0, 0, 0};
                        for (const Shape& s : shapes) {
                            const Color top = s(p);
                            if (top.a <= 0) continue;
                            const float a = top.a + c.a * (1 - top.a);
                            if (a > 0)
                                c = {(top.r * top.a + c.r * c.a * (1 - top.a)) / a,
                                     (top.g * top.a + c.g * c.a * (1 - top.a)) / a,
                                     (top.b * top.a + c.b * c.a * (1 - top.a)) / a, a};
                        }
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                    }
                const float n = Samples * Samples;
                out.SetPixel(x, y, {sum.r / n, sum.g / n, sum.b / n, sum.a / n});
            }
        return owned;
    }
};

Shape Gradient(Color bottom, Color top, float y0 = 0, float y1 = Height) {
    return [=](Vector2 p) { return Color::Lerp(bottom, top, Engine::Clamp01((p.y - y0) / (y1 - y0))); };
}
Shape Rect(float x0, float y0, float x1, float y1, Color c) {
    return [=](Vector2 p) { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1 ? c : Color{0, 0, 0, 0}; };
}
Shape Disc(Vector2 centre, float r, Color c) {
    return [=](Vector2 p) { return (p - centre).SqrMagnitude() <= r * r ? c : Color{0, 0, 0, 0}; };
}
Shape Polygon(std::vector<Vector2> pts, Color c) {
    return [pts = std::move(pts), c](Vector2 p) {
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        return inside ? c : Color{0, 0, 0, 0};
    };
}
// A band under a wavy top edge: y = base + amp * sin(x * freq + phase).
Shape Hills(float base, float amp, float freq, float phase, Color c) {
    return [=](Vector2 p) {
        return p.y <= base + amp * std::sin(p.x * freq + phase) ? c : Color{0, 0, 0, 0};
    };
}
// Deterministic scatter for stars, snow and such.
float Hash(int i, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return static_cast<float>(h % 100000) / 100000.0f;
}
void Scatter(Canvas& c, int count, int salt, float yMin, float rMin, float rMax, Color colour) {
    for (int i = 0; i < count; ++i)
        c.Add(Disc({Hash(i, salt) * Width, yMin + Hash(i, salt + 1) * (Height - yMin)},
                   rMin + Hash(i, salt + 2) * (rMax - rMin), colour));
}
void Cloud(Canvas& c, Vector2 at, float s, Color colour) {
    c.Add(Disc({at.x - 40 * s, at.y}, 28 * s, colour));
    c.Add(Disc({at.x, at.y + 14 * s}, 38 * s, colour));
    c.Add(Disc({at.x + 42 * s, at.y + 2 * s}, 30 * s, colour));
    c.Add(Rect(at.x - 60 * s, at.y - 22 * s, at.x + 66 * s, at.y + 4 * s, colour));
}
void Tree(Canvas& c, float x, float ground, float s, Color leaves, Color trunk) {
    c.Add(Rect(x - 8 * s, ground, x + 8 * s, ground + 70 * s, trunk));
    c.Add(Polygon({{x - 50 * s, ground + 50 * s}, {x + 50 * s, ground + 50 * s}, {x, ground + 170 * s}}, leaves));
    c.Add(Polygon({{x - 40 * s, ground + 100 * s}, {x + 40 * s, ground + 100 * s}, {x, ground + 200 * s}}, leaves));
}

// The horizon sits near the floor of the stages (y = -2.5 units is pixel 250).
Canvas Meadow() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0xd6f0fb), Hex(0x79c3f0)));
    c.Add(Disc({470, 840}, 80, Hex(0xfff6c4, 0.4f)));
    c.Add(Disc({470, 840}, 50, Hex(0xfff0a6)));
    Cloud(c, {160, 760}, 1.0f, Hex(0xffffff, 0.9f));
    Cloud(c, {500, 620}, 0.7f, Hex(0xffffff, 0.85f));
    c.Add(Hills(330, 40, 0.012f, 0.5f, Hex(0xa8dc8a)));
    c.Add(Hills(280, 25, 0.02f, 2.0f, Hex(0x86c96a)));
    c.Add(Rect(0, 0, Width, 250, Hex(0x6bb552)));
    return c;
}
Canvas Forest() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0xcfe8d0), Hex(0x8cc7a6)));
    for (int i = 0; i < 9; ++i) Tree(c, 20 + i * 76.0f, 300, 1.1f + Hash(i, 3) * 0.4f, Hex(0x6a9e74), Hex(0x5b4636));
    c.Add(Hills(300, 15, 0.03f, 0, Hex(0x4f8a4f)));
    for (int i = 0; i < 7; ++i) Tree(c, 50 + i * 95.0f, 260, 1.4f, Hex(0x2f6b3c), Hex(0x4a3526));
    c.Add(Rect(0, 0, Width, 250, Hex(0x3d6b34)));
    return c;
}
Canvas Desert() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0xffe1a8), Hex(0xf5a25d)));
    c.Add(Disc({180, 780}, 70, Hex(0xfff3d0)));
    c.Add(Hills(360, 45, 0.008f, 1.0f, Hex(0xe9b872)));
    c.Add(Polygon({{380, 330}, {470, 470}, {560, 330}}, Hex(0xd39a55)));
    c.Add(Polygon({{470, 470}, {560, 330}, {510, 330}}, Hex(0xb98244)));
    c.Add(Hills(290, 20, 0.015f, 3.0f, Hex(0xdcaa62)));
    for (int i = 0; i < 2; ++i) {
        const float x = 90 + i * 420.0f;
        c.Add(Rect(x - 10, 250, x + 10, 370, Hex(0x4f8a4f)));
        c.Add(Rect(x - 36, 300, x - 24, 340, Hex(0x4f8a4f)));
        c.Add(Rect(x - 36, 300, x - 10, 312, Hex(0x4f8a4f)));
    }
    c.Add(Rect(0, 0, Width, 250, Hex(0xcf9a52)));
    return c;
}
Canvas Ice() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0xeaf6ff), Hex(0xa9d3f2)));
    c.Add(Polygon({{-20, 250}, {120, 560}, {260, 250}}, Hex(0xd8ecfa)));
    c.Add(Polygon({{120, 560}, {160, 470}, {100, 480}}, Hex(0xffffff)));
    c.Add(Polygon({{200, 250}, {400, 640}, {620, 250}}, Hex(0xc3e0f5)));
    c.Add(Polygon({{400, 640}, {450, 540}, {370, 560}}, Hex(0xffffff)));
    Scatter(c, 70, 11, 250, 2, 5, Hex(0xffffff, 0.9f));
    c.Add(Rect(0, 0, Width, 250, Hex(0xdff0fb)));
    return c;
}
Canvas Cave() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0x3a3346), Hex(0x1c1824)));
    for (int i = 0; i < 10; ++i) {
        const float x = i * 70.0f + 20, len = 60 + Hash(i, 5) * 120;
        c.Add(Polygon({{x - 25, Height}, {x + 25, Height}, {x, Height - len}}, Hex(0x2a2433)));
    }
    for (int i = 0; i < 6; ++i) c.Add(Disc({60 + i * 110.0f, 420 + Hash(i, 9) * 300}, 6, Hex(0x7fe0ff, 0.7f)));
    c.Add(Hills(290, 18, 0.03f, 1, Hex(0x2e2838)));
    c.Add(Rect(0, 0, Width, 250, Hex(0x4a4052)));
    return c;
}
Canvas Volcano() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0xf0875a), Hex(0x5a2a3a)));
    c.Add(Polygon({{60, 250}, {270, 620}, {370, 620}, {580, 250}}, Hex(0x4a3038)));
    c.Add(Polygon({{270, 620}, {370, 620}, {345, 570}, {300, 560}}, Hex(0xff6a2a)));
    c.Add(Polygon({{300, 560}, {330, 560}, {360, 400}, {310, 430}}, Hex(0xff8a3a)));
    for (int i = 0; i < 5; ++i) c.Add(Disc({290 + i * 18.0f, 680 + Hash(i, 13) * 140}, 16 + i * 4.0f, Hex(0x5a5060, 0.6f)));
    c.Add(Rect(0, 0, Width, 250, Hex(0x3a2a2e)));
    return c;
}
Canvas Beach() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0xc8ecff), Hex(0x5fb8ef)));
    c.Add(Disc({500, 800}, 55, Hex(0xfffbe0)));
    Cloud(c, {170, 700}, 0.8f, Hex(0xffffff, 0.9f));
    c.Add(Rect(0, 250, Width, 380, Hex(0x3aa0d8)));
    for (int i = 0; i < 8; ++i) c.Add(Rect(40 + i * 80.0f, 330 + Hash(i, 2) * 40, 80 + i * 80.0f, 334 + Hash(i, 2) * 40, Hex(0xffffff, 0.7f)));
    c.Add(Rect(540, 250, 556, 520, Hex(0x8a6a3a)));
    c.Add(Polygon({{548, 520}, {460, 480}, {548, 505}}, Hex(0x3f9a4a)));
    c.Add(Polygon({{548, 520}, {636, 480}, {548, 505}}, Hex(0x3f9a4a)));
    c.Add(Polygon({{548, 520}, {500, 570}, {552, 512}}, Hex(0x4fae56)));
    c.Add(Rect(0, 0, Width, 250, Hex(0xf4dca2)));
    return c;
}
Canvas Universe() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0x2a1e5a), Hex(0x06051a)));
    Scatter(c, 120, 21, 0, 1, 3, Hex(0xffffff, 0.9f));
    c.Add(Disc({460, 760}, 90, Hex(0xe59a5a)));
    c.Add(Rect(350, 750, 570, 770, Hex(0xf7d6a8, 0.7f)));
    c.Add(Disc({140, 560}, 30, Hex(0x8ad0ff)));
    c.Add(Rect(0, 0, Width, 250, Hex(0x6b6f80)));
    for (int i = 0; i < 6; ++i) c.Add(Disc({50 + i * 110.0f, 150 + Hash(i, 31) * 80}, 20 + Hash(i, 32) * 20, Hex(0x565a6a)));
    return c;
}
Canvas Casino() {
    Canvas c{Width, Height, {}};
    c.Add(Gradient(Hex(0x5a0f2a), Hex(0x1f0612)));
    for (int i = 0; i < 14; ++i) c.Add(Disc({20 + i * 46.0f, 920}, 9, Hex(i % 2 ? 0xffd25a : 0xff6a8a)));
    for (int i = 0; i < 3; ++i) {
        const float x = 110 + i * 210.0f;
        c.Add(Rect(x - 60, 300, x + 60, 560, Hex(0x8a1c3a)));
        c.Add(Rect(x - 45, 420, x + 45, 520, Hex(0xfff3d0)));
        c.Add(Disc({x, 470}, 22, Hex(0xe2334a)));
    }
    c.Add(Rect(0, 0, Width, 250, Hex(0x1f6b3a)));
    return c;
}

// The skin offer's pictures, drawn in greys so that the window's colour tints them.
Shape RoundedBox(float w, float h, float r, Color c) {
    return [=](Vector2 p) {
        const float dx = std::max({r - p.x, 0.0f, p.x - (w - r)});
        const float dy = std::max({r - p.y, 0.0f, p.y - (h - r)});
        return dx * dx + dy * dy <= r * r ? c : Color{0, 0, 0, 0};
    };
}
constexpr int OfferWidth = 480, OfferHeight = 720;
Canvas OfferPanel(bool special) {
    Canvas c{OfferWidth, OfferHeight, {}};
    const float w = OfferWidth, h = OfferHeight;
    c.Add(RoundedBox(w, h, 40, Hex(0xffffff)));
    // A rim, then the face shading from light at the top to dark at the bottom.
    const float inset = 14;
    const Shape face = RoundedBox(w - 2 * inset, h - 2 * inset, 28, Hex(0xffffff));
    c.Add([=](Vector2 p) {
        if (face({p.x - inset, p.y - inset}).a <= 0) return Color{0, 0, 0, 0};
        return Color::Lerp(Hex(0xb8b8b8), Hex(0xf4f4f4), Engine::Clamp01(p.y / h));
    });
    if (special) {
        // Four-pointed sparkles scattered over the panel.
        for (int i = 0; i < 26; ++i) {
            const Vector2 at{30 + Hash(i, 41) * (w - 60), 30 + Hash(i, 42) * (h - 60)};
            const float r = 8 + Hash(i, 43) * 14;
            c.Add(Polygon({{at.x, at.y + r}, {at.x + r * 0.25f, at.y + r * 0.25f}, {at.x + r, at.y},
                           {at.x + r * 0.25f, at.y - r * 0.25f}, {at.x, at.y - r}, {at.x - r * 0.25f, at.y - r * 0.25f},
                           {at.x - r, at.y}, {at.x - r * 0.25f, at.y + r * 0.25f}},
                          Hex(0xffffff, 0.85f)));
        }
    } else {
        // Soft dots in a lattice.
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 8; ++col) {
                const float x = 30 + col * 60.0f + (row % 2 ? 30.0f : 0.0f), y = 30 + row * 60.0f;
                c.Add(Disc({x, y}, 9, Hex(0xffffff, 0.55f)));
            }
    }
    return c;
}
// Rays around a glow; the window turns it.
Canvas OfferSunburst() {
    constexpr int Size = 512;
    Canvas c{Size, Size, {}};
    const Vector2 centre{Size / 2.0f, Size / 2.0f};
    constexpr float Radius = Size / 2.0f, Pi = 3.14159265f;
    constexpr int Rays = 14;
    c.Add([=](Vector2 p) {
        const Vector2 d = p - centre;
        const float r = d.Magnitude();
        if (r >= Radius) return Color{0, 0, 0, 0};
        float a = std::atan2(d.y, d.x) / (2 * Pi) * Rays;
        a -= std::floor(a);
        const float fade = 1 - r / Radius;
        return a < 0.5f ? Hex(0xffffff, 0.55f * fade) : Color{0, 0, 0, 0};
    });
    c.Add([=](Vector2 p) {
        const float r = (p - centre).Magnitude() / (Radius * 0.55f);
        return r < 1 ? Hex(0xffffff, 0.7f * (1 - r) * (1 - r)) : Color{0, 0, 0, 0};
    });
    return c;
}

struct Hint {
    const char* locale;
    const char* text;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <assets-folder>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "Backgrounds");
    Engine::Log log;
    struct Theme {
        const char* name;
        Canvas (*paint)();
    };
    const Theme themes[] = {{"Meadow", Meadow}, {"Forest", Forest}, {"Desert", Desert}, {"Ice", Ice},
                            {"Cave", Cave},     {"Volcano", Volcano}, {"Beach", Beach}, {"Universe", Universe},
                            {"Casino", Casino}};
    for (const Theme& t : themes)
        if (!t.paint().Paint()->SavePng(root / "Backgrounds" / (std::string(t.name) + ".png"), &log)) return 1;

    std::filesystem::create_directories(root / "Sprites" / "Offer");
    if (!OfferPanel(false).Paint()->SavePng(root / "Sprites" / "Offer" / "NormalSkinBackground.png", &log)) return 1;
    if (!OfferPanel(true).Paint()->SavePng(root / "Sprites" / "Offer" / "SpecialSkinBackground.png", &log)) return 1;
    if (!OfferSunburst().Paint()->SavePng(root / "Sprites" / "Offer" / "Sunburst.png", &log)) return 1;

    // Hint pictures: the words on a rounded paper label, one per locale.
    auto font = Engine::Font::LoadDefault(log);
    if (!font || !font->IsValid()) return 1;
    const Hint hints[] = {{"en", "Draw a line!"}, {"ja-JP", "線をかいてね!"}, {"zh-Hans", "画一条线!"}};
    std::filesystem::create_directories(root / "Localization" / "HintSprites");
    for (const Hint& h : hints) {
        auto text = font->Rasterize(h.text, 40, Hex(0x3a2a1a));
        if (!text) return 1;
        const int w = text->Width() + 48, hgt = text->Height() + 32;
        Canvas label{w, hgt, {}};
        const float r = 18;
        label.Add([=](Vector2 p) {
            const float dx = std::max({r - p.x, 0.0f, p.x - (static_cast<float>(w) - r)});
            const float dy = std::max({r - p.y, 0.0f, p.y - (static_cast<float>(hgt) - r)});
            return dx * dx + dy * dy <= r * r ? Hex(0xfff7e0, 0.95f) : Color{0, 0, 0, 0};
        });
        auto painted = label.Paint();
        Engine::Texture2D& out = *painted;
        for (int y = 0; y < text->Height(); ++y)
            for (int x = 0; x < text->Width(); ++x) {
                const Color ink = text->GetPixel(x, y);
                if (ink.a <= 0) continue;
                const Color under = out.GetPixel(x + 24, y + 16);
                out.SetPixel(x + 24, y + 16, Color::Lerp(under, {ink.r, ink.g, ink.b, 1}, ink.a));
            }
        if (!out.SavePng(root / "Localization" / "HintSprites" / (std::string(h.locale) + ".png"), &log)) return 1;
    }

    // The skin list's header: the word on a ribbon with folded ends, one per locale.
    const Hint headers[] = {{"en", "Skins"}, {"ja-JP", "スキン"}, {"zh-Hans", "皮肤"}};
    std::filesystem::create_directories(root / "Localization" / "SkinListHeader");
    for (const Hint& h : headers) {
        auto text = font->Rasterize(h.text, 60, Hex(0xffffff));
        if (!text) return 1;
        const int w = text->Width() + 160, hgt = text->Height() + 36;
        const float W = static_cast<float>(w), H = static_cast<float>(hgt), fold = 56, notch = 22;
        Canvas ribbon{w, hgt, {}};
        ribbon.Add([=](Vector2 p) {
            const bool band = p.x >= fold && p.x <= W - fold && p.y >= 6 && p.y <= H;
            // The tails sit lower and end in a notch.
            const float tail = std::min(p.x, W - p.x);
            const bool end = tail < fold + 8 && p.y >= 0 && p.y <= H - 12 && tail >= notch * (1 - std::abs(p.y - (H - 12) * 0.5f) / ((H - 12) * 0.5f));
            if (band) return Hex(0xd8462e);
            if (end) return Hex(0xa8301e);
            return Color{0, 0, 0, 0};
        });
        auto painted = ribbon.Paint();
        Engine::Texture2D& out = *painted;
        const int ox = (w - text->Width()) / 2, oy = (hgt - text->Height()) / 2 + 3;
        for (int y = 0; y < text->Height(); ++y)
            for (int x = 0; x < text->Width(); ++x) {
                const Color ink = text->GetPixel(x, y);
                if (ink.a <= 0) continue;
                const Color under = out.GetPixel(x + ox, y + oy);
                out.SetPixel(x + ox, y + oy, Color::Lerp(under, {ink.r, ink.g, ink.b, 1}, ink.a));
            }
        if (!out.SavePng(root / "Localization" / "SkinListHeader" / (std::string(h.locale) + ".png"), &log)) return 1;
    }
    return 0;
}
