/*
 * Fills triangles and draws pictures on the CPU, straight into rows of 32-bit pixels.
 * FillTriangles limits the clip to the target, turns y to run downwards and joins neighbouring
 * triangles into polygons; Convex fills those that pass IsConvex, and Triangle takes the rest one
 * by one. Both end in Span, which writes one row through Over. Pictures take a separate path:
 * StretchImage makes a resized copy from sampling positions worked out once per axis, and
 * CopyImage clips, tints and blends a picture onto the target. Nothing is kept between calls.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ColorUtil.h"

namespace Engine {

namespace {

struct P {
    float x, y;
    Color c;
};

std::uint32_t Pack(Color32 c) {
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

// "Source over" for one colour on many pixels: per channel (s * a + d * (255 - a)) / 255 rounded,
// alpha a + d * (255 - a) / 255 rounded (the same sum with s = 255). Two channels share a 32-bit
// lane pair, and (v + 128 + ((v + 128) >> 8)) >> 8 rounds v / 255 exactly for v up to 255 * 255.
struct Over {
    // Each lane is 16 bits wide, and the largest sum, 255 * 255 + 128 = 65153, fits, so no carry
    // leaks into the neighbouring channel. For example, source 200 at alpha 128 over 100 gives
    // 25600 + 12700 = 38300, which comes out as 150.
    std::uint32_t rb, ag, ia;  // the source's share of red and blue, of alpha and green, with the rounding
    Over(std::uint32_t sr, std::uint32_t sg, std::uint32_t sb, std::uint32_t sa)
        : rb(((sr * sa) << 16 | (sb * sa)) + 0x00800080u), ag(((255 * sa) << 16 | (sg * sa)) + 0x00800080u), ia(255 - sa) {}
    std::uint32_t operator()(std::uint32_t dst) const {
        std::uint32_t lo = (dst & 0x00FF00FFu) * ia + rb;
        std::uint32_t hi = ((dst >> 8) & 0x00FF00FFu) * ia + ag;
        lo = ((lo + ((lo >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        // Alpha and green belong in the upper byte of their lanes, where the quotient already
        // sits, so unlike lo this is masked without a shift down.
        hi = (hi + ((hi >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
        return hi | lo;
    }
};

inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t sr, std::uint32_t sg, std::uint32_t sb, std::uint32_t sa) {
    return Over(sr, sg, sb, sa)(dst);
}

void Span(std::uint32_t* row, int x0, int x1, Color32 c) {
    if (c.a == 255) {
        std::fill(row + x0, row + x1, Pack(c));
    } else if (c.a > 0) {
        const Over over(c.r, c.g, c.b, c.a);
        for (int x = x0; x < x1; ++x) row[x] = over(row[x]);
    }
}

// Rounds up, clamped to [lo, hi] before converting, so wild coordinates stay defined.
inline int CeilClamped(float v, int lo, int hi) {
    // Written as a negated test so that NaN also ends here and never reaches the integer
    // conversion.
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    const int t = static_cast<int>(v);  // truncates towards zero; v > lo >= 0 here
    return t + (static_cast<float>(t) < v);
}

// Fills the pixels whose centres lie inside. Rows and columns both run from ceil(start - 0.5) up
// to but excluding ceil(end - 0.5): a span from 1.5 to 4.2 covers pixels 1, 2 and 3, and a
// neighbour starting at 4.2 begins at pixel 4.
void Triangle(const PixelTarget& t, const PixelClip& clip, P a, P b, P c) {
    // One infinite or NaN coordinate spoils the whole sum, so a single test covers all six.
    if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) return;
    // Three swaps sort the corners by y, leaving a at the top and c at the bottom; the edge from a
    // to c then spans every row.
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Equal y on all three corners gives a zero area, so this also protects the division by c.y -
    // a.y below. NaN fails the comparison and is dropped too.
    if (!(std::abs(area) > 1e-12f)) return;
    const bool uniform = a.c == b.c && b.c == c.c;
    const Color32 flat = ToColor32(a.c);

    const int yStart = CeilClamped(a.y - 0.5f, clip.y0, clip.y1);
    const int yMid = CeilClamped(b.y - 0.5f, clip.y0, clip.y1);
    const int yEnd = CeilClamped(c.y - 0.5f, clip.y0, clip.y1);
    const float stepLong = (c.x - a.x) / (c.y - a.y);
    float xLong = a.x + (static_cast<float>(yStart) + 0.5f - a.y) * stepLong;
    // Edges are walked a row at a time; the short edge changes at b.
    for (int half = 0; half < 2; ++half) {
        const P& s0 = half == 0 ? a : b;
        const P& s1 = half == 0 ? b : c;
        const int from = half == 0 ? yStart : yMid, to = half == 0 ? yMid : yEnd;
        // Passing this test means s1.y is greater than s0.y, so the short edge's slope never
        // divides by zero. A flat top or bottom simply has an empty half.
        if (from >= to) continue;
        const float stepShort = (s1.x - s0.x) / (s1.y - s0.y);
        float xShort = s0.x + (static_cast<float>(from) + 0.5f - s0.y) * stepShort;
        // Computed afresh from a, which drops the rounding error gathered while stepping through
        // the upper half.
        if (half == 1) xLong = a.x + (static_cast<float>(from) + 0.5f - a.y) * stepLong;
        for (int y = from; y < to; ++y, xLong += stepLong, xShort += stepShort) {
            const float xl = xLong < xShort ? xLong : xShort, xr = xLong < xShort ? xShort : xLong;
            const int x0 = CeilClamped(xl - 0.5f, clip.x0, clip.x1);
            const int x1 = CeilClamped(xr - 0.5f, clip.x0, clip.x1);
            if (x0 >= x1) continue;
            std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch;
            if (uniform) {
                Span(row, x0, x1, flat);
                continue;
            }
            // Colours vary: barycentric weights per pixel (gradients are rare; keep it simple).
            const float yc = static_cast<float>(y) + 0.5f;
            for (int x = x0; x < x1; ++x) {
                const float xc = static_cast<float>(x) + 0.5f;
                // The area keeps its sign, so the weights come out the same for either winding. At
                // corner b the numerator equals the area, giving wb = 1 and the other two 0.
                const float wb = ((xc - a.x) * (c.y - a.y) - (c.x - a.x) * (yc - a.y)) / area;
                const float wc = ((b.x - a.x) * (yc - a.y) - (xc - a.x) * (b.y - a.y)) / area;
                const float wa = 1.0f - wb - wc;
                const Color mix{a.c.r * wa + b.c.r * wb + c.c.r * wc, a.c.g * wa + b.c.g * wb + c.c.g * wc,
                                a.c.b * wa + b.c.b * wb + c.c.b * wc, a.c.a * wa + b.c.a * wb + c.c.a * wc};
                Span(row, x, x + 1, ToColor32(mix));
            }
        }
    }
}

// A convex polygon in one colour, one span a row (a circle's fan would cost a row per triangle).
void Convex(const PixelTarget& t, const PixelClip& clip, const P* pts, int n, Color32 color) {
    int top = 0, bottom = 0;
    for (int i = 1; i < n; ++i) {
        if (pts[i].y < pts[top].y) top = i;
        if (pts[i].y > pts[bottom].y) bottom = i;
    }
    const int yStart = CeilClamped(pts[top].y - 0.5f, clip.y0, clip.y1);
    const int yEnd = CeilClamped(pts[bottom].y - 0.5f, clip.y0, clip.y1);
    // Two chains from the top vertex down to the bottom one, one each way round, each walked a row
    // at a time along its current edge.
    struct Chain {
        const P* pts;
        int n, at, dir;
        // The very low end makes the first call pick an edge before x or step is used.
        float x = 0, step = 0, yEdgeEnd = -1e30f;
        // Must be called with yc rising by exactly one each time, since within an edge it only
        // adds one step. On entering a new edge it computes x directly from the edge's upper end.
        float X(float yc) {
            if (yc >= yEdgeEnd) {
                // Adding n keeps the index from going negative when dir is -1: from vertex 0 of 5
                // it gives 4.
                int next = (at + dir + n) % n;
                // Skips edges that end at or above this row centre, including ones too short to
                // contain any centre.
                while (pts[next].y <= yc && next != at) {
                    at = next;
                    next = (at + dir + n) % n;
                    if (pts[next].y < pts[at].y) break;  // past the bottom: stay on the last edge
                }
                const P& a = pts[at];
                const P& b = pts[next];
                const float dy = b.y - a.y;
                // A level edge has no usable slope, so x stays at its starting vertex.
                step = dy > 1e-12f ? (b.x - a.x) / dy : 0;
                x = a.x + (yc - a.y) * step;
                yEdgeEnd = b.y;
                return x;
            }
            x += step;
            return x;
        }
    };
    Chain left{pts, n, top, 1}, right{pts, n, top, -1};
    for (int y = yStart; y < yEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xa = left.X(yc), xb = right.X(yc);
        // Which chain lies on the left depends on the winding, so the two are ordered on each row.
        if (xa > xb) std::swap(xa, xb);
        const int x0 = CeilClamped(xa - 0.5f, clip.x0, clip.x1), x1 = CeilClamped(xb - 0.5f, clip.x0, clip.x1);
        if (x0 < x1) Span(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch, x0, x1, color);
    }
}

// Convex, simple and one colour: turns all one way and y goes down then up once.
bool IsConvex(const P* pts, int n) {
    if (n < 3) return false;
    int sign = 0, yTurns = 0;
    for (int i = 0; i < n; ++i) {
        const P& a = pts[i];
        const P& b = pts[(i + 1) % n];
        const P& c = pts[(i + 2) % n];
        if (!(a.c == b.c)) return false;
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Nearly straight corners are ignored, so extra points along a side do not disqualify a
        // polygon.
        if (cross > 1e-6f || cross < -1e-6f) {
            const int s = cross > 0 ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        // Counts the corners where y reverses; a convex outline has at most two, its top and
        // bottom. A star drawn in one stroke turns the same way at every corner but reverses more
        // often, so this count is what rejects it.
        if ((b.y - a.y) * (c.y - b.y) < 0) ++yTurns;
    }
    // A sign of 0 means all points lie on a line, which leaves nothing to fill.
    return sign != 0 && yTurns <= 2;
}

}  // namespace

void FillTriangles(const PixelTarget& target, PixelClip clip, std::span<const Vertex> vertices,
                   std::span<const std::int32_t> indices) {
    // After this the clip lies within the target, so the row loops index pixels without further
    // checks, and CeilClamped gets the non-negative lower bound it needs.
    clip.x0 = std::max(clip.x0, 0);
    clip.y0 = std::max(clip.y0, 0);
    clip.x1 = std::min(clip.x1, target.width);
    clip.y1 = std::min(clip.y1, target.height);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1 || !target.pixels) return;
    const float h = static_cast<float>(target.height);
    const auto n = static_cast<std::int32_t>(vertices.size());
    auto at = [&](std::int32_t i) {
        const Vertex& v = vertices[static_cast<std::size_t>(i)];
        return P{v.position.x, h - v.position.y, v.color};
    };
    auto valid = [&](std::int32_t i) { return i >= 0 && i < n; };
    std::vector<P> polygon;
    // One or two leftover indices at the end are ignored: 7 indices are read as 6.
    const std::size_t count = indices.size() - indices.size() % 3;
    std::size_t i = 0;
    while (i < count) {
        const std::int32_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        // A bad index costs only its own triangle.
        if (!valid(i0) || !valid(i1) || !valid(i2)) {
            i += 3;
            continue;
        }
        // Gather the triangles that continue a fan around i0, or the second half of a quad strip
        // segment (i0, i1, i2), (i2, i1, i3), into one polygon.
        polygon.assign({at(i0), at(i1), at(i2)});
        // next marks the first triangle not yet gathered, and last the fan's latest outer vertex.
        std::size_t next = i + 3;
        std::int32_t last = i2;
        // Triangles (0,1,2), (0,2,3), (0,3,4) share vertex 0 and each starts where the previous
        // one ended, so they become the polygon 0,1,2,3,4.
        while (next < count && indices[next] == i0 && indices[next + 1] == last && valid(indices[next + 2])) {
            last = indices[next + 2];
            polygon.push_back(at(last));
            next += 3;
        }
        // Tried only when no fan was found. (0,1,2), (2,1,3) becomes 0,1,3,2, the order that goes
        // round the quad instead of crossing it.
        if (next == i + 3 && next < count && indices[next] == i2 && indices[next + 1] == i1 && valid(indices[next + 2])) {
            polygon.assign({at(i0), at(i1), at(indices[next + 2]), at(i2)});
            next += 3;
        }
        const int sides = static_cast<int>(polygon.size());
        bool finite = true;
        // Convex has no finiteness check of its own, while Triangle does.
        for (const P& p : polygon) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        if (sides > 3 && finite && IsConvex(polygon.data(), sides)) {
            Convex(target, clip, polygon.data(), sides, ToColor32(polygon[0].c));
        } else {
            // Concave, multicoloured or single triangles are drawn from their original indices, so
            // gathering them does not change what is covered.
            for (std::size_t k = i; k < next; k += 3)
                if (valid(indices[k]) && valid(indices[k + 1]) && valid(indices[k + 2]))
                    Triangle(target, clip, at(indices[k]), at(indices[k + 1]), at(indices[k + 2]));
        }
        i = next;
    }
}

}  // namespace Engine

namespace Engine {

namespace {

// Where each destination pixel samples along one axis: SDL's 16.16 walk from the first pixel's
// centre. Linear sampling blends index and index + 1 by a 7-bit weight; both clamp to the edges.
struct Tap {
    int i0, i1, weight;
};

// Needs a positive to, which StretchImage ensures. Stretching 2 pixels to 4 gives a step of half a
// pixel: Nearest picks 0, 0, 1, 1, while Linear gives pixel 0 alone, then 0 and 1 with weights 32
// and 96, then pixel 1 alone.
std::vector<Tap> Taps(int from, int to, Sampling sampling) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    // Widened to 64 bits first, because shifting a side of 32768 or more by 16 would overflow an
    // int.
    const std::int64_t step = (static_cast<std::int64_t>(from) << 16) / to;
    if (sampling == Sampling::Nearest) {
        std::int64_t pos = step / 2;
        for (Tap& t : taps) {
            const int i = std::min(from - 1, static_cast<int>(pos >> 16));
            t = {i, i, 0};
            pos += step;
        }
        return taps;
    }
    // The centre of the first destination pixel in source units, less half a source pixel, so a
    // whole number falls on a source pixel's centre. It is negative when enlarging, which the loop
    // clamps to pixel 0.
    std::int64_t pos = ((std::int64_t{1} << 15) * from) / to - (std::int64_t{1} << 15);
    for (Tap& t : taps) {
        if (pos < 0) {
            t = {0, 0, 0};
        } else {
            const int i = static_cast<int>(pos >> 16);
            if (i >= from - 1) t = {from - 1, from - 1, 0};
            else t = {i, i + 1, static_cast<int>((pos & 0xFFFF) >> 9)};
        }
        pos += step;
    }
    return taps;
}

// Per channel a0 * (128 - w) + a1 * w, over 128, truncated as SDL does.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t iw = 128 - w;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((((a >> shift) & 255) * iw + ((b >> shift) & 255) * w) >> 7) << shift;
    return out;
}

}  // namespace

PixelImage StretchImage(const PixelImage& source, int width, int height, Sampling sampling, bool flipX, bool flipY) {
    PixelImage out;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    // Still true after blending, since mixing 255 with 255 gives exactly 255.
    out.opaque = source.opaque;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // An unchanged size needs no sampling: rows are copied exactly and the tap tables stay empty.
    const bool same = width == source.width && height == source.height;
    const std::vector<Tap> across = same ? std::vector<Tap>{} : Taps(source.width, width, sampling);
    const std::vector<Tap> down = same ? std::vector<Tap>{} : Taps(source.height, height, sampling);
    const auto row = [&](int y) { return source.pixels.data() + static_cast<std::ptrdiff_t>(y) * source.width; };
    for (int y = 0; y < height; ++y) {
        // Mirroring top to bottom only changes the row written to; sampling is the same either
        // way.
        std::uint32_t* dst = out.pixels.data() + static_cast<std::ptrdiff_t>(flipY ? height - 1 - y : y) * width;
        if (same) {
            std::copy(row(y), row(y) + width, dst);
        } else {
            const Tap& v = down[static_cast<std::size_t>(y)];
            const std::uint32_t* r0 = row(v.i0);
            const std::uint32_t* r1 = row(v.i1);
            for (int x = 0; x < width; ++x) {
                const Tap& h = across[static_cast<std::size_t>(x)];
                if (sampling == Sampling::Nearest) {
                    dst[x] = r0[h.i0];
                    continue;
                }
                // Down first, then across, as SDL blends.
                const std::uint32_t left = v.weight ? Mix(r0[h.i0], r1[h.i0], static_cast<std::uint32_t>(v.weight)) : r0[h.i0];
                const std::uint32_t right = v.weight ? Mix(r0[h.i1], r1[h.i1], static_cast<std::uint32_t>(v.weight)) : r0[h.i1];
                dst[x] = h.weight ? Mix(left, right, static_cast<std::uint32_t>(h.weight)) : left;
            }
        }
        // Done after sampling, so the result is an exact mirror of the unflipped picture.
        if (flipX) std::reverse(dst, dst + width);
    }
    return out;
}

void CopyImage(const PixelTarget& target, PixelClip clip, const PixelImage& image, int x, int y, Color32 tint) {
    // Intersects the clip with the target and the picture's own rectangle, so both row pointers
    // below stay in range.
    clip.x0 = std::max({clip.x0, 0, x});
    clip.y0 = std::max({clip.y0, 0, y});
    clip.x1 = std::min({clip.x1, target.width, x + image.width});
    clip.y1 = std::min({clip.y1, target.height, y + image.height});
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1 || !target.pixels || tint.a == 0) return;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int row = clip.y0; row < clip.y1; ++row) {
        // Skips the part cut off on the left: with x = -3 and a clip starting at 0, reading begins
        // at the picture's fourth pixel.
        const std::uint32_t* src = image.pixels.data() + static_cast<std::ptrdiff_t>(row - y) * image.width + (clip.x0 - x);
        std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch + clip.x0;
        const int n = clip.x1 - clip.x0;
        if (image.opaque && white && tint.a == 255) {
            std::copy(src, src + n, dst);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const std::uint32_t s = src[i];
            std::uint32_t a = s >> 24, r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255;
            if (!white) {
                r = r * tint.r / 255;
                g = g * tint.g / 255;
                b = b * tint.b / 255;
            }
            // Alphas multiply, rounding down: 128 under a tint alpha of 128 becomes 64.
            if (tint.a != 255) a = a * tint.a / 255;
            // Fully opaque pixels replace the target and fully clear ones leave it alone, so only
            // partial alpha pays for a blend.
            if (a == 255) dst[i] = 0xFF000000u | (r << 16) | (g << 8) | b;
            else if (a != 0) dst[i] = Blend(dst[i], r, g, b, a);
        }
    }
}

}  // namespace Engine
