// Tiles pictures into one PNG sheet, each shrunk and labelled with its file name, so that a run of
// stage screenshots or backdrops can be reviewed at a glance.
//   contactsheet [--columns N] [--shrink N] OUT.png FILE...
// A file's label is its name without the folder and the extension; a file name may carry a colour
// swatch to draw beside the label as "path.png#rrggbb" (the backdrops' surface colours).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace {

using Engine::Color;

constexpr int Gap = 10, LabelHeight = 30, LabelSize = 20;
const Color Paper{0.16f, 0.17f, 0.2f, 1}, Ink{0.95f, 0.95f, 0.92f, 1};

std::optional<int> Positive(std::string_view text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size() || v <= 0) return std::nullopt;
    return v;
}

std::optional<Color> Swatch(std::string_view hex) {
    unsigned v = 0;
    if (hex.size() != 6) return std::nullopt;
    auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (ec != std::errc{} || p != hex.data() + hex.size()) return std::nullopt;
    return Color{static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
                 static_cast<float>(v & 0xff) / 255.0f, 1};
}

struct Tile {
    std::shared_ptr<Engine::Texture2D> picture;
    std::string label;
    std::optional<Color> swatch;
};

// Averages each shrink x shrink block; a partial block at the edge averages what it has.
std::shared_ptr<Engine::Texture2D> Shrunk(const Engine::Texture2D& in, int shrink) {
    const int w = (in.Width() + shrink - 1) / shrink, h = (in.Height() + shrink - 1) / shrink;
    auto shrunk = std::make_shared<Engine::Texture2D>(w, h);
    Engine::Texture2D& out = *shrunk;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color sum{0, 0, 0, 0};
            int n = 0;
            for (int sy = y * shrink; sy < std::min(in.Height(), (y + 1) * shrink); ++sy)
                for (int sx = x * shrink; sx < std::min(in.Width(), (x + 1) * shrink); ++sx, ++n) {
                    const Color c = in.GetPixel(sx, sy);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            const float k = 1.0f / static_cast<float>(std::max(n, 1));
            out.SetPixel(x, y, {sum.r * k, sum.g * k, sum.b * k, sum.a * k});
        }
    return shrunk;
}

// Draws `src` with its lower-left corner at (x, y) of `dst`, over what is there.
void Blit(Engine::Texture2D& dst, const Engine::Texture2D& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) {
            const Color top = src.GetPixel(sx, sy);
            if (top.a <= 0) continue;
            const Color under = dst.GetPixel(x + sx, y + sy);
            dst.SetPixel(x + sx, y + sy, Color::Lerp(under, {top.r, top.g, top.b, 1}, top.a));
        }
}

}  // namespace

int main(int argc, char** argv) {
    int columns = 8, shrink = 4, arg = 1;
    for (; arg + 1 < argc && std::string_view(argv[arg]).starts_with("--"); arg += 2) {
        const std::string_view name = argv[arg];
        const auto value = Positive(argv[arg + 1]);
        if (!value || (name != "--columns" && name != "--shrink")) {
            std::fprintf(stderr, "contactsheet: %s needs a positive number\n", argv[arg]);
            return 2;
        }
        (name == "--columns" ? columns : shrink) = *value;
    }
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: contactsheet [--columns N] [--shrink N] OUT.png FILE...\n");
        return 2;
    }
    Engine::Log log;
    auto font = Engine::Font::LoadDefault(log);
    if (!font || !font->IsValid()) return 1;

    std::vector<Tile> tiles;
    int tileW = 0, tileH = 0;
    for (int i = arg + 1; i < argc; ++i) {
        std::string path = argv[i];
        Tile tile;
        if (const auto hash = path.rfind('#'); hash != std::string::npos) {
            tile.swatch = Swatch(std::string_view(path).substr(hash + 1));
            if (!tile.swatch) {
                std::fprintf(stderr, "contactsheet: %s: the colour after '#' must be rrggbb\n", argv[i]);
                return 2;
            }
            path.resize(hash);
        }
        auto picture = Engine::LoadTexturePng(path, &log);
        if (!picture) return 1;
        tile.picture = Shrunk(*picture, shrink);
        tile.label = std::filesystem::path(path).stem().string();
        tileW = std::max(tileW, tile.picture->Width());
        tileH = std::max(tileH, tile.picture->Height());
        tiles.push_back(std::move(tile));
    }
    columns = std::min(columns, static_cast<int>(tiles.size()));
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    const int cellW = tileW + Gap, cellH = tileH + LabelHeight + Gap;
    Engine::Texture2D sheet(columns * cellW + Gap, rows * cellH + Gap, Paper);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // Pixel rows count from the bottom: the first row of tiles is the top one.
        const int x = Gap + col * cellW, top = sheet.Height() - Gap - row * cellH;
        Blit(sheet, *t.picture, x + (tileW - t.picture->Width()) / 2, top - t.picture->Height());
        const int labelY = top - tileH - LabelHeight + 4;
        int textX = x;
        if (t.swatch) {
            for (int sy = 0; sy < LabelHeight - 8; ++sy)
                for (int sx = 0; sx < LabelHeight - 8; ++sx) sheet.SetPixel(x + sx, labelY + sy, *t.swatch);
            textX += LabelHeight - 2;
        }
        if (auto text = font->Rasterize(t.label, LabelSize, Ink)) Blit(sheet, *text, textX, labelY);
    }
    return sheet.SavePng(argv[arg], &log) ? 0 : 1;
}
