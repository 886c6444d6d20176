#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// Geometry runs in double: stroke bands are 0.05 wide and may lie far from the origin.
struct P2 {
    double x, y;
};

double Cross(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double DistSq(P2 a, P2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
bool Same(P2 a, P2 b) { return a.x == b.x && a.y == b.y; }

constexpr double WeldSq = double(PhysicsLinearSlop) * double(PhysicsLinearSlop);
// A point nearer than this to the line through its neighbours adds nothing but slivers.
constexpr double CollinearDistance = PhysicsLinearSlop * 0.02;
constexpr double MergeBulge = PhysicsLinearSlop * 0.05;
// Stroke bands bend all along: their pieces may bulge a little more, which lets a curved stroke join
// three segments per piece instead of one.
constexpr double BandBulge = PhysicsLinearSlop * 0.1;

// x adds nothing between its neighbours a and c: it repeats c, or lies on the line a-c (the tip of
// a zero-width spike when a and c meet).
bool AddsNothing(P2 a, P2 x, P2 c) {
    if (DistSq(x, c) < WeldSq) return true;
    const double chordSq = DistSq(a, c);
    return chordSq < WeldSq || std::fabs(Cross(a, c, x)) <= CollinearDistance * std::sqrt(chordSq);
}

double SignedAreaOf(const std::vector<P2>& ring) {
    double sum = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (ring[j].x - ring[i].x) * (ring[j].y + ring[i].y);
    return sum * 0.5;
}

// Drops repeated points, collinear runs and zero-width spikes; answers the remaining ring in order.
std::vector<P2> CleanOutline(std::span<const Vector2> outline) {
    std::vector<P2> pts;
    pts.reserve(outline.size());
    for (Vector2 v : outline)
        if (v.IsFinite()) pts.push_back({v.x, v.y});
    const int n = static_cast<int>(pts.size());
    if (n < 3) return pts;

    std::vector<int> next(n), prev(n), work(n);
    std::vector<char> alive(n, 1);
    for (int i = 0; i < n; ++i) {
        next[i] = (i + 1) % n;
        prev[i] = (i + n - 1) % n;
        work[i] = n - 1 - i;
    }
    int count = n;
    while (!work.empty() && count >= 3) {
        int i = work.back();
        work.pop_back();
        if (!alive[i]) continue;
        const int a = prev[i], c = next[i];
        if (!AddsNothing(pts[a], pts[i], pts[c])) continue;
        alive[i] = 0;
        next[a] = c;
        prev[c] = a;
        --count;
        work.push_back(a);
        work.push_back(c);
    }
    std::vector<P2> ring;
    if (count < 3) {
        ring.resize(static_cast<std::size_t>(std::max(count, 0)));
        return ring;
    }
    int start = 0;
    while (!alive[start]) ++start;
    ring.reserve(static_cast<std::size_t>(count));
    int i = start;
    do {
        ring.push_back(pts[i]);
        i = next[i];
    } while (i != start);
    return ring;
}

struct Diagonal {
    int withUV, withVU;  // the triangles on either side: one has the edge u->v, the other v->u
    int u, v;
};

// Ear clipping over a counter-clockwise ring. Large rings look up nearby points through a grid so
// that every ear test stays local. Outlines that cross themselves get their small loops cut
// off; when no clean ear is left anywhere, only nearby corners may block an ear, and as a last
// resort a convex corner is cut regardless, so the loop always ends.
class EarClipper {
public:
    explicit EarClipper(std::vector<P2> ring) : _p(std::move(ring)) {
        const int n = static_cast<int>(_p.size());
        _next.resize(n);
        _prev.resize(n);
        _owner.assign(n, -1);
        _alive.assign(n, 1);
        for (int i = 0; i < n; ++i) {
            _next[i] = (i + 1) % n;
            _prev[i] = (i + n - 1) % n;
        }
        _count = n;
        if (n > GridThreshold) BuildGrid();
        _tris.reserve(static_cast<std::size_t>(n));
        _diagonals.reserve(static_cast<std::size_t>(n));
    }

    void Run() {
        // Candidates are tried nearest the last cut first, so a thin band is zipped up from its
        // ends in one go. When a whole round finds no ear, the ring is tidied, then small loops are
        // cut, then far strands stop blocking, and at last corners are cut regardless, one by one
        // where they stand.
        enum class Stage { Filter, Cure, Relax, Force };
        std::vector<int> candidates;
        int any = 0;
        Stage stage = Stage::Filter;
        bool progress = false;
        auto refill = [&] {
            candidates.clear();
            int i = any;
            for (int k = 0; k < _count; ++k, i = _prev[i]) candidates.push_back(i);
        };
        refill();
        while (_count > 3) {
            if (candidates.empty()) {
                if (progress) {
                    progress = false;
                    stage = Stage::Filter;
                    refill();
                    continue;
                }
                switch (stage) {
                    case Stage::Filter: any = FilterRing(any); stage = Stage::Cure; break;
                    case Stage::Cure: any = CureLocalIntersections(any); stage = Stage::Relax; break;
                    case Stage::Relax: _relaxed = true; stage = Stage::Force; break;
                    case Stage::Force:
                        any = ForceClip(any);
                        if (any < 0) return;  // nothing convex is left: the rest turns the wrong way
                        // Only corners near the cut can have become ears.
                        for (int k = 0, i = any; k < LocalWindow; ++k, i = _prev[i]) candidates.push_back(i);
                        for (int k = 0, i = _next[any]; k < LocalWindow; ++k, i = _next[i]) candidates.push_back(i);
                        continue;
                }
                if (_count > 3) refill();
                continue;
            }
            const int b = candidates.back();
            candidates.pop_back();
            if (!_alive[b] || !IsEar(b)) continue;
            const int a = _prev[b];
            int c = _next[b];
            Clip(b);
            Tidy(a);
            c = Tidy(c);
            any = c;
            progress = true;
            if (_alive[_prev[c]]) candidates.push_back(_prev[c]);
            candidates.push_back(c);
        }
        while (!_alive[any]) any = _next[any];
        if (_count == 3) {
            const int ear = any;
            const int a = _prev[ear], c = _next[ear];
            bool ccw = Cross(_p[a], _p[ear], _p[c]) > 0;
            Emit(a, ear, c, ccw);
            if (ccw && _owner[c] >= 0) _diagonals.push_back({static_cast<int>(_tris.size()) - 1, _owner[c], c, a});
        }
    }

    const std::vector<P2>& Points() const { return _p; }
    const std::vector<std::array<int, 3>>& Triangles() const { return _tris; }
    const std::vector<Diagonal>& Diagonals() const { return _diagonals; }

private:
    static constexpr int GridThreshold = 64;
    static constexpr int LocalWindow = 16;

    // Buckets the points in a grid of cells about two edges wide (counting sort, O(n)), so an ear
    // test looks only at the few points near its triangle.
    void BuildGrid() {
        const int n = static_cast<int>(_p.size());
        double minX = _p[0].x, minY = _p[0].y, maxX = minX, maxY = minY, edges = 0;
        for (int i = 0; i < n; ++i) {
            minX = std::min(minX, _p[i].x);
            minY = std::min(minY, _p[i].y);
            maxX = std::max(maxX, _p[i].x);
            maxY = std::max(maxY, _p[i].y);
            edges += std::sqrt(DistSq(_p[i], _p[_next[i]]));
        }
        double cell = std::max(2 * edges / n, 1e-6);
        const double w = maxX - minX, h = maxY - minY;
        // Never more than about four cells per point, however long and thin the outline.
        const double cells = (w / cell + 1) * (h / cell + 1);
        if (cells > 4.0 * n) cell *= std::sqrt(cells / (4.0 * n));
        _minX = minX;
        _minY = minY;
        _invCell = 1 / cell;
        _columns = static_cast<int>(w * _invCell) + 1;
        _rows = static_cast<int>(h * _invCell) + 1;
        _cellStart.assign(static_cast<std::size_t>(_columns) * _rows + 1, 0);
        std::vector<int> cellOf(n);
        for (int i = 0; i < n; ++i) {
            cellOf[i] = CellIndex(Column(_p[i].x), Row(_p[i].y));
            ++_cellStart[cellOf[i] + 1];
        }
        for (std::size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
        _cellItems.resize(n);
        std::vector<int> fill(_cellStart.begin(), _cellStart.end() - 1);
        for (int i = 0; i < n; ++i) _cellItems[fill[cellOf[i]]++] = i;
        _gridded = true;
    }
    int Column(double x) const { return std::clamp(static_cast<int>((x - _minX) * _invCell), 0, _columns - 1); }
    int Row(double y) const { return std::clamp(static_cast<int>((y - _minY) * _invCell), 0, _rows - 1); }
    int CellIndex(int column, int row) const { return row * _columns + column; }

    // A point of the ring that keeps the triangle a-b-c from being cut off. Points sitting exactly on
    // a corner of the triangle are where an outline touches itself and do not block.
    bool Blocks(int q, int a, int b, int c) const {
        if (q == a || q == b || q == c) return false;
        if (_relaxed) {
            // The outline crosses itself (a stroke that loops over itself): a strand far along the
            // ring that lies over this corner is the other side of a crossing, not a wall.
            const int n = static_cast<int>(_p.size());
            const int d = std::abs(q - b);
            if (std::min(d, n - d) > LocalWindow) return false;
        }
        const P2 pq = _p[q];
        if (Same(pq, _p[a]) || Same(pq, _p[b]) || Same(pq, _p[c])) return false;
        if (Cross(_p[a], _p[b], pq) < 0 || Cross(_p[b], _p[c], pq) < 0 || Cross(_p[c], _p[a], pq) < 0) return false;
        // Only a reflex (or flat) corner inside can make the triangle leave the outline.
        return Cross(_p[_prev[q]], pq, _p[_next[q]]) <= 0;
    }

    bool IsEar(int b) const {
        const int a = _prev[b], c = _next[b];
        if (Cross(_p[a], _p[b], _p[c]) <= 0) return false;
        if (!_gridded) {
            for (int q = _next[c]; q != a; q = _next[q])
                if (Blocks(q, a, b, c)) return false;
            return true;
        }
        const double minTX = std::min({_p[a].x, _p[b].x, _p[c].x}), maxTX = std::max({_p[a].x, _p[b].x, _p[c].x});
        const double minTY = std::min({_p[a].y, _p[b].y, _p[c].y}), maxTY = std::max({_p[a].y, _p[b].y, _p[c].y});
        const int c0 = Column(minTX), c1 = Column(maxTX), r0 = Row(minTY), r1 = Row(maxTY);
        for (int row = r0; row <= r1; ++row)
            for (int k = _cellStart[CellIndex(c0, row)], end = _cellStart[CellIndex(c1, row) + 1]; k < end; ++k) {
                const int q = _cellItems[k];
                const P2 pq = _p[q];
                if (_alive[q] && pq.x >= minTX && pq.x <= maxTX && pq.y >= minTY && pq.y <= maxTY && Blocks(q, a, b, c))
                    return false;
            }
        return true;
    }

    void Emit(int a, int b, int c, bool linkNeighbours) {
        const int t = static_cast<int>(_tris.size());
        _tris.push_back({a, b, c});
        if (!linkNeighbours) return;
        if (_owner[a] >= 0) _diagonals.push_back({t, _owner[a], a, b});
        if (_owner[b] >= 0) _diagonals.push_back({t, _owner[b], b, c});
    }

    // Cuts off the corner b: its triangle becomes the neighbour across the new edge prev->next.
    void Clip(int b) {
        const int a = _prev[b];
        Emit(a, b, _next[b], true);
        Remove(b);
        _owner[a] = static_cast<int>(_tris.size()) - 1;
    }

    void Remove(int i) {
        _alive[i] = 0;
        _next[_prev[i]] = _next[i];
        _prev[_next[i]] = _prev[i];
        --_count;
    }

    // After a cut, a neighbour may have become a zero-area spike or a repeat (where the outline touched
    // itself); left in, it would let a bogus ear through. Answers a corner still in the ring near i.
    int Tidy(int i) {
        int stack[2 * MaxPieceVertices];
        int top = 0;
        stack[top++] = i;
        while (top > 0 && _count > 3) {
            const int x = stack[--top];
            if (!_alive[x]) continue;
            const int a = _prev[x], c = _next[x];
            if (!AddsNothing(_p[a], _p[x], _p[c])) continue;
            Drop(x);
            if (top + 2 <= static_cast<int>(std::size(stack))) {
                stack[top++] = a;
                stack[top++] = c;
            }
            i = c;
        }
        // A dropped corner's next was in the ring when it went; follow those until one still is.
        while (!_alive[i]) i = _next[i];
        return i;
    }

    // Drops a corner without a triangle: the edge that replaces it has no neighbour to merge with.
    int Drop(int i) {
        const int a = _prev[i];
        Remove(i);
        _owner[a] = -1;
        return a;
    }

    int FilterRing(int start) {
        int i = start, end = start;
        do {
            if (_count <= 3) return i;
            const int a = _prev[i], c = _next[i];
            if (Same(_p[i], _p[c]) || Cross(_p[a], _p[i], _p[c]) == 0) {
                end = i = Drop(i);
                continue;
            }
            i = c;
        } while (i != end);
        return i;
    }

    static int Sign(double v) { return (v > 0) - (v < 0); }
    static bool OnSegment(P2 p, P2 q, P2 r) {
        return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
               q.y >= std::min(p.y, r.y);
    }
    static bool Intersects(P2 p1, P2 q1, P2 p2, P2 q2) {
        const int o1 = Sign(Cross(p1, q1, p2)), o2 = Sign(Cross(p1, q1, q2));
        const int o3 = Sign(Cross(p2, q2, p1)), o4 = Sign(Cross(p2, q2, q1));
        if (o1 != o2 && o3 != o4) return true;
        return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
               (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
    }
    // Whether the diagonal a->b leaves a towards the inside of the ring.
    bool LocallyInside(int a, int b) const {
        const P2 pa = _p[a], pb = _p[b], pp = _p[_prev[a]], pn = _p[_next[a]];
        if (Cross(pp, pa, pn) >= 0) return Cross(pa, pn, pb) >= 0 && Cross(pa, pp, pb) <= 0;
        return Cross(pa, pn, pb) >= 0 || Cross(pa, pp, pb) <= 0;
    }

    // Where the edges a->p and q->b cross, the little loop p-q is cut off with one triangle.
    // Where an edge crosses one a few corners further on and the loop between them turns the wrong
    // way (the inside of a sharp turn of a stroke band folding back), the loop is dropped.
    int CureLocalIntersections(int start) {
        int p = start;
        do {
            // Cutting a loop takes two corners; a four-corner ring is left to ForceClip.
            if (_count <= 4) return p;
            const int a = _prev[p], q = _next[p], b = _next[q];
            if (!Same(_p[a], _p[b]) && Intersects(_p[a], _p[p], _p[q], _p[b]) && LocallyInside(a, b) &&
                LocallyInside(b, a)) {
                Emit(a, p, b, false);
                Remove(p);
                Remove(q);
                _owner[a] = -1;
                p = start = b;
            } else if (int last = FoldedLoopAfter(a); last >= 0) {
                for (int x = p, stop = _next[last]; x != stop;) {
                    const int n = _next[x];
                    Remove(x);
                    x = n;
                }
                _owner[a] = -1;
                p = start = a;
            }
            p = _next[p];
        } while (p != start);
        return p;
    }

    // The last corner of a clockwise loop that starts after `a` and closes where the edge a->next
    // crosses a later edge, looking a few corners ahead; -1 when there is none.
    int FoldedLoopAfter(int a) const {
        static constexpr int Reach = 12;
        const int p = _next[a];
        int w = _next[p];
        for (int k = 0; k < Reach && _count - (k + 2) > 3; ++k, w = _next[w]) {
            const int wn = _next[w];
            if (wn == a || w == a) return -1;
            if (!ProperlyCross(_p[a], _p[p], _p[w], _p[wn])) continue;
            // The crossing point closes the loop p .. w.
            const P2 A = _p[a], B = _p[p], C = _p[w], D = _p[wn];
            const double den = (B.x - A.x) * (D.y - C.y) - (B.y - A.y) * (D.x - C.x);
            const double t = ((C.x - A.x) * (D.y - C.y) - (C.y - A.y) * (D.x - C.x)) / den;
            const P2 x{A.x + t * (B.x - A.x), A.y + t * (B.y - A.y)};
            double area = 0;
            P2 prev = x;
            for (int v = p;; v = _next[v]) {
                area += (prev.x - _p[v].x) * (prev.y + _p[v].y);
                prev = _p[v];
                if (v == w) break;
            }
            area += (prev.x - x.x) * (prev.y + x.y);
            return area < 0 ? w : -1;  // negative: clockwise
        }
        return -1;
    }
    static bool ProperlyCross(P2 a, P2 b, P2 c, P2 d) {
        const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
        return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
    }

    // Nothing is a clean ear: cut the first convex corner anyway. None at all means what is left of
    // the ring turns clockwise everywhere: folds of a self-crossing outline, with nothing inside.
    int ForceClip(int start) {
        int i = start;
        do {
            if (Cross(_p[_prev[i]], _p[i], _p[_next[i]]) > 0) {
                const int c = _next[i];
                Clip(i);
                return c;
            }
            i = _next[i];
        } while (i != start);
        return -1;
    }

    std::vector<P2> _p;
    std::vector<int> _next, _prev;
    std::vector<int> _owner;  // triangle across the ring edge i -> next[i], or -1
    std::vector<int> _cellStart, _cellItems;  // points by grid cell, row-major
    std::vector<char> _alive;
    std::vector<std::array<int, 3>> _tris;
    std::vector<Diagonal> _diagonals;
    int _count = 0;
    bool _gridded = false;
    bool _relaxed = false;  // no clean ear anywhere: the outline crosses itself
    double _minX = 0, _minY = 0, _invCell = 0;
    int _columns = 1, _rows = 1;
};

struct Poly {
    std::array<int, MaxPieceVertices> v{};
    int n = 0;
};

// A slightly reflex piece is kept whole: the physics takes its hull, which reaches past the outline
// by a sliver (on average no thicker than `bulge`) far thinner than the collision skin, and curved
// outlines need far fewer pieces.
bool NearlyConvex(const P2* v, int n, double bulge) {
    if (n < 3 || n > MaxPieceVertices) return false;
    double area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) area += (v[j].x - v[i].x) * (v[j].y + v[i].y);
    area = std::fabs(area) * 0.5;
    if (!(area > 0)) return false;
    // Monotone-chain hull area.
    std::array<P2, MaxPieceVertices> s;
    for (int i = 0; i < n; ++i) s[i] = v[i];
    for (int i = 1; i < n; ++i)  // insertion sort: at most eight points
        for (int j = i; j > 0 && (s[j].x < s[j - 1].x || (s[j].x == s[j - 1].x && s[j].y < s[j - 1].y)); --j)
            std::swap(s[j], s[j - 1]);
    std::array<P2, 2 * MaxPieceVertices> h;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], s[i]) <= 0) --k;
        h[k++] = s[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(h[k - 2], h[k - 1], s[i]) <= 0) --k;
        h[k++] = s[i];
    }
    double hull = 0;
    for (int i = 0; i + 1 < k; ++i) hull += h[i].x * h[i + 1].y - h[i + 1].x * h[i].y;
    hull *= 0.5;
    // The perimeter (a root per edge) only matters when the hull reaches past the outline.
    if (hull - area <= 0) return true;
    double perimeter = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) perimeter += std::sqrt(DistSq(v[i], v[j]));
    return hull - area <= bulge * perimeter * 0.5;
}

// Hertel-Mehlhorn: removes diagonals between triangles while the union stays convex and small.
std::vector<Poly> MergeConvex(const EarClipper& clipper) {
    const auto& pts = clipper.Points();
    const auto& tris = clipper.Triangles();
    std::vector<Poly> polys(tris.size());
    std::vector<int> parent(tris.size());
    for (std::size_t t = 0; t < tris.size(); ++t) {
        polys[t].v = {tris[t][0], tris[t][1], tris[t][2]};
        polys[t].n = 3;
        parent[t] = static_cast<int>(t);
    }
    auto find = [&](int t) {
        while (parent[t] != t) t = parent[t] = parent[parent[t]];
        return t;
    };
    auto convexAt = [&](int a, int b, int c) { return Cross(pts[a], pts[b], pts[c]) >= 0; };
    auto flatEnough = [&](int a, int b, int c) {
        return -Cross(pts[a], pts[b], pts[c]) <= 4 * MergeBulge * std::sqrt(DistSq(pts[a], pts[c]));
    };
    for (const Diagonal& d : clipper.Diagonals()) {
        const int pi = find(d.withUV), qi = find(d.withVU);
        if (pi == qi) continue;
        Poly& P = polys[pi];
        const Poly& Q = polys[qi];
        if (P.n + Q.n - 2 > MaxPieceVertices) continue;
        int iu = -1, jv = -1;
        for (int k = 0; k < P.n; ++k)
            if (P.v[k] == d.u && P.v[(k + 1) % P.n] == d.v) iu = k;
        for (int k = 0; k < Q.n; ++k)
            if (Q.v[k] == d.v && Q.v[(k + 1) % Q.n] == d.u) jv = k;
        if (iu < 0 || jv < 0) continue;
        const int prevU = P.v[(iu + P.n - 1) % P.n], nextU = Q.v[(jv + 2) % Q.n];
        const int prevV = Q.v[(jv + Q.n - 1) % Q.n], nextV = P.v[(iu + 2) % P.n];
        Poly merged;
        for (int k = 0; k < P.n; ++k) merged.v[merged.n++] = P.v[(iu + 1 + k) % P.n];
        for (int k = 0; k < Q.n - 2; ++k) merged.v[merged.n++] = Q.v[(jv + 2 + k) % Q.n];
        if (!convexAt(prevU, d.u, nextU) || !convexAt(prevV, d.v, nextV)) {
            std::array<P2, MaxPieceVertices> v{};
            for (int k = 0; k < merged.n; ++k) v[k] = pts[merged.v[k]];
            if (!flatEnough(prevU, d.u, nextU) || !flatEnough(prevV, d.v, nextV) ||
                !NearlyConvex(v.data(), merged.n, MergeBulge))
                continue;
        }
        P = merged;
        parent[qi] = pi;
    }
    std::vector<Poly> out;
    out.reserve(polys.size());
    for (std::size_t t = 0; t < polys.size(); ++t)
        if (find(static_cast<int>(t)) == static_cast<int>(t)) out.push_back(polys[t]);
    return out;
}

// A drawn stroke's outline: the left side of every point first to last, then the right side last
// to first, each pair the same width apart (or collapsed where two stroke points coincide).
bool IsStrokeBand(std::span<const Vector2> outline) {
    const std::size_t n = outline.size();
    if (n < 4 || n % 2 != 0) return false;
    float width = 0;
    for (std::size_t i = 0; i < n / 2; ++i) {
        const Vector2 l = outline[i], r = outline[n - 1 - i];
        if (!l.IsFinite() || !r.IsFinite()) return false;
        const float d = (l - r).Magnitude();
        if (d <= 1e-6f) continue;
        if (width == 0) width = d;
        else if (std::fabs(d - width) > 1e-3f * width) return false;
    }
    return width > 0;
}

// The band is the chain of quads between consecutive cross-sections, exactly as its mesh is built;
// runs of quads are joined while they stay convex. This keeps a stroke that loops over itself open
// inside the loop, and costs one pass.
void DecomposeBand(std::span<const Vector2> outline, std::vector<ConvexPiece>& out) {
    const std::size_t n = outline.size(), m = n / 2;
    auto left = [&](std::size_t i) { return P2{outline[i].x, outline[i].y}; };
    auto right = [&](std::size_t i) { return P2{outline[n - 1 - i].x, outline[n - 1 - i].y}; };
    // One side of a piece. A piece never holds more than MaxPieceVertices points, so a side stays in
    // place; a point that does not fit is taken back again (Extend only ever writes the last slot or
    // the one after it), so no point of the stroke copies or allocates a side.
    struct Side {
        std::array<P2, MaxPieceVertices + 1> p;
        int n = 0;
        struct Mark {
            int n;
            P2 last;
        };
        Mark Save() const { return {n, n > 0 ? p[n - 1] : P2{}}; }
        void Restore(const Mark& m) {
            n = m.n;
            if (n > 0) p[n - 1] = m.last;
        }
        // Appends a point, dropping the previous one when it lies on the way.
        void Extend(P2 q) {
            if (n > 0 && DistSq(p[n - 1], q) < WeldSq) return;
            if (n >= 2 && AddsNothing(p[n - 2], p[n - 1], q)) --n;
            p[n++] = q;
        }
        void Start(P2 a, P2 b) {
            n = 0;
            Extend(a);
            Extend(b);
        }
    };
    auto outlineOf = [](const Side& l, const Side& r, std::array<P2, 2 * MaxPieceVertices>& poly) {
        int k = 0;
        for (int i = 0; i < l.n; ++i) poly[k++] = l.p[i];
        for (int i = r.n - 1; i >= 0; --i) poly[k++] = r.p[i];
        return k;
    };
    auto emit = [&](const Side& l, const Side& r) {
        const int k = l.n + r.n;
        if (k < 3 || k > MaxPieceVertices) return;
        std::array<P2, 2 * MaxPieceVertices> poly;
        outlineOf(l, r, poly);
        std::array<Vector2, MaxPieceVertices> v;
        for (int i = 0; i < k; ++i) v[i] = {static_cast<float>(poly[i].x), static_cast<float>(poly[i].y)};
        if (auto piece = MakeConvexPiece(std::span<const Vector2>(v.data(), static_cast<std::size_t>(k))))
            out.push_back(*piece);
    };

    Side l, r;
    l.Extend(left(0));
    r.Extend(right(0));
    std::array<P2, 2 * MaxPieceVertices> poly;
    for (std::size_t i = 1; i < m; ++i) {
        const Side::Mark ml = l.Save(), mr = r.Save();
        l.Extend(left(i));
        r.Extend(right(i));
        const int k = l.n + r.n;
        if (k <= MaxPieceVertices && (k < 4 || NearlyConvex(poly.data(), outlineOf(l, r, poly), BandBulge))) continue;
        l.Restore(ml);
        r.Restore(mr);
        emit(l, r);
        // The next piece starts at the cross-section this one ended on.
        l.Start(left(i - 1), left(i));
        r.Start(right(i - 1), right(i));
    }
    emit(l, r);
}

}  // namespace

std::optional<ConvexPiece> MakeConvexPiece(std::span<const Vector2> points) {
    if (points.size() < 3 || points.size() > MaxPieceVertices) return std::nullopt;
    // Welding, then a gift-wrapping hull from the rightmost point, as the physics engine does it, in the
    // same float arithmetic, so that whatever passes here passes there.
    std::array<Vector2, MaxPieceVertices> ps{};
    int n = 0;
    const float weldSq = PhysicsLinearSlop * PhysicsLinearSlop;
    for (Vector2 v : points) {
        if (!v.IsFinite()) return std::nullopt;
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = (v - ps[j]).SqrMagnitude() >= weldSq;
        if (unique) ps[n++] = v;
    }
    if (n < 3) return std::nullopt;

    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    std::array<int, MaxPieceVertices> hull{};
    int m = 0, ih = i0;
    for (;;) {
        // A hull cannot have more corners than points; more means rounding sent the wrap in circles.
        if (m >= n) return std::nullopt;
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            Vector2 r = ps[ie] - ps[hull[m]];
            Vector2 v = ps[j] - ps[hull[m]];
            float c = Vector2::Cross(r, v);
            if (c < 0.0f) ie = j;
            if (c == 0.0f && v.SqrMagnitude() > r.SqrMagnitude()) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    if (m < 3) return std::nullopt;

    ConvexPiece piece;
    piece.count = m;
    for (int i = 0; i < m; ++i) piece.points[i] = ps[hull[i]];
    for (int i = 0; i < m; ++i) {
        Vector2 edge = piece.points[(i + 1) % m] - piece.points[i];
        if (!(edge.SqrMagnitude() > FLT_EPSILON * FLT_EPSILON)) return std::nullopt;
    }
    Vector2 c;
    float area = 0;
    const Vector2 s = piece.points[0];
    const float inv3 = 1.0f / 3.0f;
    for (int i = 0; i < m; ++i) {
        Vector2 p1 = piece.points[0] - s;
        Vector2 p2 = piece.points[i] - s;
        Vector2 p3 = (i + 1 < m ? piece.points[i + 1] : piece.points[0]) - s;
        float triangleArea = 0.5f * Vector2::Cross(p2 - p1, p3 - p1);
        area += triangleArea;
        c += (p1 + p2 + p3) * (triangleArea * inv3);
    }
    if (!(area > FLT_EPSILON)) return std::nullopt;
    piece.area = area;
    piece.centroid = c * (1.0f / area) + s;
    return piece;
}

OutlineDecomposition DecomposeOutline(std::span<const Vector2> outline) {
    OutlineDecomposition result;
    if (IsStrokeBand(outline)) {
        DecomposeBand(outline, result.pieces);
        if (!result.pieces.empty()) {
            result.usablePoints = static_cast<int>(outline.size());
            return result;
        }
    }
    std::vector<P2> ring = CleanOutline(outline);
    result.usablePoints = static_cast<int>(ring.size());
    if (ring.size() < 3) return result;
    if (SignedAreaOf(ring) < 0) std::reverse(ring.begin(), ring.end());

    auto addPiece = [&](auto&& indices, const std::vector<P2>& pts, int count) {
        std::array<Vector2, MaxPieceVertices> v{};
        for (int k = 0; k < count; ++k) v[k] = {static_cast<float>(pts[indices[k]].x), static_cast<float>(pts[indices[k]].y)};
        if (auto piece = MakeConvexPiece(std::span<const Vector2>(v.data(), static_cast<std::size_t>(count))))
            result.pieces.push_back(*piece);
    };

    EarClipper clipper(std::move(ring));
    clipper.Run();
    for (const Poly& poly : MergeConvex(clipper)) addPiece(poly.v, clipper.Points(), poly.n);
    return result;
}

}  // namespace Engine
