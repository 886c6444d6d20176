// Paints the game's backdrop themes, hint pictures and window art as PNG files, so that no picture is
// ever downloaded, and writes each theme's surface material and the two background tables. Every theme
// is one row of Looks below: a sky, a skyline, a light, weather and a ground, each from a small set
// of painters with the row's own colours. Deterministic: the same build writes the same pixels.
//   artgen <assets-folder>            write everything
//   artgen --check <assets-folder>    fail, naming them, when files are missing or differ from what
//                                     would be written
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/gameplay/BackgroundKind.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::Vector2;

// Backdrops: 6.4 x 10 units at 100 pixels per unit, wider and taller than the 5.6 x 10 view. The
// stages' floor (y = -2.5) is pixel row 250, the horizon of every theme.
constexpr int Width = 640, Height = 1000, Horizon = 250;
constexpr int Samples = 2;  // per axis, for smooth edges
// Float copies for shape coordinates. W and H are the backdrop's size and not that of the canvas
// in use: Gradient and Hills take their width from W, whichever canvas they are added to. G is the
// row where the ground ends and the skylines stand.
constexpr float W = Width, H = Height, G = Horizon;

// Takes 0xRRGGBB and scales each byte to 0..1, so 0xff8000 gives 1, 0.502, 0. Bits above the
// lowest 24 are dropped, and alpha comes from the second argument.
Color Hex(std::uint32_t rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, a};
}
// Replaces the alpha and does not multiply it: the alpha that c already had is lost.
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Deterministic scatter.
float Hash(int i, int salt) {
    // Unsigned arithmetic wraps, so overflow is well defined and the result is the same on every
    // platform, also for a negative i. The shifts carry the high bits down before the remainder is
    // taken. The answer runs from 0 to 0.99999 in steps of 0.00001. Changing any constant here
    // moves the scattered shapes, and --check will then report the pictures as stale.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return static_cast<float>(h % 100000) / 100000.0f;
}

// A picture made of shapes in pixel space (origin lower left), each with the box it can touch: a
// shape answers its colour at a point inside its box, alpha 0 where it is not.
struct Shape {
    // Gets a point in output pixels, not in samples, and returns straight colour, not multiplied
    // by its alpha.
    std::function<Color(Vector2)> colour;
    // The box also clips: Paint asks for no colour outside it, apart from rounding out to the
    // sample grid. A box that is too small cuts the shape off, one that is too large merely costs
    // time.
    float x0, y0, x1, y1;
};

// A list of shapes that Paint turns into a texture. Adding a shape draws nothing yet. The order of
// the list is the paint order, so a later shape covers an earlier one, and callers add their
// layers from back to front.
struct Canvas {
    int width, height;
    std::vector<Shape> shapes;

    void Add(Shape s) { shapes.push_back(std::move(s)); }

    // Works in two passes. The first lays every shape over a buffer that is Samples times finer on
    // each axis, the second averages each block of samples into one pixel. A 640 x 1000 backdrop
    // needs a buffer of 1280 x 2000 colours. The shapes are left as they were.
    std::unique_ptr<Engine::Texture2D> Paint() const {
        const int sw = width * Samples, sh = height * Samples;
        std::vector<Color> buffer(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh), Color{0, 0, 0, 0});
        for (const Shape& s : shapes) {
            // Floor and ceil round the box outwards so that samples on its edge are still asked: x
            // from 10.3 to 12.1 becomes samples 20 up to, not including, 25. Clamping to the
            // buffer lets shapes hang over the canvas edge, and a box wholly outside leaves an
            // empty loop.
            const int x0 = std::max(0, static_cast<int>(std::floor(s.x0 * Samples)));
            const int y0 = std::max(0, static_cast<int>(std::floor(s.y0 * Samples)));
            const int x1 = std::min(sw, static_cast<int>(std::ceil(s.x1 * Samples)));
            const int y1 = std::min(sh, static_cast<int>(std::ceil(s.y1 * Samples)));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Samples are taken at their centres. Samples 20 and 21 ask at x = 10.25 and
                    // 10.75, evenly placed about the middle of pixel 10.
                    const Color top = s.colour({(static_cast<float>(x) + 0.5f) / Samples, (static_cast<float>(y) + 0.5f) / Samples});
                    // Skips points the shape does not cover. It also keeps the a below above zero,
                    // which the division needs when the buffer is still empty there.
                    if (top.a <= 0) continue;
                    Color& c = buffer[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)];
                    // Ordinary "over" blending with straight colours: weigh both by their alpha,
                    // add, then divide by the joint alpha. Half-opaque white over opaque black
                    // gives a = 0.5 + 1 * 0.5 = 1 and grey 0.5. Over an empty sample c.a is 0, and
                    // the top colour comes through unchanged.
                    const float a = top.a + c.a * (1 - top.a);
                    c = {(top.r * top.a + c.r * c.a * (1 - top.a)) / a, (top.g * top.a + c.g * c.a * (1 - top.a)) / a,
                         (top.b * top.a + c.b * c.a * (1 - top.a)) / a, a};
                }
        }
        auto out = std::make_unique<Engine::Texture2D>(width, height);
        const float n = Samples * Samples;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Collects colour already multiplied by alpha, so that empty samples, which are
                // black, do not darken the edges.
                Color sum{0, 0, 0, 0};
                for (int sy = 0; sy < Samples; ++sy)
                    for (int sx = 0; sx < Samples; ++sx) {
                        const Color& c = buffer[static_cast<std::size_t>(y * Samples + sy) * static_cast<std::size_t>(sw) +
                                                static_cast<std::size_t>(x * Samples + sx)];
                        sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                    }
                // Colour is divided by the summed alpha, but alpha by the number of samples. One
                // opaque white sample among four gives white with alpha 0.25, where a plain
                // average would give dark grey. With no coverage at all the division would be 0 /
                // 0, hence the second branch.
                out->SetPixel(x, y, sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n} : Color{0, 0, 0, 0});
            }
        return out;
    }

    // --- primitives ---
    void Gradient(Color bottom, Color top, float y0 = 0, float y1 = H) {
        // Covers just the rows from y0 to y1, which must differ. Called with y0 = G = 250 and y1 =
        // 1000, row 625 lies halfway between the two colours.
        Add({[=](Vector2 p) { return Color::Lerp(bottom, top, Engine::Clamp01((p.y - y0) / (y1 - y0))); }, 0, y0, W, y1});
    }
    void Rect(float x0, float y0, float x1, float y1, Color c) {
        // Takes two corners, not a corner and a size. There is no inside test: the box alone
        // shapes the rectangle, so its edges snap outwards to the sample grid of half a pixel.
        Add({[=](Vector2) { return c; }, x0, y0, x1, y1});
    }
    void Disc(Vector2 centre, float r, Color c) {
        // Compares squared lengths, which saves a square root for each sample.
        Add({[=](Vector2 p) { return (p - centre).SqrMagnitude() <= r * r ? c : Color{0, 0, 0, 0}; },
             centre.x - r, centre.y - r, centre.x + r, centre.y + r});
    }
    void Ellipse(Vector2 centre, float rx, float ry, Color c) {
        Add({[=](Vector2 p) {
                 // Scales the offset so that the ellipse becomes the unit circle. Neither radius
                 // may be 0.
                 const float dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
                 return dx * dx + dy * dy <= 1 ? c : Color{0, 0, 0, 0};
             },
             centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry});
    }
    void Ring(Vector2 centre, float r0, float r1, Color c) {
        // The hole inside r0 stays transparent, so whatever was painted before shows through it.
        Add({[=](Vector2 p) {
                 const float d = (p - centre).SqrMagnitude();
                 return d >= r0 * r0 && d <= r1 * r1 ? c : Color{0, 0, 0, 0};
             },
             centre.x - r1, centre.y - r1, centre.x + r1, centre.y + r1});
    }
    void Polygon(std::vector<Vector2> pts, Color c) {
        // The box starts inside out, with its low corner at W, H and its high corner at 0, and
        // each point pulls it into place. When the points lie outside the canvas the box can end
        // up larger than needed, but never too small.
        float x0 = W, y0 = H, x1 = 0, y1 = 0;
        for (Vector2 p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        // The points move into the closure here, so the box has to be measured first.
        Add({[pts = std::move(pts), c](Vector2 p) {
                 // Counts the edges that cross the row of p to its right; an odd number means
                 // inside. In a square from 0 to 10, the point 5, 5 crosses the right edge alone.
                 // Winding does not matter and concave outlines work, as the offer's sparkles
                 // need. The first half of the condition rules out level edges, so the division by
                 // their height difference is never by zero.
                 bool inside = false;
                 for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                     if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                         p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                         inside = !inside;
                 return inside ? c : Color{0, 0, 0, 0};
             },
             x0, y0, x1, y1});
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) { Polygon({a, b, c}, colour); }
    // A band under a wavy top edge: y = base + amp * sin(x * freq + phase).
    void Hills(float base, float amp, float freq, float phase, Color c) {
        // Fills everything from the wave down to row 0, not just a band. The part below G is
        // hidden later by PaintGround. freq is in radians per pixel: 0.012 gives a wave about 524
        // pixels long.
        Add({[=](Vector2 p) { return p.y <= base + amp * std::sin(p.x * freq + phase) ? c : Color{0, 0, 0, 0}; }, 0, 0, W,
             base + std::abs(amp)});
    }
    // A straight stroke of the given width from a to b.
    void Line(Vector2 a, Vector2 b, float width, Color c) {
        const Vector2 d = b - a;
        // The lower bound on the squared length allows a and b to be the same point: t is then 0
        // and the stroke becomes a disc.
        const float len2 = std::max(d.SqrMagnitude(), 1e-6f), r = width / 2;
        Add({[=](Vector2 p) {
                 // Finds the nearest point of the segment and measures from there. The clamp gives
                 // round ends: from 0, 0 to 10, 0, the point 12, 0 has t = 1.2, clamped to 1, so
                 // its distance is 2 and a stroke 6 wide covers it.
                 const float t = Engine::Clamp01(Vector2::Dot(p - a, d) / len2);
                 return (p - (a + d * t)).SqrMagnitude() <= r * r ? c : Color{0, 0, 0, 0};
             },
             std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r});
    }
};

// --- the parts of a theme -------------------------------------------------------------------------

enum class Skyline {
    // PaintSkyline has one case for each of these, some shared by two related kinds, and no
    // default: a new value paints nothing until it gets its own case.
    Hills, Mountains, Pines, Trees, City, Dunes, Mesas, Pagodas, Castle, CaveTeeth, Bricks, Sea, Craters,
    Interior, Tent, Stands, Grid, Shelves, Checker, Studs, Candy, CloudFloor, Flames, Pipes, Bars, Domes,
    Columns, Ropes, Pixels, Cells, Shacks, Deck, Ferris, Mondrian, Cards, Hearts, Volcano, Tiles, Palms
};
// PaintWeather decides which of these lie behind the skyline and which in front. A new kind counts
// as in front unless it is added to the test there.
enum class Weather { None, Clouds, Stars, Snow, Rain, Embers, Bubbles, Petals, Confetti, Sparkles, Leaves, Fog, Bokeh, Bats };
enum class Light { None, Sun, Moon, Planet, Lamp };
enum class Ground { Grass, Sand, Stone, Tiles, Planks, Bricks, Snow, Water, Lava, Metal, Carpet, Checker, Dirt, Cloud };

// The rows of Looks fill this by position, so the order of the fields is the order of the columns.
// Most columns are plain integers: swapping two fields or adding one in the middle would compile
// and quietly shift colours.
struct Look {
    // Also used in file names and table rows, and compared with the background kind's name at the
    // same index.
    std::string_view kind;
    std::uint32_t skyBottom, skyTop;
    Skyline skyline;
    std::uint32_t far, near;  // the skyline's back and front colours
    Light light;
    // Used well beyond PaintLight: lit windows, wall niches, lava and balloons of colour in
    // several skylines take it too. That is why many rows with Light::None still set it.
    std::uint32_t lightColour;
    Weather weather;
    // Some skylines borrow this as an extra colour, among them Stands, Shelves, Studs, Ferris and
    // Mondrian, so it can matter even where the weather is None.
    std::uint32_t weatherColour;
    Ground ground;
    // groundColour fills the whole floor first, groundDetail draws the pattern over it.
    std::uint32_t groundColour, groundDetail;
    std::uint32_t material;  // the tint of the stage's own surfaces in this theme
};

// --- skylines ---
void Windows(Canvas& c, float x0, float x1, float y0, float y1, Color lit, Color dark, int salt) {
    // Windows are 11 x 15 on a grid of 22 x 30, set in from the walls. A front 54 wide gets two
    // columns, at 10 and 32, because a third at 54 would not fit. A front that is too small gets
    // none.
    for (float y = y0 + 14; y + 14 < y1; y += 30)
        for (float x = x0 + 10; x + 12 < x1; x += 22) {
            // The window's own position seeds the choice, so about 55 in 100 are lit and the
            // pattern stays the same from run to run. The salt keeps neighbouring buildings from
            // sharing a pattern.
            const bool on = Hash(static_cast<int>(x * 7 + y), salt) < 0.55f;
            c.Rect(x, y, x + 11, y + 15, on ? lit : dark);
        }
}

// Draws the layer that stands on G, or hangs from the top in the case of the cave. Within a case
// the far shapes come first because later shapes cover them. The constants are pixels, laid out
// for the 640 x 1000 backdrop.
void PaintSkyline(Canvas& c, const Look& l, int salt) {
    const Color far = Hex(l.far), near = Hex(l.near);
    // k picks an independent number for the same i, such as a position with k = 0 and a height
    // with k = 1. Keeping k below 31 keeps the streams of two themes apart, since salt 1 with k =
    // 31 would equal salt 2 with k = 0.
    auto rnd = [salt](int i, int k = 0) { return Hash(i, salt * 31 + k); };
    switch (l.skyline) {
    case Skyline::Hills:
        // The random phase runs from 0 to almost 6, close to a full turn, so each theme gets its
        // hills at another place. The back row averages 120 above the horizon and the front row
        // 55.
        c.Hills(G + 120, 40, 0.012f, rnd(1) * 6, far);
        c.Hills(G + 55, 28, 0.021f, rnd(2) * 6, near);
        break;
    case Skyline::Mountains:
        for (int i = 0; i < 4; ++i) {
            // Peaks stand 220 apart with up to 60 of shift, and rise 260 to 460 above the horizon.
            const float x = -60 + i * 220 + rnd(i) * 60, top = G + 260 + rnd(i, 1) * 200;
            c.Triangle({x - 200, G}, {x + 200, G}, {x, top}, far);
            c.Triangle({x - 58, top - 90}, {x + 58, top - 90}, {x, top}, Hex(0xffffff, 0.9f));
        }
        c.Hills(G + 50, 22, 0.02f, rnd(9) * 6, near);
        break;
    case Skyline::Pines:
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < (row ? 7 : 10); ++i) {
                // Row 0 is ten small trees set back on higher ground, row 1 seven larger ones in
                // front. s scales every measure below, so proportions hold: at s = 1.4 the tip is
                // 170 * 1.4 = 238 above the base.
                const float x = (row ? 50.0f : 10.0f) + i * (row ? 95.0f : 70.0f), s = (row ? 1.4f : 1.0f) + rnd(i, row) * 0.4f;
                const Color col = row ? near : far;
                const float base = row ? G + 10 : G + 60;
                c.Rect(x - 6 * s, base, x + 6 * s, base + 40 * s, Mix(col, Hex(0x3a2a1a), 0.5f));
                c.Triangle({x - 48 * s, base + 30 * s}, {x + 48 * s, base + 30 * s}, {x, base + 130 * s}, col);
                c.Triangle({x - 36 * s, base + 80 * s}, {x + 36 * s, base + 80 * s}, {x, base + 170 * s}, col);
            }
        break;
    case Skyline::Palms:
        c.Rect(0, G, W, G + 130, far);  // the sea
        // Both sides of a glint use the same random numbers, so each is 40 wide and 4 high
        // wherever it falls.
        for (int i = 0; i < 14; ++i)
            c.Rect(20 + rnd(i) * 600, G + 20 + rnd(i, 1) * 100, 60 + rnd(i) * 600, G + 24 + rnd(i, 1) * 100, Hex(0xffffff, 0.6f));
        for (int i = 0; i < 2; ++i) {
            // One palm leaning in from each edge of the view.
            const float x = i ? 610.0f : 30.0f, h = i ? 230.0f : 280.0f, lean = i ? -60.0f : 60.0f;
            const Vector2 top{x + lean, G + h};
            Vector2 from{x, G};
            // Builds the trunk from eight strokes along a curve. Height grows with t but the lean
            // with t squared, so it leaves the ground upright and bends near the top: halfway up,
            // a lean of 60 has moved it just 15. The width shrinks from 16 to 10, and the last
            // stroke ends exactly at top.
            for (int k = 1; k <= 8; ++k) {
                const float t = k / 8.0f;
                const Vector2 to{x + lean * t * t, G + h * t};
                c.Line(from, to, 16 - 6 * t, Hex(k % 2 ? 0x9a7046 : 0x8a6440));
                from = to;
            }
            for (int k = 0; k < 6; ++k) {
                // Six fronds fan from about 11 to 169 degrees. The 45 taken off the tip exceeds
                // the most that 40 * sin can add, so every tip hangs below the crown while the
                // middle point stays above it.
                const float a = 0.2f + k * 0.55f;
                const Vector2 tip = top + Vector2{110 * std::cos(a), 40 * std::sin(a) - 45};
                c.Triangle(top, tip, top + Vector2{55 * std::cos(a), 30 * std::sin(a) + 6}, near);
            }
            // Painted last to cover the point where the fronds meet.
            c.Disc(top + Vector2{0, -8}, 10, Hex(0x6b4a2a));
        }
        break;
    case Skyline::Trees:
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 6; ++i) {
                // Trees in the back row are smaller and start 50 higher, which reads as distance.
                // The trunk goes first so that the three discs of the crown cover its top.
                const float x = (row ? 60.0f : 10.0f) + i * 118 + rnd(i, row) * 30, s = row ? 1.2f : 0.9f;
                const float base = row ? G : G + 50;
                const Color col = row ? near : far;
                c.Rect(x - 9 * s, base, x + 9 * s, base + 80 * s, Mix(col, Hex(0x4a3020), 0.6f));
                c.Disc({x - 30 * s, base + 95 * s}, 38 * s, col);
                c.Disc({x + 30 * s, base + 100 * s}, 36 * s, col);
                c.Disc({x, base + 130 * s}, 46 * s, Mix(col, Hex(0xffffff), 0.12f));
            }
        break;
    case Skyline::City:
    case Skyline::Shacks:
        for (int row = 0; row < 2; ++row) {
            // Starts left of the picture and goes on until the right edge is passed, so the number
            // of buildings depends on their random widths. Each is at least 60 wide, which ends
            // the loop. The 6 taken off when drawing leaves a gap between neighbours.
            float x = row ? -10.0f : -30.0f;
            for (int i = 0; x < W; ++i) {
                const float w = (l.skyline == Skyline::Shacks ? 70 : 60) + rnd(i, row + 4) * 60;
                const float h = (row ? 120 : 220) + rnd(i, row + 6) * (l.skyline == Skyline::Shacks ? 60 : 260);
                const Color col = row ? near : far;
                c.Rect(x, G, x + w - 6, G + h, col);
                if (l.skyline == Skyline::Shacks) {
                    // A slanted sheet for a roof: it overhangs the left wall by 6 and rises 8 to
                    // 10 towards the right.
                    c.Polygon({{x - 6, G + h}, {x + w, G + h + 8}, {x + w, G + h + 24}, {x - 6, G + h + 14}}, Mix(col, Hex(0xa0a0a0), 0.5f));
                    c.Rect(x + w * 0.3f, G, x + w * 0.55f, G + 50, Mix(col, Hex(0x000000), 0.4f));
                } else {
                    // Adding i and row * 50 gives each building its own salt. At 60 or more per
                    // building a row holds far fewer than 50, so the two rows do not share salts.
                    Windows(c, x, x + w - 6, G + (row ? 20 : 60), G + h, Hex(l.lightColour, 0.9f), Mix(col, Hex(0x000000), 0.25f), salt + i + row * 50);
                }
                x += w;
            }
        }
        break;
    case Skyline::Dunes:
        c.Hills(G + 110, 45, 0.008f, rnd(1) * 6, far);
        c.Hills(G + 45, 20, 0.015f, rnd(2) * 6, near);
        break;
    case Skyline::Mesas:
        for (int i = 0; i < 3; ++i) {
            const float x = 60 + i * 230 + rnd(i) * 40, w = 110 + rnd(i, 1) * 60, h = 150 + rnd(i, 2) * 150;
            // The flat top is 60 percent as wide as the foot, and the lighter strip painted next
            // marks its upper edge.
            c.Polygon({{x - w, G}, {x - w * 0.6f, G + h}, {x + w * 0.6f, G + h}, {x + w, G}}, far);
            c.Rect(x - w * 0.6f, G + h - 12, x + w * 0.6f, G + h, Mix(far, Hex(0xffffff), 0.2f));
        }
        c.Hills(G + 30, 12, 0.02f, rnd(4) * 6, near);
        break;
    case Skyline::Pagodas:
        for (int i = 0; i < 2; ++i) {
            const float x = 150 + i * 330;
            const int tiers = 3 + i;
            for (int t = 0; t < tiers; ++t) {
                // Each storey is 80 higher and 18 narrower than the one below, so half widths run
                // 120, 102, 84. A roof ends at y + 85 and the next wall starts at y + 80: being
                // painted later, that wall covers the seam.
                const float y = G + t * 80, w = 120 - t * 18;
                c.Rect(x - w * 0.55f, y, x + w * 0.55f, y + 60, far);
                c.Polygon({{x - w - 10, y + 55}, {x + w + 10, y + 55}, {x + w * 0.6f, y + 85}, {x - w * 0.6f, y + 85}}, near);
            }
            c.Line({x, G + tiers * 80.0f + 20}, {x, G + tiers * 80.0f + 90}, 6, near);
        }
        break;
    case Skyline::Castle:
        for (int i = 0; i < 4; ++i) {
            const float x = 60 + i * 170, w = 70 + (i % 2) * 30, h = 260 + rnd(i) * 200;
            c.Rect(x - w / 2, G, x + w / 2, G + h, far);
            c.Triangle({x - w / 2 - 12, G + h}, {x + w / 2 + 12, G + h}, {x, G + h + 120}, near);
            c.Rect(x - 10, G + h * 0.6f, x + 10, G + h * 0.6f + 36, Hex(l.lightColour, 0.9f));
        }
        // The curtain wall comes after the towers and hides their feet. Its teeth are 22 wide on a
        // step of 40, leaving gaps of 18.
        c.Rect(0, G, W, G + 170, Mix(far, Hex(0x000000), 0.12f));
        for (float x = 0; x < W; x += 40) c.Rect(x, G + 170, x + 22, G + 195, Mix(far, Hex(0x000000), 0.12f));
        break;
    case Skyline::CaveTeeth:
        for (int i = 0; i < 11; ++i) {
            // These teeth hang from the top edge, 80 to 260 long; the second loop raises shorter
            // ones from the ground.
            const float x = i * 64.0f + 10, len = 80 + rnd(i) * 180;
            c.Triangle({x - 30, H}, {x + 30, H}, {x, H - len}, far);
        }
        for (int i = 0; i < 7; ++i) {
            const float x = 30 + i * 100.0f + rnd(i, 3) * 30, len = 40 + rnd(i, 4) * 90;
            c.Triangle({x - 26, G}, {x + 26, G}, {x, G + len}, near);
        }
        break;
    case Skyline::Bricks:
    case Skyline::Tiles:
        c.Rect(0, G, W, H, far);  // the mortar
        for (int row = 0; G + row * 40 < H; ++row) {
            // For Bricks, odd rows move by half a brick, 40 of 80; for Tiles the shift is 0 and
            // the joints line up. Starting at -80 keeps the left edge covered even in a shifted
            // row.
            const float y = G + row * 40.0f, shift = (row % 2) * (l.skyline == Skyline::Bricks ? 40.0f : 0.0f);
            for (float x = -80 + shift; x < W; x += 80) {
                // A small tint for each brick, from -0.08 to +0.08: a random 0.75 gives 0.04, so 4
                // percent white, and a negative tone mixes in black instead. The column and 97
                // times the row seed it, so a brick keeps its shade.
                const float tone = (rnd(static_cast<int>(x) + row * 97) - 0.5f) * 0.16f;
                c.Rect(x + 3, y + 3, x + 77, y + 37, Mix(near, tone > 0 ? Hex(0xffffff) : Hex(0x000000), std::abs(tone)));
            }
        }
        for (int i = 0; i < 3; ++i) {
            const float x = 110 + i * 210;
            // Niches in the mortar colour: a rectangle with a disc on top makes the rounded arch,
            // and a smaller disc inside is the light.
            c.Rect(x - 40, G + 330, x + 40, G + 470, far);
            c.Disc({x, G + 470}, 40, far);
            c.Disc({x, G + 430}, 22, Hex(l.lightColour, 0.85f));
        }
        break;
    case Skyline::Sea:
    case Skyline::Deck:
        c.Rect(0, G, W, G + 150, far);
        for (int i = 0; i < 14; ++i)
            c.Rect(20 + rnd(i) * 600, G + 20 + rnd(i, 1) * 120, 60 + rnd(i) * 600, G + 24 + rnd(i, 1) * 120, Hex(0xffffff, 0.6f));
        if (l.skyline == Skyline::Deck) {
            c.Rect(380, G, 396, G + 620, Hex(0x6b4a2a));
            c.Polygon({{396, G + 600}, {396, G + 240}, {600, G + 260}}, Hex(0xfff8e8));
            c.Polygon({{380, G + 560}, {380, G + 260}, {230, G + 280}}, Hex(0xf0e6d0));
            // The hull follows the mast and sails so that it hides the foot of the mast. Posts and
            // a rail close the deck above it.
            c.Rect(0, G, W, G + 70, near);
            for (float x = 10; x < W; x += 50) c.Rect(x, G + 70, x + 10, G + 130, near);
            c.Rect(0, G + 125, W, G + 140, near);
        } else {
            c.Hills(G + 175, 20, 0.03f, 1, near);
            c.Rect(0, G, W, G + 150, far);
        }
        break;
    case Skyline::Craters:
    case Skyline::Volcano:
        if (l.skyline == Skyline::Volcano) {
            c.Polygon({{40, G}, {260, G + 380}, {380, G + 380}, {600, G}}, far);
            c.Polygon({{260, G + 380}, {380, G + 380}, {350, G + 330}, {300, G + 320}}, Hex(l.lightColour));
            c.Polygon({{300, G + 320}, {335, G + 320}, {370, G + 140}, {310, G + 170}}, Hex(l.lightColour, 0.9f));
            // Smoke puffs: each is 18 further right and 5 larger in radius than the last, and
            // translucent so that overlaps look denser.
            for (int i = 0; i < 5; ++i) c.Disc({300 + i * 18.0f, G + 440 + rnd(i) * 150}, 18 + i * 5.0f, Hex(0x5a5060, 0.55f));
        } else {
            c.Hills(G + 90, 30, 0.01f, rnd(1) * 6, far);
            for (int i = 0; i < 6; ++i) c.Ellipse({40 + i * 110.0f + rnd(i) * 30, G + 30 + rnd(i, 1) * 40}, 40, 12, near);
        }
        break;
    case Skyline::Interior:
    case Skyline::Shelves:
        c.Rect(0, G, W, G + 170, near);
        c.Rect(0, G + 165, W, G + 180, Mix(near, Hex(0xffffff), 0.3f));
        for (int i = 0; i < 2; ++i) {
            const float x = 160 + i * 320;
            if (l.skyline == Skyline::Interior) {
                // A window built from back to front: a dark frame, the bright pane 10 smaller on
                // each side, then the two bars that cross it.
                c.Rect(x - 90, G + 280, x + 90, G + 540, Mix(far, Hex(0x000000), 0.3f));
                c.Rect(x - 80, G + 290, x + 80, G + 530, Hex(l.lightColour));
                c.Rect(x - 4, G + 290, x + 4, G + 530, Mix(far, Hex(0x000000), 0.3f));
                c.Rect(x - 80, G + 405, x + 80, G + 413, Mix(far, Hex(0x000000), 0.3f));
            } else {
                c.Rect(x - 130, G + 200, x + 130, G + 620, Mix(near, Hex(0x000000), 0.2f));
                for (int s = 0; s < 4; ++s) {
                    const float y = G + 220 + s * 100;
                    c.Rect(x - 125, y, x + 125, y + 8, near);
                    for (int b = 0; b < 8; ++b) {
                        // The index b + s * 8 + i * 40 differs for each book on both shelves, so
                        // no two share a draw from rnd. Heights run from 40 to 80 within a shelf
                        // step of 100.
                        const float bx = x - 115 + b * 30, bh = 40 + rnd(b + s * 8 + i * 40) * 40;
                        const std::uint32_t tint = b % 3 == 0 ? l.lightColour : (b % 3 == 1 ? l.weatherColour : l.far);
                        c.Rect(bx, y + 8, bx + 22, y + 8 + bh, Hex(tint));
                    }
                }
            }
        }
        break;
    case Skyline::Tent:
        for (int i = 0; i < 12; ++i) {
            // Stripes 60 wide at the ground run up almost to a point. The apex keeps 8 percent of
            // the stripe's distance from the middle: the first stripe is centred at -10, so it
            // ends at 320 - 330 * 0.08 = 293.6.
            const float x0 = i * 60.0f - 40;
            c.Polygon({{x0, G}, {x0 + 60, G}, {320 + (x0 + 30 - 320) * 0.08f, H}}, i % 2 ? far : near);
        }
        for (int i = 0; i < 16; ++i) c.Disc({20 + i * 40.0f, G + 640 + 30 * std::sin(i * 0.8f)}, 8, Hex(l.lightColour));
        break;
    case Skyline::Stands:
    case Skyline::Ropes:
        if (l.skyline == Skyline::Stands) {
            for (int row = 0; row < 6; ++row) {
                const float y = G + 60 + row * 55;
                // Higher rows are darker, up to 30 percent black at row 5. Odd rows of heads move
                // by 10, half of their spacing, so that heads fall between those below.
                c.Rect(0, y, W, y + 50, Mix(far, Hex(0x000000), row * 0.06f));
                for (int i = 0; i < 32; ++i)
                    c.Disc({10 + i * 20.0f + (row % 2) * 10, y + 32}, 7, Hex(i % 3 == 0 ? l.weatherColour : (i % 3 == 1 ? l.near : l.lightColour)));
            }
            c.Rect(0, G, W, G + 60, near);
        } else {
            c.Rect(0, G, W, G + 80, near);
            for (int i = 0; i < 3; ++i) c.Rect(0, G + 130 + i * 60.0f, W, G + 138 + i * 60.0f, Hex(i == 1 ? 0xffffff : l.far));
            c.Rect(30, G, 50, G + 300, Hex(0xd0d0d0));
            c.Rect(590, G, 610, G + 300, Hex(0xd0d0d0));
            for (int i = 0; i < 3; ++i)
                c.Triangle({100 + i * 220.0f, H}, {60 + i * 220.0f, G + 300}, {240 + i * 220.0f, G + 300}, Hex(l.lightColour, 0.18f));
        }
        break;
    case Skyline::Grid:
        // Perspective lines from one vanishing point to feet 115 apart. The outer feet lie far
        // outside the picture so that the floor fills its corners.
        for (int i = 0; i <= 16; ++i) c.Line({320, G + 260}, {-600 + i * 115.0f, G}, 3, near);
        for (int i = 0; i < 8; ++i) {
            // Each gap is 0.72 of the one before, which makes the floor recede: the lines lie at
            // 0, 72.8, 125.2 and about 163 above G, closing in on the horizon line at 260.
            const float y = G + 260 * (1 - std::pow(0.72f, static_cast<float>(i)));
            c.Rect(0, y, W, y + 3, near);
        }
        for (int i = 0; i < 7; ++i) {
            const float x = 20 + i * 95, h = 120 + rnd(i) * 260;
            c.Rect(x, G + 260, x + 60, G + 260 + h, far);
            c.Rect(x, G + 260 + h - 4, x + 60, G + 260 + h, near);
        }
        break;
    case Skyline::Checker:
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 8; ++col) {
                const float y = G + row * 40, x = col * 80.0f;
                if ((row + col) % 2) c.Rect(x, y, x + 80, y + 40, near);
                else c.Rect(x, y, x + 80, y + 40, far);
            }
        for (int i = 0; i < 3; ++i) {
            const float x = 110 + i * 210, s = 1 + i * 0.15f;
            const Color piece = Hex(i % 2 ? 0xf4efe6 : 0x2a2a30);
            c.Polygon({{x - 40 * s, G + 280}, {x + 40 * s, G + 280}, {x + 20 * s, G + 300 + 120 * s}, {x - 20 * s, G + 300 + 120 * s}}, piece);
            c.Disc({x, G + 320 + 140 * s}, 30 * s, piece);
        }
        break;
    case Skyline::Studs:
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 5; ++i) {
                const float x = i * 140.0f - (row % 2) * 70, y = G + row * 90;
                const std::uint32_t colours[] = {l.far, l.near, l.lightColour, l.weatherColour};
                const Color col = Hex(colours[(i + row * 3) % 4]);
                c.Rect(x + 2, y, x + 138, y + 86, col);
                // Studs reach 10 above a brick 86 high, but the next row begins at 90 and is
                // painted later, so just 4 of them show except on the top row.
                for (int s = 0; s < 4; ++s) c.Rect(x + 14 + s * 32, y + 86, x + 34 + s * 32, y + 96, Mix(col, Hex(0x000000), 0.12f));
            }
        break;
    case Skyline::Candy:
        c.Hills(G + 100, 35, 0.016f, 2, far);
        for (int i = 0; i < 4; ++i) {
            const float x = 80 + i * 160;
            c.Rect(x - 5, G, x + 5, G + 220, Hex(0xffffff));
            c.Disc({x, G + 250}, 50, Hex(i % 2 ? l.near : l.lightColour));
            c.Ring({x, G + 250}, 20, 28, Hex(0xffffff, 0.8f));
        }
        c.Hills(G + 40, 18, 0.03f, 0.5f, near);
        break;
    case Skyline::CloudFloor:
        for (int i = 0; i < 9; ++i) c.Disc({i * 80.0f, G + 40 + rnd(i) * 30}, 70 + rnd(i, 1) * 20, far);
        for (int i = 0; i < 2; ++i) {
            const float x = 180 + i * 280;
            c.Rect(x - 22, G + 60, x + 22, G + 420, near);
            c.Rect(x - 34, G + 420, x + 34, G + 445, near);
        }
        // The beam that joins both columns. Its 180 and 460 repeat the x values of the loop above
        // and have to change with them.
        c.Rect(180 - 34, G + 440, 460 + 34, G + 470, near);
        break;
    case Skyline::Flames:
        for (int i = 0; i < 12; ++i) {
            const float x = i * 58.0f, h = 140 + rnd(i) * 220;
            c.Triangle({x - 45, G}, {x + 45, G}, {x + (rnd(i, 2) - 0.5f) * 40, G + h}, far);
        }
        for (int i = 0; i < 14; ++i) {
            const float x = i * 50.0f + 20, h = 60 + rnd(i, 3) * 120;
            c.Triangle({x - 30, G}, {x + 30, G}, {x, G + h}, near);
        }
        break;
    case Skyline::Pipes:
        for (int i = 0; i < 4; ++i) {
            const float x = 60 + i * 160, h = 260 + rnd(i) * 280;
            c.Rect(x - 26, G, x + 26, G + h, far);
            c.Rect(x - 32, G + h - 20, x + 32, G + h, Mix(far, Hex(0xffffff), 0.2f));
            // Puffs drift right and upwards from the chimney and grow from radius 24 to 44.
            for (int k = 0; k < 3; ++k) c.Disc({x + 10 + k * 22.0f, G + h + 30 + k * 40.0f}, 24 + k * 10.0f, Hex(0xd8d8d8, 0.55f));
        }
        c.Rect(0, G + 120, W, G + 150, near);
        c.Rect(0, G, W, G + 60, near);
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{120 + i * 200.0f, G + 240};
            // Eight discs, an eighth of a turn apart (0.785 radians), stand out as the teeth of a
            // gear. The large disc fills its body and the small one, in the far colour, is the
            // axle hole.
            for (int t = 0; t < 8; ++t) {
                const float a = t * 0.785f;
                c.Disc(at + Vector2{std::cos(a), std::sin(a)} * 46, 14, near);
            }
            c.Disc(at, 44, near);
            c.Disc(at, 16, far);
        }
        break;
    case Skyline::Bars:
        c.Rect(0, G, W, G + 120, near);
        c.Rect(200, G + 420, 440, G + 600, Hex(l.lightColour));
        // The bars come after the window, so they cross in front of it.
        for (float x = 0; x < W; x += 48) c.Rect(x, G, x + 12, H, far);
        c.Rect(0, G + 380, W, G + 394, far);
        break;
    case Skyline::Domes:
        for (int i = 0; i < 3; ++i) {
            // The middle dome is enlarged: half width 110 and height 300, against 70 and 180 at
            // the sides.
            const float x = 100 + i * 220, w = 70 + (i == 1) * 40, h = 180 + (i == 1) * 120;
            c.Rect(x - w, G, x + w, G + h, far);
            c.Ellipse({x, G + h + 40}, w * 0.85f, 80, near);
            c.Triangle({x - 14, G + h + 100}, {x + 14, G + h + 100}, {x, G + h + 160}, near);
            c.Rect(x - 15, G + h * 0.4f, x + 15, G + h * 0.4f + 60, Mix(far, Hex(0x000000), 0.35f));
            c.Disc({x, G + h * 0.4f + 60}, 15, Mix(far, Hex(0x000000), 0.35f));
        }
        break;
    case Skyline::Columns:
        c.Rect(0, G, W, G + 40, near);
        for (int i = 0; i < 5; ++i) {
            // Odd columns are 420 high and meet the beam at G + 460 exactly, since they start at G
            // + 40. Even ones are 380 down to 220 high and stop short of it, as if broken.
            const float x = 64 + i * 128, h = i % 2 ? 420 : 380 - rnd(i) * 160;
            c.Rect(x - 26, G + 40, x + 26, G + 40 + h, far);
            for (int f = 0; f < 3; ++f) c.Rect(x - 16 + f * 14, G + 50, x - 12 + f * 14, G + 30 + h, Mix(far, Hex(0x000000), 0.1f));
            c.Rect(x - 36, G + 40 + h, x + 36, G + 60 + h, near);
        }
        c.Rect(0, G + 460, W, G + 500, near);
        c.Triangle({0, G + 500}, {W, G + 500}, {320, G + 620}, near);
        break;
    case Skyline::Pixels:
        for (int col = 0; col < 20; ++col) {
            // Heights move in whole blocks of 32. A sine of 0 gives floor(3) = 3 steps, so 64 + 96
            // = 160. The salt shifts the wave from theme to theme, and blocks drawn 31 wide leave
            // a thin line between them.
            const float x = col * 32.0f, h = 64 + std::floor((std::sin(col * 0.6f + salt) + 1) * 3) * 32;
            for (float y = 0; y < h; y += 32) c.Rect(x, G + y, x + 31, G + y + 31, (static_cast<int>(y / 32) + col) % 2 ? near : far);
        }
        for (int i = 0; i < 4; ++i) {
            const float x = 60 + i * 160, y = G + 480 + rnd(i) * 200;
            for (int k = 0; k < 4; ++k) c.Rect(x + k * 24, y, x + k * 24 + 23, y + 23, Hex(0xffffff));
            c.Rect(x + 24, y + 24, x + 71, y + 47, Hex(0xffffff));
        }
        break;
    case Skyline::Cells:
        for (int i = 0; i < 14; ++i) {
            const Vector2 at{rnd(i) * W, G + rnd(i, 1) * (H - G)};
            const float r = 30 + rnd(i, 2) * 70;
            // Translucent, so overlapping cells show through each other. The small, brighter disc
            // sits off centre as a nucleus.
            c.Disc(at, r, Alpha(i % 2 ? far : near, 0.55f));
            c.Disc(at + Vector2{r * 0.2f, r * 0.1f}, r * 0.3f, Alpha(Hex(l.lightColour), 0.7f));
        }
        break;
    case Skyline::Ferris:
        c.Ring({200, G + 380}, 185, 195, far);
        for (int i = 0; i < 12; ++i) {
            // Twelve spokes, 30 degrees (0.5236 radians) apart. The cabins are plain rectangles
            // below the rim point, not turned with the spoke, so they hang upright all the way
            // round.
            const float a = i * 0.5236f;
            const Vector2 rim{200 + 190 * std::cos(a), G + 380 + 190 * std::sin(a)};
            c.Line({200, G + 380}, rim, 5, far);
            c.Rect(rim.x - 16, rim.y - 30, rim.x + 16, rim.y - 6, Hex(i % 2 ? l.lightColour : l.weatherColour));
        }
        c.Line({200, G + 380}, {130, G}, 10, far);
        c.Line({200, G + 380}, {270, G}, 10, far);
        for (int i = 0; i < 30; ++i) {
            const float x = 340 + i * 10.0f;
            // Posts follow a sine over about one full turn, with heights between 20 and 260, and
            // together trace a coaster's track.
            c.Rect(x, G, x + 4, G + 140 + 120 * std::sin(i * 0.22f), near);
        }
        break;
    case Skyline::Mondrian: {
        const float xs[] = {0, 150, 260, 470, 640}, ys[] = {G, G + 190, G + 330, G + 560, H};
        const std::uint32_t colours[] = {l.far, 0xf4f0e6, l.near, 0xf4f0e6, l.lightColour, 0xf4f0e6, 0xf4f0e6, l.weatherColour};
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) c.Rect(xs[k] + 6, ys[r] + 6, xs[k + 1] - 6, ys[r + 1] - 6, Hex(colours[(r * 3 + k) % 8]));
        break;
    }
    case Skyline::Cards:
        for (int i = 0; i < 5; ++i) {
            const float x = 70 + i * 125, y = G + 40 + rnd(i) * 80;
            c.Rect(x - 45, y, x + 45, y + 130, Hex(0xfbf7ee));
            c.Rect(x - 45, y, x + 45, y + 4, far);
            if (i % 2) c.Triangle({x - 18, y + 65}, {x + 18, y + 65}, {x, y + 95}, near);
            else {
                // A heart from two discs and a triangle pointing down. The diamond-like mark on
                // the odd cards is the plain triangle above.
                c.Disc({x - 10, y + 70}, 12, far);
                c.Disc({x + 10, y + 70}, 12, far);
                c.Triangle({x - 22, y + 66}, {x + 22, y + 66}, {x, y + 40}, far);
            }
        }
        for (int i = 0; i < 3; ++i) {
            const float x = 100 + i * 220;
            c.Rect(x - 8, G + 200, x + 8, G + 330, Hex(0xf5ead2));
            c.Ellipse({x, G + 340}, 90, 40, i % 2 ? near : far);
        }
        break;
    case Skyline::Hearts:
        for (int i = 0; i < 9; ++i) {
            const Vector2 at{rnd(i) * W, G + 60 + rnd(i, 1) * 600};
            const float s = 18 + rnd(i, 2) * 26;
            const Color col = Alpha(i % 2 ? far : near, 0.8f);
            c.Disc(at + Vector2{-s * 0.5f, 0}, s * 0.55f, col);
            c.Disc(at + Vector2{s * 0.5f, 0}, s * 0.55f, col);
            c.Triangle(at + Vector2{-s * 1.05f, -s * 0.15f}, at + Vector2{s * 1.05f, -s * 0.15f}, at + Vector2{0, -s * 1.3f}, col);
        }
        c.Hills(G + 60, 20, 0.02f, 1, near);
        break;
    }
}

// --- lights and weather ---
void PaintLight(Canvas& c, const Look& l) {
    // Lights have fixed places high in the sky and go in before the skyline, so tall buildings can
    // cover them. A wider, faint disc under the bright one makes the glow.
    const Color col = Hex(l.lightColour);
    switch (l.light) {
    case Light::None: break;
    case Light::Sun:
        c.Disc({470, 840}, 84, Alpha(col, 0.3f));
        c.Disc({470, 840}, 52, col);
        break;
    case Light::Moon:
        c.Disc({150, 830}, 60, Alpha(col, 0.2f));
        c.Disc({150, 830}, 40, col);
        c.Disc({134, 842}, 10, Mix(col, Hex(0x000000), 0.1f));
        break;
    case Light::Planet:
        c.Disc({460, 780}, 88, col);
        // The ring is painted across the planet, then a disc 8 smaller and 12 higher covers its
        // middle. What remains at the sides looks like a ring passing behind.
        c.Ellipse({460, 780}, 150, 18, Alpha(Mix(col, Hex(0xffffff), 0.5f), 0.7f));
        c.Disc({460, 792}, 80, col);
        break;
    case Light::Lamp:
        for (int i = 0; i < 3; ++i) {
            const float x = 110 + i * 210.0f;
            c.Line({x, H}, {x, 900}, 3, Hex(0x2a2a2a));
            c.Disc({x, 890}, 44, Alpha(col, 0.18f));
            c.Disc({x, 892}, 14, col);
        }
        break;
    }
}

// Called twice for each theme, before the skyline with front false and after it with front true.
// The test below lets a given weather through in exactly one of the two calls.
void PaintWeather(Canvas& c, const Look& l, int salt, bool front) {
    const Color col = Hex(l.weatherColour);
    auto rnd = [salt](int i, int k) { return Hash(i, salt * 17 + k); };
    const bool behind = l.weather == Weather::Stars || l.weather == Weather::Clouds || l.weather == Weather::Fog;
    // Stars have behind = true, so they pass when front is false and return when it is true. For
    // snow it is the other way round.
    if (front == behind) return;
    switch (l.weather) {
    case Weather::None: break;
    case Weather::Clouds:
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{60 + i * 230.0f + rnd(i, 0) * 60, 560 + rnd(i, 1) * 300};
            const float s = 0.6f + rnd(i, 2) * 0.5f;
            c.Disc({at.x - 40 * s, at.y}, 28 * s, Alpha(col, 0.9f));
            c.Disc({at.x, at.y + 14 * s}, 38 * s, Alpha(col, 0.9f));
            c.Disc({at.x + 42 * s, at.y + 2 * s}, 30 * s, Alpha(col, 0.9f));
            c.Rect(at.x - 60 * s, at.y - 22 * s, at.x + 66 * s, at.y + 4 * s, Alpha(col, 0.9f));
        }
        break;
    case Weather::Stars:
        // Stars begin at row 380, a little above the horizon, and have radii from 1 to 3.2.
        for (int i = 0; i < 110; ++i) c.Disc({rnd(i, 0) * W, 380 + rnd(i, 1) * 620}, 1 + rnd(i, 2) * 2.2f, Alpha(col, 0.9f));
        break;
    case Weather::Fog:
        for (int i = 0; i < 4; ++i) c.Ellipse({rnd(i, 0) * W, 300 + i * 150.0f}, 260, 34, Alpha(col, 0.22f));
        break;
    case Weather::Snow:
    case Weather::Sparkles:
    case Weather::Bokeh:
        for (int i = 0; i < (l.weather == Weather::Bokeh ? 26 : 70); ++i) {
            // Points are spread between the horizon and the top edge. Lower ones would be wasted,
            // because the ground is painted over them.
            const Vector2 at{rnd(i, 0) * W, G + rnd(i, 1) * (H - G)};
            if (l.weather == Weather::Snow) c.Disc(at, 2 + rnd(i, 2) * 3, Alpha(col, 0.9f));
            else if (l.weather == Weather::Bokeh) c.Disc(at, 10 + rnd(i, 2) * 22, Alpha(col, 0.18f));
            else {
                const float s = 3 + rnd(i, 2) * 5;
                // Two thin diamonds, one upright and one level, cross to make a four-pointed
                // glint.
                c.Polygon({at + Vector2{0, s * 2}, at + Vector2{s * 0.4f, 0}, at + Vector2{0, -s * 2}, at + Vector2{-s * 0.4f, 0}}, Alpha(col, 0.85f));
                c.Polygon({at + Vector2{s * 2, 0}, at + Vector2{0, s * 0.4f}, at + Vector2{-s * 2, 0}, at + Vector2{0, -s * 0.4f}}, Alpha(col, 0.85f));
            }
        }
        break;
    case Weather::Rain:
        for (int i = 0; i < 80; ++i) {
            const Vector2 at{rnd(i, 0) * W, G + rnd(i, 1) * (H - G)};
            c.Line(at, at + Vector2{-6, -26}, 2.2f, Alpha(col, 0.5f));
        }
        break;
    case Weather::Embers:
    case Weather::Bubbles:
    case Weather::Petals:
    case Weather::Confetti:
    case Weather::Leaves:
        for (int i = 0; i < (l.weather == Weather::Leaves ? 18 : 40); ++i) {
            const Vector2 at{rnd(i, 0) * W, G + rnd(i, 1) * (H - G)};
            const float s = 3 + rnd(i, 2) * 6;
            if (l.weather == Weather::Embers) c.Disc(at, s * 0.6f, Alpha(col, 0.8f));
            else if (l.weather == Weather::Bubbles) c.Ring(at, s * 1.2f, s * 1.2f + 2, Alpha(col, 0.7f));
            else if (l.weather == Weather::Petals) c.Ellipse(at, s, s * 0.55f, Alpha(col, 0.85f));
            else if (l.weather == Weather::Leaves) c.Ellipse(at, s * 1.3f, s * 0.6f, Alpha(Mix(col, Hex(0x8a4a1a), rnd(i, 3)), 0.9f));
            else {
                // Confetti cycles through four of the theme's colours, with white as the last.
                const std::uint32_t tints[] = {l.weatherColour, l.lightColour, l.near, 0xffffff};
                c.Rect(at.x, at.y, at.x + s, at.y + s * 0.6f, Hex(tints[i % 4], 0.9f));
            }
        }
        break;
    case Weather::Bats:
        for (int i = 0; i < 7; ++i) {
            // x stays within 40 to 600 because a wing reaches up to 2 * 20 = 40 to either side, so
            // no bat is cut off by the picture's edge.
            const Vector2 at{40 + rnd(i, 0) * 560, 600 + rnd(i, 1) * 320};
            const float s = 10 + rnd(i, 2) * 10;
            c.Triangle(at, at + Vector2{-s * 2, s * 0.8f}, at + Vector2{-s * 0.8f, -s * 0.2f}, col);
            c.Triangle(at, at + Vector2{s * 2, s * 0.8f}, at + Vector2{s * 0.8f, -s * 0.2f}, col);
            c.Disc(at, s * 0.4f, col);
        }
        break;
    }
}

// Runs last, so the plain fill hides what the hills and other shapes left below the horizon.
// Patterns that rise above G, such as grass and cloud, then overlap the foot of the skyline.
void PaintGround(Canvas& c, const Look& l, int salt) {
    const Color col = Hex(l.groundColour), detail = Hex(l.groundDetail);
    auto rnd = [salt](int i, int k) { return Hash(i, salt * 13 + k); };
    c.Rect(0, 0, W, G, col);
    switch (l.ground) {
    case Ground::Grass:
        c.Rect(0, G - 16, W, G, detail);
        // Forty blades, 16 apart, start just under the horizon and stick out 10 above it to break
        // up the straight edge.
        for (int i = 0; i < 40; ++i) c.Triangle({i * 16.0f, G - 2}, {i * 16.0f + 10, G - 2}, {i * 16.0f + 5, G + 10}, detail);
        break;
    case Ground::Sand:
    case Ground::Dirt:
    case Ground::Snow:
        for (int i = 0; i < 26; ++i) c.Ellipse({rnd(i, 0) * W, rnd(i, 1) * (G - 20)}, 14 + rnd(i, 2) * 18, 4, detail);
        if (l.ground == Ground::Snow) c.Hills(G + 4, 5, 0.05f, 0, Mix(col, Hex(0xffffff), 0.5f));
        break;
    case Ground::Stone:
        for (int i = 0; i < 22; ++i) c.Ellipse({rnd(i, 0) * W, rnd(i, 1) * (G - 30) + 10}, 22 + rnd(i, 2) * 20, 12 + rnd(i, 3) * 8, detail);
        break;
    case Ground::Tiles:
    case Ground::Checker:
        for (int row = 0; row * 50 < G; ++row)
            for (int col2 = 0; col2 < 13; ++col2) {
                // Checker fills every second square. Tiles draws just the bottom and left joint of
                // each square, since the neighbours supply the other two. Thirteen squares of 50
                // make 650, enough for the width of 640.
                if (l.ground == Ground::Checker ? (row + col2) % 2 == 0 : true) {
                    const float x = col2 * 50.0f, y = row * 50.0f;
                    if (l.ground == Ground::Checker) c.Rect(x, y, x + 50, y + 50, detail);
                    else {
                        c.Rect(x, y, x + 50, y + 2, detail);
                        c.Rect(x, y, x + 2, y + 50, detail);
                    }
                }
            }
        break;
    case Ground::Planks:
        for (int row = 0; row * 36 < G; ++row) {
            c.Rect(0, row * 36.0f, W, row * 36.0f + 3, detail);
            for (int k = 0; k < 3; ++k) {
                // Three random joints per row, so the plank ends do not line up between rows.
                const float x = rnd(row, k) * W;
                c.Rect(x, row * 36.0f, x + 3, row * 36.0f + 36, detail);
            }
        }
        break;
    case Ground::Bricks:
        for (int row = 0; row * 30 < G; ++row)
            for (float x = -60 + (row % 2) * 30; x < W; x += 60) {
                c.Rect(x, row * 30.0f, x + 60, row * 30.0f + 3, detail);
                c.Rect(x, row * 30.0f, x + 3, row * 30.0f + 30, detail);
            }
        break;
    case Ground::Water:
    case Ground::Lava:
        for (int i = 0; i < 24; ++i) {
            const float y = rnd(i, 1) * (G - 10), x = rnd(i, 0) * W;
            c.Rect(x, y, x + 30 + rnd(i, 2) * 40, y + 4, Alpha(detail, 0.8f));
        }
        // The blobs use k from 3 to 5 and the streaks 0 to 2, so the two are scattered
        // independently.
        if (l.ground == Ground::Lava)
            for (int i = 0; i < 10; ++i) c.Disc({rnd(i, 3) * W, rnd(i, 4) * G}, 6 + rnd(i, 5) * 8, Alpha(detail, 0.9f));
        break;
    case Ground::Metal:
        for (int row = 0; row * 60 < G; ++row)
            for (int k = 0; k < 8; ++k) {
                const float x = k * 80.0f + 10, y = row * 60.0f + 10;
                c.Disc({x, y}, 4, detail);
                c.Rect(k * 80.0f, row * 60.0f, k * 80.0f + 80, row * 60.0f + 2, detail);
            }
        break;
    case Ground::Carpet:
        for (int i = 0; i < 8; ++i) c.Rect(0, 20 + i * 28.0f, W, 26 + i * 28.0f, Alpha(detail, 0.7f));
        for (int i = 0; i < 12; ++i) c.Polygon({{i * 56.0f + 28, 110}, {i * 56.0f + 44, 130}, {i * 56.0f + 28, 150}, {i * 56.0f + 12, 130}}, detail);
        break;
    case Ground::Cloud:
        for (int i = 0; i < 10; ++i) c.Disc({i * 70.0f, G - 10 + rnd(i, 0) * 10}, 40, detail);
        break;
    }
}

// Lists the layers of one theme from back to front: sky, distant weather, light, skyline, near
// weather, ground. The result is still a list of shapes; the caller rasterises it with
// Canvas::Paint. The salt gives two themes with the same skyline different scatter.
Canvas Paint(const Look& l, int salt) {
    Canvas c{Width, Height, {}};
    c.Gradient(Hex(l.skyBottom), Hex(l.skyTop), G);
    PaintWeather(c, l, salt, false);
    PaintLight(c, l);
    PaintSkyline(c, l, salt);
    PaintWeather(c, l, salt, true);
    PaintGround(c, l, salt);
    return c;
}

// One row per background kind, in value order.
using S = Skyline;
using Wx = Weather;
using L = Light;
using Gr = Ground;
// A row's position is its background kind's value and also, plus one, the salt of its picture.
// Moving a row or inserting one therefore repaints the later themes as well, and their files have
// to be written again.
const Look Looks[] = {
    {"Meadow", 0xd6f0fb, 0x79c3f0, S::Hills, 0xa8dc8a, 0x86c96a, L::Sun, 0xfff0a6, Wx::Clouds, 0xffffff, Gr::Grass, 0x6bb552, 0x5aa544, 0xffffff},
    {"Buildings", 0xfbe3c8, 0x8cb8e0, S::City, 0xa9b4c6, 0x7d8aa0, L::Sun, 0xffe9a0, Wx::Clouds, 0xffffff, Gr::Tiles, 0x9a9aa2, 0x7a7a84, 0xe6eaf2},
    {"Forest1", 0xcfe8d0, 0x8cc7a6, S::Pines, 0x6a9e74, 0x2f6b3c, L::Sun, 0xfffbe0, Wx::Clouds, 0xf4fff4, Gr::Grass, 0x3d6b34, 0x4f8a44, 0xd6ecc8},
    {"Ice", 0xeaf6ff, 0xa9d3f2, S::Mountains, 0xc3e0f5, 0xe2f1fb, L::Sun, 0xffffff, Wx::Snow, 0xffffff, Gr::Snow, 0xdff0fb, 0xc0dcee, 0xe4f2ff},
    {"Wilderness1", 0xffe7b8, 0x9fd0e8, S::Mesas, 0xd89a62, 0xc2854e, L::Sun, 0xfff3d0, Wx::None, 0, Gr::Dirt, 0xb97a46, 0x9a6236, 0xf4dcc0},
    {"BlueBrick", 0x5a7ab0, 0x2a3a6a, S::Bricks, 0x1e2a4a, 0x4a6aa0, L::None, 0xffd98a, Wx::None, 0, Gr::Stone, 0x3a4a70, 0x2a3858, 0xc4d2ee},
    {"CandleBrick", 0x7a5a3a, 0x3a2a1e, S::Bricks, 0x241a12, 0x8a6a48, L::None, 0xffb84a, Wx::Embers, 0xffc46a, Gr::Stone, 0x5a4434, 0x44342a, 0xf0d8b8},
    {"BoneBrick", 0xd8d0c0, 0x8a8070, S::Bricks, 0x4a4038, 0xcfc6b2, L::None, 0xa0e0a0, Wx::Fog, 0xe8e4da, Gr::Stone, 0x8a8070, 0x6a6256, 0xece6da},
    {"Forest2", 0xf6d8a8, 0xc97a4a, S::Trees, 0xc9823a, 0x8a4a2a, L::Sun, 0xffe6b0, Wx::Leaves, 0xe09040, Gr::Dirt, 0x6a4a2a, 0x8a6238, 0xf6dcc0},
    {"Cave", 0x3a3346, 0x1c1824, S::CaveTeeth, 0x2a2433, 0x4a4052, L::None, 0x7fe0ff, Wx::Sparkles, 0x7fe0ff, Gr::Stone, 0x4a4052, 0x3a3242, 0xc8c0d8},
    {"Wilderness2", 0xf0b87a, 0x6a4a7a, S::Mesas, 0x8a4a4a, 0x5a3238, L::Sun, 0xffd08a, Wx::None, 0, Gr::Dirt, 0x7a4a3a, 0x5a342a, 0xf0d0c0},
    {"Desert", 0xffe1a8, 0xf5a25d, S::Dunes, 0xe9b872, 0xdcaa62, L::Sun, 0xfff3d0, Wx::None, 0, Gr::Sand, 0xcf9a52, 0xe0b06a, 0xfbe6c4},
    {"Volcano", 0xf0875a, 0x5a2a3a, S::Volcano, 0x4a3038, 0x3a2a2e, L::None, 0xff6a2a, Wx::Embers, 0xff9a4a, Gr::Lava, 0x3a2a2e, 0xff6a2a, 0xf0c8b8},
    {"Beach", 0xc8ecff, 0x5fb8ef, S::Palms, 0x3aa0d8, 0x3f9a4a, L::Sun, 0xfffbe0, Wx::Clouds, 0xffffff, Gr::Sand, 0xf4dca2, 0xe6c98a, 0xfff4dc},
    {"Universe", 0x2a1e5a, 0x06051a, S::Craters, 0x565a6a, 0x44485a, L::Planet, 0xe59a5a, Wx::Stars, 0xffffff, Gr::Stone, 0x6b6f80, 0x565a6a, 0xd0d4ec},
    {"Japan", 0xfde8ee, 0xa8d8f0, S::Pagodas, 0x8a5a4a, 0xc2453a, L::Sun, 0xffd0c0, Wx::Petals, 0xf7b6c8, Gr::Grass, 0x7cb26a, 0x6aa05a, 0xf4e6e8},
    {"China", 0xfff0d0, 0xe0a080, S::Pagodas, 0xb8403a, 0x7a2a2a, L::Lamp, 0xffb040, Wx::None, 0, Gr::Tiles, 0xc8a070, 0xa07a50, 0xf6e0c8},
    {"WestAmerica", 0xfad8a0, 0xd88a50, S::Mesas, 0xb8603a, 0x8a4a2a, L::Sun, 0xfff0c0, Wx::None, 0, Gr::Sand, 0xd09a60, 0xb07a48, 0xf8e0c4},
    {"Australia", 0xffe8c0, 0x7ac0e8, S::Dunes, 0xd8703a, 0xb85a30, L::Sun, 0xffffff, Wx::None, 0, Gr::Dirt, 0xc0603a, 0xa04a2a, 0xf8d8c8},
    {"Chitei", 0x4a2a1a, 0x1a0e08, S::CaveTeeth, 0x3a2216, 0x6a3a22, L::None, 0xffa040, Wx::Embers, 0xff8a30, Gr::Lava, 0x4a2a1a, 0xff7a2a, 0xe8c8b0},
    {"Casino", 0x5a0f2a, 0x1f0612, S::Interior, 0x8a1c3a, 0x3a0a1a, L::Lamp, 0xffd25a, Wx::Bokeh, 0xffd25a, Gr::Carpet, 0x1f6b3a, 0x2a8a4a, 0xf0e0c0},
    {"Sasuke", 0xb8e0f8, 0x4a90d0, S::Stands, 0x5a6a8a, 0x2a3a5a, L::Sun, 0xffffff, Wx::None, 0xff5a5a, Gr::Water, 0x3a80c0, 0x9ad0f0, 0xe0ecf8},
    {"Sea", 0x4ab0d8, 0x0a3a6a, S::Cells, 0x2a80b0, 0x5ac0c0, L::None, 0xbff0ff, Wx::Bubbles, 0xdff6ff, Gr::Sand, 0xd8c090, 0xc0a878, 0xd0ecf4},
    {"Slum", 0xd8c8a8, 0x8a8070, S::Shacks, 0x8a7a6a, 0x6a5a4a, L::Sun, 0xfff0c0, Wx::None, 0, Gr::Dirt, 0x7a6a58, 0x5a4a3a, 0xe8dccc},
    {"Space", 0x0a0a2a, 0x000006, S::Grid, 0x1a1a3a, 0x3a3aa0, L::Planet, 0x7ab0ff, Wx::Stars, 0xffffff, Gr::Metal, 0x3a3a4a, 0x5a5a70, 0xd0d4f0},
    {"Sweet", 0xffe0f0, 0xffb0d8, S::Candy, 0xffc8e0, 0xf88ab8, L::Sun, 0xfff0a0, Wx::Confetti, 0xff5a8a, Gr::Checker, 0xfff0f6, 0xf8b8d0, 0xfff0f6},
    {"Ship", 0xd8f0ff, 0x7ac0f0, S::Deck, 0x2a70b0, 0x8a5a36, L::Sun, 0xffffff, Wx::Clouds, 0xffffff, Gr::Planks, 0xa87a4a, 0x8a5e36, 0xf4e6d4},
    {"School", 0xf8f0d8, 0xd8e8c8, S::Interior, 0x6a8a5a, 0xa8c8a0, L::None, 0xc8e8ff, Wx::None, 0, Gr::Planks, 0xc89a6a, 0xa87a4a, 0xf4ecdc},
    {"Magic", 0x6a3a9a, 0x1a0a3a, S::Castle, 0x3a2a6a, 0x8a4ac0, L::Moon, 0xfff6d0, Wx::Sparkles, 0xffe07a, Gr::Stone, 0x4a3a6a, 0x3a2a5a, 0xe0d0f4},
    {"Factory", 0xd8d0c0, 0x8a8a8a, S::Pipes, 0x6d7884, 0x4a525a, L::None, 0xffd06a, Wx::None, 0, Gr::Metal, 0x5a626a, 0x7a848e, 0xe0e4e8},
    {"Cyber", 0x3a0a5a, 0x0a0020, S::Grid, 0x2a0a4a, 0xff3ac8, L::Sun, 0xff7ad0, Wx::None, 0, Gr::Metal, 0x1a0a2a, 0x00e0ff, 0xe8d0ff},
    {"Horror", 0x4a5a4a, 0x0a100a, S::Trees, 0x2a342a, 0x141a14, L::Moon, 0xe8f0c0, Wx::Bats, 0x0a0a0a, Gr::Dirt, 0x2a2a22, 0x3a3a30, 0xc8d0c0},
    {"Dot", 0x8ad0ff, 0x4a90ff, S::Pixels, 0x40b040, 0x60d060, L::None, 0, Wx::None, 0, Gr::Bricks, 0xc0703a, 0x7a3a1a, 0xfff0e0},
    {"Micro", 0xd0f8e0, 0x80d8b0, S::Cells, 0x7ad0a0, 0xb0e8a0, L::None, 0xffffff, Wx::Bubbles, 0xffffff, Gr::Cloud, 0x9ad8b0, 0xb8ecc8, 0xe0f8ec},
    {"Prison", 0x8a8a8a, 0x4a4a50, S::Bars, 0x2a2a30, 0x6a6a6a, L::None, 0xd8e8ff, Wx::None, 0, Gr::Stone, 0x5a5a5a, 0x4a4a4a, 0xd8d8dc},
    {"Amusement", 0xffe8c8, 0x9ad0f8, S::Ferris, 0xd84a6a, 0x4a90d8, L::None, 0xffd25a, Wx::Confetti, 0x5ac05a, Gr::Tiles, 0xe0c8a8, 0xc0a888, 0xfff0e8},
    {"Bar", 0x5a3a2a, 0x2a1a12, S::Shelves, 0x7aa05a, 0x6a4a32, L::Lamp, 0xffc870, Wx::Bokeh, 0xffc870, Gr::Planks, 0x5a3a26, 0x44281a, 0xf0dcc4},
    {"Inside", 0xf4e8d8, 0xe8d4bc, S::Interior, 0xd8c0a0, 0xb89a7a, L::None, 0xbfe6ff, Wx::None, 0, Gr::Planks, 0xb08a62, 0x94704a, 0xfaf0e4},
    {"RedHood", 0xf0e8d0, 0xb8d8a0, S::Trees, 0x7aa85a, 0x4a7a3a, L::Sun, 0xffe8c0, Wx::Petals, 0xe83a3a, Gr::Grass, 0x5a8a3a, 0x4a7a30, 0xf4ecd8},
    {"Restaurant", 0xfaf0e0, 0xf0d8c0, S::Interior, 0xc84a3a, 0xf4ecd8, L::Lamp, 0xffe0a0, Wx::None, 0, Gr::Checker, 0xf4f0e8, 0x3a3a3a, 0xfff4e8},
    {"Pool", 0xe8f8ff, 0xa8e0f8, S::Tiles, 0xffffff, 0x8ad0f0, L::Sun, 0xffffff, Wx::None, 0, Gr::Water, 0x3ab0e0, 0xb0ecff, 0xe0f6ff},
    {"Cinderella", 0xd8d0ff, 0x6a5ab0, S::Castle, 0xe8e0ff, 0x8a7ae0, L::Moon, 0xffffff, Wx::Sparkles, 0xffffff, Gr::Tiles, 0xb8b0e0, 0x9a90c8, 0xeee8ff},
    {"SnowWhite", 0xe8f8e0, 0xa0d0a0, S::Trees, 0x90c080, 0x5a9a5a, L::Sun, 0xfff8d0, Wx::Petals, 0xffffff, Gr::Grass, 0x6ab05a, 0x5aa04a, 0xf0f8e8},
    {"Alice1", 0xfff0f8, 0xc8a8f0, S::Cards, 0xe03a4a, 0x3a3a3a, L::Sun, 0xfff0a0, Wx::Petals, 0xff8ac0, Gr::Checker, 0xf4f0f4, 0x3a3a4a, 0xf8ecf8},
    {"Alice2", 0xe8ffe8, 0x70c0a0, S::Cards, 0x8a3ac0, 0x3ac08a, L::Moon, 0xffffe0, Wx::Sparkles, 0xffe0ff, Gr::Grass, 0x4aa07a, 0x3a8a6a, 0xecf8f0},
    {"Composition", 0x1e1e22, 0x1e1e22, S::Mondrian, 0xd8302a, 0x1a4aa0, L::None, 0xf8d02a, Wx::None, 0x2a2a2a, Gr::Tiles, 0x2a2a2a, 0xf4f0e6, 0xfaf8f0},
    {"Museum", 0xf0e8dc, 0xd8ccb8, S::Columns, 0xe8e0d0, 0xc8bca8, L::None, 0xfff0d0, Wx::None, 0, Gr::Checker, 0xc8b8a0, 0x8a7a66, 0xf6f0e6},
    {"Heaven", 0xffffff, 0xffe8a8, S::CloudFloor, 0xffffff, 0xf4e8c8, L::Sun, 0xfff8d0, Wx::Sparkles, 0xffe8a0, Gr::Cloud, 0xf4f4ff, 0xffffff, 0xfffcf0},
    {"Hell", 0x8a1a0a, 0x1a0202, S::Flames, 0xd8401a, 0xff8a2a, L::None, 0xff4a1a, Wx::Embers, 0xffb02a, Gr::Lava, 0x2a0a06, 0xff5a1a, 0xf0c0b0},
    {"ArabianNights", 0x3a2a6a, 0x0a0a2a, S::Domes, 0xd8b070, 0x4ab0a0, L::Moon, 0xfff0c0, Wx::Stars, 0xfff0c0, Gr::Sand, 0xc8a060, 0xb08848, 0xf4e4c8},
    {"Circus", 0xfff0d8, 0xffd8a0, S::Tent, 0xf2a0a0, 0xfff6ec, L::None, 0xffd25a, Wx::Confetti, 0x4a8fe0, Gr::Sand, 0xd8a860, 0xc09048, 0xfff0e4},
    {"Labo", 0xe8f4f8, 0xc0dce8, S::Shelves, 0x5ac0a0, 0xa8c0cc, L::None, 0xa0e07a, Wx::Bubbles, 0x7ad0ff, Gr::Tiles, 0xe0ecf0, 0xb0c4cc, 0xf0f8fc},
    {"Medieval", 0xe8f0f8, 0x90b8e0, S::Castle, 0xb9b2a6, 0x5a6fb0, L::Sun, 0xffe8a0, Wx::Clouds, 0xffffff, Gr::Stone, 0x8a8272, 0x6a6458, 0xf0ece4},
    {"Moon", 0x1a1a2a, 0x020208, S::Craters, 0xb8b8c0, 0x8a8a96, L::Planet, 0x4a90e0, Wx::Stars, 0xffffff, Gr::Stone, 0xa8a8b0, 0x8a8a94, 0xe8e8f0},
    {"Suspicious", 0x3a2a4a, 0x100818, S::City, 0x2a2038, 0x1a1424, L::Moon, 0xffe06a, Wx::Fog, 0x8a7aa0, Gr::Bricks, 0x2a2430, 0x1a1620, 0xd0c8dc},
    {"Stadium", 0x9ad0f8, 0x3a80d0, S::Stands, 0x4a5a7a, 0x5ab05a, L::Lamp, 0xffffff, Wx::None, 0xffd25a, Gr::Grass, 0x4aa04a, 0x5ab85a, 0xe8f4e8},
    {"Ring", 0x2a2a3a, 0x0a0a12, S::Ropes, 0xd83a3a, 0x3a5ad8, L::Lamp, 0xffffff, Wx::Bokeh, 0xffffff, Gr::Carpet, 0x3a5ad8, 0x2a4ab0, 0xe0e4f4},
    {"Chess", 0xd8d0c8, 0x6a6070, S::Checker, 0x2a2a30, 0xf4efe6, L::None, 0, Wx::None, 0, Gr::Checker, 0xf4efe6, 0x2a2a30, 0xf0ece8},
    {"Lego", 0xb8e8ff, 0x5ab0f0, S::Studs, 0xe03a3a, 0x3a8ae0, L::Sun, 0xffd02a, Wx::Clouds, 0xffffff, Gr::Tiles, 0x5ab04a, 0x4a9a3a, 0xf4f8ec},
    {"Office", 0xeef2f6, 0xc8d4e0, S::Interior, 0x8aa0b8, 0x9aa6b4, L::None, 0xd8ecff, Wx::None, 0, Gr::Carpet, 0x6a7a8a, 0x5a6a7a, 0xeef2f6},
    {"Morvik_A", 0xffe0c8, 0xffa8a0, S::Hearts, 0xff7a8a, 0xffc0c8, L::Sun, 0xfff0d0, Wx::Sparkles, 0xffffff, Gr::Grass, 0xf0a0a8, 0xf8c0c8, 0xfff0f0},
    {"Tavela_A", 0xd8e8ff, 0x8aa8f0, S::Hearts, 0x7a8aff, 0xb0c0ff, L::Moon, 0xffffff, Wx::Stars, 0xffffff, Gr::Cloud, 0xc0ccf8, 0xe0e8ff, 0xf0f4ff},
};
// This compares the number of rows alone; main compares the names one by one when it runs.
static_assert(std::size(Looks) == VCT::Definition::BackgroundKindNames.size(), "one look per background kind");

std::string MaterialJson(const Look& l) {
    // Room for '#', six digits and the closing zero. A material above 0xffffff would be cut short
    // by snprintf. Meadow's white becomes #ffffff.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(l.material));
    return "{ \"name\": \"Stage" + std::string(l.kind) + "\", \"color\": \"" + colour + "\" }\n";
}

// The two tables, one row per kind in value order (docs/data-format.md).
std::string TableJson(std::string_view table, std::string_view field, std::string_view folder) {
    // The folder is a bare prefix, so it brings its own slash or file prefix: "Materials/Stage"
    // with Meadow gives "Materials/StageMeadow". Names go in without escaping and must hold no
    // quotes or backslashes.
    std::string out = "{\n  \"" + std::string(table) + "\": [\n";
    for (std::size_t i = 0; i < std::size(Looks); ++i) {
        const std::string kind(Looks[i].kind);
        out += "    {\"Kind\": \"" + kind + "\", \"" + std::string(field) + "\": {\"$asset\": \"" + std::string(folder) + kind + "\"}}";
        // A comma after each row but the last, as JSON allows no trailing one.
        out += i + 1 < std::size(Looks) ? ",\n" : "\n";
    }
    return out + "  ]\n}\n";
}

struct Hint {
    // Becomes the name of the PNG file.
    const char* locale;
    const char* text;
};

// The words on a rounded paper label.
std::unique_ptr<Engine::Texture2D> HintLabel(const Engine::Font& font, const Hint& h) {
    // Answers null when the font cannot draw the text; main then stops with exit code 1.
    auto text = font.Rasterize(h.text, 40, Hex(0x3a2a1a));
    if (!text) return nullptr;
    // Leaves 24 pixels at each side of the text and 16 above and below. The copy loop uses the
    // same 24 and 16 as offsets, so these numbers belong together.
    const int w = text->Width() + 48, hgt = text->Height() + 32;
    Canvas label{w, hgt, {}};
    const float r = 18;
    label.Add({[=](Vector2 p) {
                   // dx and dy measure how far p lies beyond the centres of the corner circles,
                   // and are 0 in between, so straight sides need no special case. With r = 18,
                   // the point 4, 4 has 14 and 14: 392 is more than 324, so it is outside the
                   // corner.
                   const float dx = std::max({r - p.x, 0.0f, p.x - (static_cast<float>(w) - r)});
                   const float dy = std::max({r - p.y, 0.0f, p.y - (static_cast<float>(hgt) - r)});
                   return dx * dx + dy * dy <= r * r ? Hex(0xfff7e0, 0.95f) : Color{0, 0, 0, 0};
               },
               0, 0, static_cast<float>(w), static_cast<float>(hgt)});
    auto out = label.Paint();
    // The text is already at final size with smooth edges, so it is blended in after Paint instead
    // of going through the shapes. Its alpha becomes the blend weight and the ink itself counts as
    // opaque.
    for (int y = 0; y < text->Height(); ++y)
        for (int x = 0; x < text->Width(); ++x) {
            const Color ink = text->GetPixel(x, y);
            if (ink.a <= 0) continue;
            const Color under = out->GetPixel(x + 24, y + 16);
            out->SetPixel(x + 24, y + 16, Color::Lerp(under, {ink.r, ink.g, ink.b, 1}, ink.a));
        }
    return out;
}

// The skin list's header: the word on a ribbon with folded ends.
std::unique_ptr<Engine::Texture2D> SkinListRibbon(const Engine::Font& font, const Hint& h) {
    auto text = font.Rasterize(h.text, 60, Hex(0xffffff));
    if (!text) return nullptr;
    // The 160 leaves 80 at each side of the text, more than the 56 of a fold, so the word stays on
    // the flat band.
    const int w = text->Width() + 160, hgt = text->Height() + 36;
    const float rw = static_cast<float>(w), rh = static_cast<float>(hgt), fold = 56, notch = 22;
    Canvas ribbon{w, hgt, {}};
    ribbon.Add({[=](Vector2 p) {
                    // Tested ahead of the tails so that the band lies over them where they
                    // overlap.
                    const bool band = p.x >= fold && p.x <= rw - fold && p.y >= 6 && p.y <= rh;
                    // The tails sit lower and end in a notch.
                    const float tail = std::min(p.x, rw - p.x);
                    // Measuring from the nearer side handles both tails with one formula. They run
                    // 8 under the band so that no gap opens. The notch is deepest at half height,
                    // where a point must be 22 in from the side, and shrinks to 0 at the tail's
                    // top and bottom.
                    const bool end = tail < fold + 8 && p.y >= 0 && p.y <= rh - 12 &&
                                     tail >= notch * (1 - std::abs(p.y - (rh - 12) * 0.5f) / ((rh - 12) * 0.5f));
                    if (band) return Hex(0xd8462e);
                    if (end) return Hex(0xa8301e);
                    return Color{0, 0, 0, 0};
                },
                0, 0, rw, rh});
    auto out = ribbon.Paint();
    // The band begins at row 6, not 0, so its middle is 3 above that of the picture; the added 3
    // centres the word on the band.
    const int ox = (w - text->Width()) / 2, oy = (hgt - text->Height()) / 2 + 3;
    for (int y = 0; y < text->Height(); ++y)
        for (int x = 0; x < text->Width(); ++x) {
            const Color ink = text->GetPixel(x, y);
            if (ink.a <= 0) continue;
            const Color under = out->GetPixel(x + ox, y + oy);
            out->SetPixel(x + ox, y + oy, Color::Lerp(under, {ink.r, ink.g, ink.b, 1}, ink.a));
        }
    return out;
}

// The skin offer's pictures, drawn in greys so that the window's colour tints them.
std::function<Color(Vector2)> RoundedBox(float w, float h, float r, Color c) {
    // The returned function works in the box's own coordinates, with its corner at 0, 0. To place
    // the box elsewhere the caller subtracts the offset from the point, as OfferPanel does for its
    // face.
    return [=](Vector2 p) {
        const float dx = std::max({r - p.x, 0.0f, p.x - (w - r)});
        const float dy = std::max({r - p.y, 0.0f, p.y - (h - r)});
        return dx * dx + dy * dy <= r * r ? c : Color{0, 0, 0, 0};
    };
}
constexpr int OfferWidth = 480, OfferHeight = 720;
// Stacks a white rounded box, a shaded face 14 smaller on each side, so that the white remains as
// a rim, and then sparkles or dots.
Canvas OfferPanel(bool special) {
    Canvas c{OfferWidth, OfferHeight, {}};
    const float w = OfferWidth, h = OfferHeight;
    c.Add({RoundedBox(w, h, 40, Hex(0xffffff)), 0, 0, w, h});
    // A rim, then the face shading from light at the top to dark at the bottom.
    const float inset = 14;
    // Serves as a mask only: its alpha says whether a point is on the face, while the colour comes
    // from the shading.
    const auto face = RoundedBox(w - 2 * inset, h - 2 * inset, 28, Hex(0xffffff));
    c.Add({[=](Vector2 p) {
               if (face({p.x - inset, p.y - inset}).a <= 0) return Color{0, 0, 0, 0};
               return Color::Lerp(Hex(0xb8b8b8), Hex(0xf4f4f4), Engine::Clamp01(p.y / h));
           },
           0, 0, w, h});
    if (special) {
        // Four-pointed sparkles scattered over the panel.
        for (int i = 0; i < 26; ++i) {
            // The centres stay 30 from the edges and the radius is at most 22, so no sparkle
            // leaves the panel. The salts are fixed numbers, which keeps the layout the same in
            // every run.
            const Vector2 at{30 + Hash(i, 41) * (w - 60), 30 + Hash(i, 42) * (h - 60)};
            const float r = 8 + Hash(i, 43) * 14;
            c.Polygon({{at.x, at.y + r}, {at.x + r * 0.25f, at.y + r * 0.25f}, {at.x + r, at.y},
                       {at.x + r * 0.25f, at.y - r * 0.25f}, {at.x, at.y - r}, {at.x - r * 0.25f, at.y - r * 0.25f},
                       {at.x - r, at.y}, {at.x - r * 0.25f, at.y + r * 0.25f}},
                      Hex(0xffffff, 0.85f));
        }
    } else {
        // Soft dots in a lattice.
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 8; ++col) {
                // Odd rows move by 30, half the step of 60, so the dots sit between those of the
                // rows next to them.
                const float x = 30 + col * 60.0f + (row % 2 ? 30.0f : 0.0f), y = 30 + row * 60.0f;
                c.Disc({x, y}, 9, Hex(0xffffff, 0.55f));
            }
    }
    return c;
}
// Rays around a glow; the window turns it.
Canvas OfferSunburst() {
    // Square, with both shapes fading to nothing before the border, so that the picture can be
    // turned about its centre without showing corners.
    constexpr int Size = 512;
    Canvas c{Size, Size, {}};
    const Vector2 centre{Size / 2.0f, Size / 2.0f};
    constexpr float Radius = Size / 2.0f, Pi = 3.14159265f;
    constexpr int Rays = 14;
    c.Add({[=](Vector2 p) {
               const Vector2 d = p - centre;
               const float r = d.Magnitude();
               if (r >= Radius) return Color{0, 0, 0, 0};
               // Turns the angle into a count of rays from -7 to 7; taking off the floor leaves
               // the position within one ray, and the first half of that is painted. Rays must be
               // a whole number, or a seam would appear where atan2 jumps from one end to the
               // other.
               float a = std::atan2(d.y, d.x) / (2 * Pi) * Rays;
               a -= std::floor(a);
               // Rays thin out towards the rim: halfway out the alpha is 0.55 * 0.5 = 0.275.
               const float fade = 1 - r / Radius;
               return a < 0.5f ? Hex(0xffffff, 0.55f * fade) : Color{0, 0, 0, 0};
           },
           0, 0, Size, Size});
    c.Add({[=](Vector2 p) {
               // The glow reaches 55 percent of the radius, about 141 pixels. Squaring 1 - r makes
               // it fall off quickly from 0.7 at the centre and end softly.
               const float r = (p - centre).Magnitude() / (Radius * 0.55f);
               return r < 1 ? Hex(0xffffff, 0.7f * (1 - r) * (1 - r)) : Color{0, 0, 0, 0};
           },
           0, 0, Size, Size});
    return c;
}

// Writes a file, or in check mode compares it with what is there; answers false on a difference.
struct Output {
    fs::path root;
    bool check;
    // A reference, so the log has to outlive this object.
    Engine::Log& log;
    // Counts files that are missing or differ in check mode, and pictures that could not be saved
    // in write mode. The methods return nothing; main reads this count for its exit code.
    int stale = 0;

    void Text(const fs::path& relative, const std::string& text) {
        const fs::path file = root / relative;
        if (check) {
            // Binary in both directions, so line ends are neither translated when written nor when
            // compared. A file that did not open reads as empty text, so that case is tested by
            // itself.
            std::ifstream in(file, std::ios::binary);
            const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.is_open() || now != text) Stale(relative);
            return;
        }
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Picture(const fs::path& relative, const Engine::Texture2D& picture) {
        const fs::path file = root / relative;
        if (check) {
            // The decoded pixels are compared, not the bytes of the file, so a PNG packed
            // differently but showing the same picture still passes. A missing file becomes null
            // without asking the loader.
            auto now = fs::exists(file) ? Engine::LoadTexturePng(file, &log) : nullptr;
            // The sizes must be compared before the pixels: this form of std::equal takes no end
            // for the second range and would read past a smaller picture.
            if (!now || now->Width() != picture.Width() || now->Height() != picture.Height() ||
                !std::equal(picture.Pixels().begin(), picture.Pixels().end(), now->Pixels().begin(), [](Engine::Color32 a, Engine::Color32 b) {
                    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                }))
                Stale(relative);
            return;
        }
        fs::create_directories(file.parent_path());
        if (!picture.SavePng(file, &log)) ++stale;
    }
    // Reports and goes on, so one check run names every stale file.
    void Stale(const fs::path& relative) {
        std::fprintf(stderr, "artgen: %s is missing or out of date (run tool_artgen assets)\n", relative.string().c_str());
        ++stale;
    }
};

}  // namespace

// Exit code 0 means all is written or up to date, 1 a stale or unsaved file, a table out of order
// or a font that failed, and 2 a wrong command line.
int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    // Writing takes exactly one argument that does not start with "--", so a lone --check or a
    // mistyped option prints the usage instead of becoming the name of a folder.
    if (!(argc == 2 && !std::string_view(argv[1]).starts_with("--")) && !check) {
        std::fprintf(stderr, "usage: artgen [--check] <assets-folder>\n");
        return 2;
    }
    Engine::Log log;
    Output out{argv[check ? 2 : 1], check, log};
    for (std::size_t i = 0; i < std::size(Looks); ++i) {
        const Look& look = Looks[i];
        // Guards against rows in the wrong order, which the count at compile time cannot see. It
        // is tested as each theme comes up, so in write mode the earlier themes are already on
        // disk when it stops.
        if (look.kind != VCT::Definition::BackgroundKindNames[i]) {
            std::fprintf(stderr, "artgen: look %zu is %s, the kind of that value is %s\n", i, std::string(look.kind).c_str(),
                         std::string(VCT::Definition::BackgroundKindNames[i]).c_str());
            return 1;
        }
        const std::string kind(look.kind);
        // The first Paint builds the list of shapes, the second rasterises it. Adding 1 to the
        // index gives the first theme salt 1.
        out.Picture(fs::path("Backgrounds") / (kind + ".png"), *Paint(look, static_cast<int>(i) + 1).Paint());
        out.Text(fs::path("Materials") / ("Stage" + kind + ".json"), MaterialJson(look));
    }
    // The table and field names go into the JSON exactly as spelled here. Both folder strings are
    // the prefixes of the paths written in the loop above, without the extension, and must change
    // along with them.
    out.Text("BackgroundsHolder.json", TableJson("Backgrounds", "Spirte", "Backgrounds/"));
    out.Text("StageMaterialHolder.json", TableJson("StaegMaterials", "Material", "Materials/Stage"));

    // The backdrops and tables need no font and are finished by now; without one, the labels,
    // headers and offer pictures below are not reached.
    auto font = Engine::Font::LoadDefault(log);
    if (!font || !font->IsValid()) return 1;
    const Hint hints[] = {{"en", "Draw a line!"}, {"ja-JP", "線をかいてね!"}, {"zh-Hans", "画一条线!"}};
    for (const Hint& h : hints) {
        auto label = HintLabel(*font, h);
        if (!label) return 1;
        out.Picture(fs::path("Localization") / "HintSprites" / (std::string(h.locale) + ".png"), *label);
    }
    // The same three locales as the hints, so each gets both a hint picture and a header.
    const Hint headers[] = {{"en", "Skins"}, {"ja-JP", "スキン"}, {"zh-Hans", "皮肤"}};
    for (const Hint& h : headers) {
        auto ribbon = SkinListRibbon(*font, h);
        if (!ribbon) return 1;
        out.Picture(fs::path("Localization") / "SkinListHeader" / (std::string(h.locale) + ".png"), *ribbon);
    }

    const fs::path offer = fs::path("Sprites") / "Offer";
    out.Picture(offer / "NormalSkinBackground.png", *OfferPanel(false).Paint());
    out.Picture(offer / "SpecialSkinBackground.png", *OfferPanel(true).Paint());
    out.Picture(offer / "Sunburst.png", *OfferSunburst().Paint());
    return out.stale == 0 ? 0 : 1;
}
