// Writes the character model of every skin, assets/CharacterSkins/<kind>.json, from the looks in
// tools/skins/Looks.h. Every model shares one rig (the bone names, the 3D bodies of the ragdoll), one
// animator (the "fail" and "clear" triggers and their clips) and the face parts the game switches
// ("eye", "eye_sad", "mouth_1".."mouth_3"); only the shapes and colours hung on the bones differ.
// Deterministic: the same looks write the same bytes.
//   skingen <assets-folder>           write every model
//   skingen --check <assets-folder>   fail, naming them, when written models differ from the looks
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/progression/SkinKind.h"
#include "tools/skins/Looks.h"

namespace {

using J = nlohmann::ordered_json;
using namespace SkinGen;
constexpr double Pi = 3.14159265358979323846;
constexpr std::string_view Ink = "#3b2a2a";

struct V {
    double x, y;
};
using Pts = std::vector<V>;

// --- JSON building -------------------------------------------------------------------------------

double Round(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    return std::abs(r) < 5e-5 ? 0.0 : r;
}
J Num(double v) { return J(Round(v)); }
J Pair(double x, double y) { return J::array({Num(x), Num(y)}); }
J Points(const Pts& pts) {
    J a = J::array();
    for (V p : pts) a.push_back(Pair(p.x, p.y));
    return a;
}

std::string Hex(std::string_view c) { return std::string(c); }

// A colour scaled towards black (f < 1) or white (f > 1).
std::string Shade(std::string_view hex, double f) {
    auto channel = [&](int i) { return std::stoi(std::string(hex.substr(1 + 2 * i, 2)), nullptr, 16); };
    char out[8];
    int c[3];
    for (int i = 0; i < 3; ++i) {
        double v = channel(i);
        v = f <= 1 ? v * f : v + (255 - v) * (f - 1);
        c[i] = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    }
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c[0], c[1], c[2]);
    return std::string(out) + std::string(hex.size() > 7 ? hex.substr(7) : "");
}

struct Style {
    std::string outline = std::string(Ink);
    double width = 0.012;
};
const Style Outlined{};
const Style Thin{std::string(Ink), 0.008};
const Style Bare{"", 0};

J Renderer(std::string_view shape, int order) {
    J r;
    r["type"] = "ShapeRenderer";
    r["shape"] = shape;
    r["sortingOrder"] = order;
    return r;
}
void Finish(J& r, std::string_view fill, const Style& s) {
    if (!fill.empty()) r["fillColor"] = fill;
    if (s.width > 0) {
        r["outlineColor"] = s.outline;
        r["outlineWidth"] = Num(s.width);
    }
}
J Circle(double radius, int order, std::string_view fill, const Style& s = Outlined) {
    J r = Renderer("Circle", order);
    r["radius"] = Num(radius);
    Finish(r, fill, s);
    return r;
}
J Box(double w, double h, int order, std::string_view fill, double corner = -1, const Style& s = Outlined) {
    J r = Renderer(corner >= 0 ? "RoundedBox" : "Box", order);
    r["size"] = Pair(w, h);
    if (corner >= 0) r["cornerRadius"] = Num(corner);
    Finish(r, fill, s);
    return r;
}
J Capsule(double w, double h, int order, std::string_view fill, const Style& s = Outlined) {
    J r = Renderer("Capsule", order);
    r["size"] = Pair(w, h);
    Finish(r, fill, s);
    return r;
}
J Poly(const Pts& pts, int order, std::string_view fill, const Style& s = Outlined) {
    J r = Renderer("Polygon", order);
    r["points"] = Points(pts);
    Finish(r, fill, s);
    return r;
}
J Line(const Pts& pts, int order, std::string_view color, double width) {
    J r = Renderer("Line", order);
    r["points"] = Points(pts);
    r["outlineColor"] = color;
    r["outlineWidth"] = Num(width);
    return r;
}

struct Node {
    std::string name;
    V at{0, 0};
    double rotation = 0;
    double scale = 1;
    bool active = true;
    std::vector<J> components;
    std::vector<Node> children;
};

J ToJson(const Node& n) {
    J o;
    o["name"] = n.name;
    if (!n.active) o["active"] = false;
    if (n.at.x != 0 || n.at.y != 0 || n.rotation != 0 || n.scale != 1) {
        J t;
        if (n.at.x != 0 || n.at.y != 0) t["position"] = Pair(n.at.x, n.at.y);
        if (n.rotation != 0) t["rotation"] = J::array({0, 0, Num(n.rotation)});
        if (n.scale != 1) t["scale"] = Pair(n.scale, n.scale);
        o["transform"] = t;
    }
    if (!n.components.empty()) o["components"] = n.components;
    if (!n.children.empty()) {
        J kids = J::array();
        for (const Node& c : n.children) kids.push_back(ToJson(c));
        o["children"] = kids;
    }
    return o;
}

// --- geometry ------------------------------------------------------------------------------------

// Points of an ellipse arc, counter-clockwise from a0 to a1 degrees, both ends included.
Pts Arc(double cx, double cy, double rx, double ry, double a0, double a1, int segments) {
    Pts p;
    for (int i = 0; i <= segments; ++i) {
        double a = (a0 + (a1 - a0) * i / segments) * Pi / 180;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}
Pts Ellipse(double cx, double cy, double rx, double ry, int segments = 16) {
    Pts p = Arc(cx, cy, rx, ry, 0, 360, segments);
    p.pop_back();
    return p;
}
Pts Ring(double cx, double cy, double rx, double ry, int segments = 20) { return Arc(cx, cy, rx, ry, 0, 360, segments); }
Pts Join(Pts a, const Pts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Pts Mirror(const Pts& p) {
    Pts m;
    for (auto it = p.rbegin(); it != p.rend(); ++it) m.push_back({-it->x, it->y});
    return m;
}
Pts Move(Pts p, double dx, double dy) {
    for (V& v : p) v.x += dx, v.y += dy;
    return p;
}
Pts Star(double cx, double cy, double outer, double inner, int spikes = 5, double turn = 90) {
    Pts p;
    for (int i = 0; i < spikes * 2; ++i) {
        double a = (turn + 180.0 * i / spikes) * Pi / 180;
        double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// --- the model -----------------------------------------------------------------------------------

// Head-local: the face's centre and radius.
constexpr double FaceY = 0.15, FaceR = 0.175;

class Builder {
public:
    explicit Builder(const Look& look) : L(look) {
        w = 0.28 * L.build;
        armX = 0.16 + (L.build - 1) * 0.12;
    }

    Node Build();

private:
    std::string_view Or(std::string_view v, std::string_view fallback) const { return v.empty() ? fallback : v; }
    std::string_view Sleeve() const { return Or(L.sleeve, L.top); }
    std::string_view Hands() const { return L.skin; }
    std::string_view Legs() const { return Or(L.legColor, L.skin); }

    void Part(std::vector<Node>& to, std::string name, V at, std::vector<J> components, double rotation = 0) {
        to.push_back(Node{std::move(name), at, rotation, 1, true, std::move(components), {}});
    }
    std::string Name(std::string_view base) {
        std::string n(base);
        int& count = _names[n];
        if (count++) n += std::to_string(count);
        return n;
    }

    void Body();
    void Legs(std::vector<Node>& leg, int side);
    void Arm(std::vector<Node>& arm, int side);
    void HairStyle();
    void FaceParts();
    void Item(const Use& use);
    void Held(const Use& use);

    const Look& L;
    double w, armX;
    std::vector<Node> spine, head, armL, armR, legL, legR;
    std::map<std::string, int> _names;
    std::vector<J> _rootExtras;  // components an item adds to the model's root
};

void Builder::Legs(std::vector<Node>& leg, int side) {
    const char* s = side < 0 ? "L" : "R";
    const double lw = 0.08 * std::max(1.0, L.build);
    if (L.legs == Legs::Fin) {
        std::string c = Hex(Legs());
        Pts limb{{-0.045, 0.0}, {0.045, 0.0}, {0.035, -0.2}, {0.02, -0.3}, {-0.02, -0.3}, {-0.04, -0.2}};
        Part(leg, std::string("Leg") + s + "_Limb", {0, 0}, {Poly(limb, 11, c)});
        Pts fin{{-0.02, -0.28}, {0.02, -0.28}, {0.09 * side, -0.36}, {0.05 * side, -0.39}, {0, -0.33}, {-0.03 * side, -0.37}};
        if (side < 0) fin = Mirror(Mirror(fin));
        Part(leg, std::string("Leg") + s + "_Shoe", {0, 0}, {Poly(fin, 12, Shade(c, 0.8))});
        Part(leg, Name("Scales"), {0, 0},
             {Line(Arc(0, -0.08, 0.03, 0.02, 200, 340, 6), 12, Shade(c, 0.7), 0.006),
              Line(Arc(0, -0.16, 0.028, 0.02, 200, 340, 6), 12, Shade(c, 0.7), 0.006)});
        return;
    }
    const bool covered = L.legs == Legs::Covered;
    Part(leg, std::string("Leg") + s + "_Limb", {0, -0.17}, {Capsule(covered ? lw + 0.012 : lw, 0.3, 11, Legs())});
    Part(leg, std::string("Leg") + s + "_Shoe", {0.014 * side, -0.33}, {Box(0.13 * std::max(1.0, L.build * 0.9), 0.06, 12, L.shoes, 0.025)});
}

void Builder::Arm(std::vector<Node>& arm, int side) {
    const char* s = side < 0 ? "L" : "R";
    const double aw = 0.07 * L.build;
    switch (L.sleeves) {
        case Sleeve::Short:
            Part(arm, std::string("Arm") + s + "_Sleeve", {0, -0.05}, {Box(0.1 * L.build, 0.12, 27, Sleeve(), 0.04)});
            Part(arm, std::string("Arm") + s + "_Limb", {0, -0.13}, {Capsule(aw, 0.22, 26, L.skin)});
            break;
        case Sleeve::Long:
            Part(arm, std::string("Arm") + s + "_Limb", {0, -0.12}, {Capsule(aw + 0.014, 0.22, 26, Sleeve())});
            Part(arm, std::string("Arm") + s + "_Hand", {0, -0.23}, {Circle(0.034 * L.build, 27, Hands())});
            break;
        case Sleeve::None:
            Part(arm, std::string("Arm") + s + "_Limb", {0, -0.12}, {Capsule(aw, 0.24, 26, L.skin)});
            break;
        case Sleeve::Puff:
            Part(arm, std::string("Arm") + s + "_Limb", {0, -0.13}, {Capsule(aw, 0.22, 26, L.skin)});
            Part(arm, std::string("Arm") + s + "_Sleeve", {0, -0.035}, {Circle(0.068, 27, Sleeve())});
            break;
    }
}

void Builder::Body() {
    const double hw = w / 2;
    Part(spine, "Torso", {0, 0.15}, {Box(w, 0.24, 20, L.top, 0.07, Style{std::string(Ink), 0.014})});
    const Style body{std::string(Ink), 0.014};
    const double f = L.build;
    switch (L.bottomStyle) {
        case Bottom::Skirt:
            Part(spine, "Skirt", {0, 0}, {Poly({{-0.14 * f, 0.06}, {0.14 * f, 0.06}, {0.21 * f, -0.11}, {-0.21 * f, -0.11}}, 22, L.bottom, body)});
            break;
        case Bottom::LongSkirt:
            Part(spine, "Skirt", {0, 0}, {Poly({{-0.14, 0.06}, {0.14, 0.06}, {0.22, -0.2}, {0.11, -0.22}, {0, -0.2}, {-0.11, -0.22}, {-0.22, -0.2}}, 22, L.bottom, body)});
            break;
        case Bottom::Gown: {
            Pts pts{{-0.13, 0.07}, {0.13, 0.07}, {0.2, -0.06}, {0.27, -0.2}};
            for (int i = 0; i <= 8; ++i) {
                double x = 0.27 - 0.54 * i / 8;
                pts.push_back({x, -0.25 - 0.03 * (i % 2)});
            }
            pts.push_back({-0.27, -0.2});
            pts.push_back({-0.2, -0.06});
            Part(spine, "Skirt", {0, 0}, {Poly(pts, 22, L.bottom, body)});
            break;
        }
        case Bottom::Shorts:
            Part(spine, "Skirt", {0, 0}, {Poly({{-hw, 0.06}, {hw, 0.06}, {hw + 0.01, -0.1}, {0.015, -0.1}, {0, -0.05}, {-0.015, -0.1}, {-hw - 0.01, -0.1}}, 22, L.bottom, body)});
            break;
        case Bottom::Trunks:
            Part(spine, "Skirt", {0, 0}, {Poly({{-hw, 0.06}, {hw, 0.06}, {hw + 0.01, -0.05}, {0.02, -0.05}, {0, -0.02}, {-0.02, -0.05}, {-hw - 0.01, -0.05}}, 22, L.bottom, body)});
            break;
        case Bottom::Diaper:
            Part(spine, "Skirt", {0, 0}, {Poly({{-hw, 0.07}, {hw, 0.07}, {hw - 0.01, -0.03}, {0.06, -0.08}, {-0.06, -0.08}, {-hw + 0.01, -0.03}}, 22, L.bottom, body)});
            Part(spine, "DiaperTabL", {-hw + 0.035, 0.045}, {Box(0.03, 0.03, 23, "#bfe3ff", 0.01, Thin)});
            Part(spine, "DiaperTabR", {hw - 0.035, 0.045}, {Box(0.03, 0.03, 23, "#bfe3ff", 0.01, Thin)});
            break;
        case Bottom::Kimono:
            Part(spine, "Skirt", {0, 0}, {Poly({{-0.15, 0.07}, {0.15, 0.07}, {0.17, -0.3}, {-0.17, -0.3}}, 22, L.bottom, body)});
            Part(spine, "KimonoFold", {0, 0}, {Line({{-0.02, 0.07}, {0.05, -0.1}, {0.07, -0.3}}, 23, Ink, 0.01)});
            break;
        case Bottom::None:
            break;
    }
    if (!L.collar.empty())
        Part(spine, "Collar", {0, 0.26}, {Poly({{-0.07, 0.0}, {0.0, -0.05}, {0.07, 0.0}, {0.0, 0.015}}, 25, L.collar, Style{std::string(Ink), 0.01})});
}

void Builder::HairStyle() {
    const std::string h = Hex(L.hairColor);
    const Style hs{std::string(Ink), 0.012};
    auto back = [&](double r, double y = 0.17) { Part(head, "HairBack", {0, y}, {Circle(r, 30, h, Style{std::string(Ink), 0.014})}); };
    auto bangs = [&](Pts fringe, double rx = 0.19, double ry = 0.205, double cy = 0.17) {
        // The fringe runs from the left temple to the right one; the crown closes it over the top.
        Pts crown = Arc(0, cy, rx, ry, 0, 180, 12);
        Part(head, "Bangs", {0, 0}, {Poly(Join(crown, fringe), 36, h, hs)});
    };
    switch (L.hair) {
        case Hair::TwinTails:
            Part(head, "TailL", {-0.2, 0.1}, {Circle(0.075, 29, h)});
            Part(head, "TailR", {0.2, 0.1}, {Circle(0.075, 29, h)});
            back(0.2);
            Part(head, "Bangs", {0, 0},
                 {Poly({{-0.19, 0.2}, {-0.16, 0.3}, {-0.08, 0.36}, {0.0, 0.375}, {0.08, 0.36}, {0.16, 0.3}, {0.19, 0.2}, {0.14, 0.24},
                        {0.09, 0.21}, {0.04, 0.25}, {-0.02, 0.21}, {-0.08, 0.25}, {-0.13, 0.21}},
                       36, h, hs)});
            break;
        case Hair::Short:
            back(0.19, 0.18);
            bangs({{-0.19, 0.17}, {-0.15, 0.25}, {-0.1, 0.22}, {-0.04, 0.265}, {0.02, 0.23}, {0.08, 0.265}, {0.14, 0.225}, {0.19, 0.17}});
            break;
        case Hair::Spiky:
        case Hair::Messy: {
            const bool messy = L.hair == Hair::Messy;
            back(messy ? 0.2 : 0.19, 0.18);
            Pts crown;
            const int n = messy ? 9 : 7;
            for (int i = 0; i <= 2 * n; ++i) {
                double a = (5 + 170.0 * i / (2 * n)) * Pi / 180;
                double r = i % 2 == 1 ? (messy ? 0.26 + 0.03 * ((i * 7) % 3) : 0.27) : 0.19;
                crown.push_back({r * std::cos(a), 0.17 + r * std::sin(a)});
            }
            Pts fringe{{-0.19, 0.19}, {-0.16, 0.22}, {-0.12, 0.2}, {-0.08, 0.25}, {-0.03, 0.21}, {0.02, 0.26}, {0.07, 0.21}, {0.12, 0.25}, {0.16, 0.21}, {0.19, 0.19}};
            Part(head, "Bangs", {0, 0}, {Poly(Join(crown, fringe), 36, h, hs)});
            break;
        }
        case Hair::Long:
            Part(head, "HairLong", {0, -0.02}, {Box(0.42, 0.4, 10, h, 0.1, Style{std::string(Ink), 0.014})});
            back(0.205);
            bangs({{-0.2, 0.17}, {-0.17, 0.25}, {-0.08, 0.27}, {-0.01, 0.31}, {0.01, 0.31}, {0.08, 0.27}, {0.17, 0.25}, {0.2, 0.17}}, 0.2, 0.21);
            Part(head, "LockL", {-0.175, 0.07}, {Box(0.065, 0.26, 36, h, 0.03, hs)});
            Part(head, "LockR", {0.175, 0.07}, {Box(0.065, 0.26, 36, h, 0.03, hs)});
            break;
        case Hair::Bob:
            back(0.205, 0.16);
            Part(head, "BobL", {-0.175, 0.07}, {Box(0.08, 0.19, 36, h, 0.035, hs)});
            Part(head, "BobR", {0.175, 0.07}, {Box(0.08, 0.19, 36, h, 0.035, hs)});
            bangs({{-0.2, 0.17}, {-0.19, 0.23}, {0.19, 0.23}, {0.2, 0.17}}, 0.2, 0.21);
            break;
        case Hair::Ponytail:
            Part(head, "Ponytail", {0, 0},
                 {Poly({{0.12, 0.3}, {0.24, 0.33}, {0.31, 0.24}, {0.31, 0.1}, {0.27, -0.02}, {0.24, 0.08}, {0.2, 0.2}}, 29, h)});
            Part(head, "PonyBand", {0.2, 0.29}, {Circle(0.028, 29, "#ff5a7a", Thin)});
            back(0.195, 0.17);
            bangs({{-0.195, 0.17}, {-0.17, 0.23}, {-0.1, 0.26}, {-0.02, 0.24}, {0.04, 0.28}, {0.1, 0.25}, {0.16, 0.27}, {0.195, 0.17}}, 0.195, 0.205);
            break;
        case Hair::Buns:
            Part(head, "BunL", {-0.13, 0.33}, {Circle(0.075, 29, h)});
            Part(head, "BunR", {0.13, 0.33}, {Circle(0.075, 29, h)});
            back(0.2);
            bangs({{-0.2, 0.17}, {-0.16, 0.24}, {-0.09, 0.22}, {-0.04, 0.27}, {0.04, 0.27}, {0.09, 0.22}, {0.16, 0.24}, {0.2, 0.17}}, 0.2, 0.2);
            break;
        case Hair::Afro: {
            Pts puff;
            for (int i = 0; i < 22; ++i) {
                double a = i * 2 * Pi / 22;
                double r = i % 2 ? 0.26 : 0.285;
                puff.push_back({r * std::cos(a), 0.2 + r * 0.92 * std::sin(a)});
            }
            Part(head, "HairBack", {0, 0}, {Poly(puff, 30, h, Style{std::string(Ink), 0.014})});
            Pts fringe;
            for (int i = 0; i <= 8; ++i) fringe.push_back({-0.2 + 0.05 * i, i % 2 ? 0.28 : 0.25});
            Part(head, "Bangs", {0, 0}, {Poly(Join(Arc(0, 0.2, 0.2, 0.16, 0, 180, 10), fringe), 36, h, Bare)});
            break;
        }
        case Hair::AfroPuffs:
            Part(head, "PuffL", {-0.19, 0.31}, {Circle(0.1, 29, h)});
            Part(head, "PuffR", {0.19, 0.31}, {Circle(0.1, 29, h)});
            back(0.19, 0.18);
            bangs({{-0.19, 0.17}, {-0.15, 0.26}, {-0.05, 0.29}, {0.05, 0.29}, {0.15, 0.26}, {0.19, 0.17}});
            break;
        case Hair::Bowl:
            back(0.2, 0.17);
            bangs({{-0.2, 0.17}, {-0.2, 0.1}, {-0.165, 0.1}, {-0.15, 0.225}, {0.15, 0.225}, {0.165, 0.1}, {0.2, 0.1}, {0.2, 0.17}}, 0.2, 0.2);
            break;
        case Hair::Slick:
            back(0.19, 0.18);
            bangs({{-0.19, 0.17}, {-0.17, 0.22}, {-0.09, 0.3}, {0.04, 0.31}, {0.14, 0.28}, {0.19, 0.17}});
            Part(head, "Part", {0, 0}, {Line({{-0.08, 0.36}, {-0.05, 0.3}}, 36, Shade(h, 0.6), 0.008)});
            break;
        case Hair::Braids:
            back(0.2);
            bangs({{-0.2, 0.17}, {-0.16, 0.24}, {-0.07, 0.28}, {0.0, 0.32}, {0.07, 0.28}, {0.16, 0.24}, {0.2, 0.17}}, 0.2, 0.2);
            for (int side : {-1, 1})
                for (int i = 0; i < 5; ++i)
                    Part(head, Name("Braid"), {0.185 * side, 0.07 - 0.06 * i}, {Circle(0.038 - 0.002 * i, 36, h, Thin)});
            Part(head, "BraidTieL", {-0.185, -0.24}, {Circle(0.02, 36, "#ffd23f", Thin)});
            Part(head, "BraidTieR", {0.185, -0.24}, {Circle(0.02, 36, "#ffd23f", Thin)});
            break;
        case Hair::Tuft:
            Part(head, "Tuft", {0, 0}, {Poly({{-0.03, 0.315}, {0.03, 0.318}, {0.05, 0.36}, {0.02, 0.4}, {-0.03, 0.41}, {0.0, 0.38}, {0.01, 0.35}}, 36, h, hs)});
            break;
        case Hair::Quiff:
            back(0.19, 0.18);
            bangs({{-0.19, 0.17}, {-0.16, 0.25}, {-0.08, 0.29}, {0.1, 0.28}, {0.19, 0.17}});
            Part(head, "Quiff", {0, 0}, {Poly({{-0.14, 0.3}, {-0.06, 0.41}, {0.06, 0.45}, {0.2, 0.42}, {0.12, 0.37}, {0.18, 0.33}, {0.05, 0.32}}, 37, h, hs)});
            break;
        case Hair::None:
            break;
    }
}

void Builder::FaceParts() {
    const std::string e = Hex(L.eyeColor);
    auto eyeAt = [](int side) { return V{0.065 * side, FaceY}; };
    std::vector<J> eye;
    switch (L.eyes) {
        case Eyes::Round:
        case Eyes::Dots: {
            const double r = L.eyes == Eyes::Dots ? 0.022 : 0.03;
            for (int side : {-1, 1}) eye.push_back(Poly(Ellipse(eyeAt(side).x, FaceY, r, r * 0.97, 14), 34, e, Bare));
            for (int side : {-1, 1}) eye.push_back(Poly(Ellipse(eyeAt(side).x + 0.009, FaceY + 0.01, r * 0.3, r * 0.3, 8), 35, "#ffffff", Bare));
            break;
        }
        case Eyes::Lens:
            for (int side : {-1, 1}) {
                Pts lens{{0.02 * side, 0.13}, {0.035 * side, 0.175}, {0.07 * side, 0.19}, {0.11 * side, 0.18}, {0.115 * side, 0.15}, {0.09 * side, 0.12}, {0.05 * side, 0.115}};
                eye.push_back(Poly(lens, 34, "#ffffff", Style{"#1a1a1a", 0.016}));
            }
            break;
        case Eyes::Sleepy:
            for (int side : {-1, 1}) {
                Pts lid = Arc(0.065 * side, 0.162, 0.03, 0.022, 200, 340, 6);
                eye.push_back(Line(lid, 34, e, 0.014));
                eye.push_back(Line({{0.065 * side - 0.028, 0.152}, {0.065 * side - 0.036, 0.142}}, 34, e, 0.008));
            }
            break;
        case Eyes::Glow:
            for (int side : {-1, 1}) {
                Pts slit{{0.03 * side, 0.14}, {0.04 * side, 0.165}, {0.1 * side, 0.168}, {0.105 * side, 0.145}};
                if (side > 0) slit = Mirror(Mirror(slit));
                eye.push_back(Poly(slit, 34, "#bff8ff", Style{"#2a8fb0", 0.01}));
            }
            break;
    }
    Node eyeNode{"eye", {0, 0}, 0, 1, true, eye, {}};
    head.push_back(eyeNode);

    std::vector<J> sad;
    for (int side : {-1, 1}) sad.push_back(Line(Arc(0.065 * side, 0.168, 0.028, 0.028, 200, 340, 6), 34, e, 0.014));
    for (int side : {-1, 1}) sad.push_back(Poly({{0.075 * side, 0.13}, {0.065 * side, 0.1}, {0.075 * side, 0.09}, {0.085 * side, 0.1}}, 35, "#7fc8ff", Bare));
    head.push_back(Node{"eye_sad", {0, 0}, 0, 1, false, sad, {}});

    head.push_back(Node{"mouth_1", {0, 0}, 0, 1, false, {Poly(Arc(0, 0.085, 0.05, 0.05, 180, 360, 8), 34, "#b33a3a", Style{std::string(Ink), 0.01})}, {}});
    head.push_back(Node{"mouth_2", {0, 0}, 0, 1, false, {Line(Arc(0, 0.035, 0.035, 0.035, 30, 150, 6), 34, Ink, 0.012)}, {}});
    head.push_back(Node{"mouth_3", {0, 0}, 0, 1, true, {Line(Arc(0, 0.105, 0.04, 0.04, 225, 315, 6), 34, Ink, 0.012)}, {}});
}

void Builder::Held(const Use& u) {
    std::vector<Node>& hand = armR;
    const V at{0, -0.24};
    switch (u.item) {
        case Item::ShoppingBag:
            Part(hand, "BagHandle", at, {Line(Arc(0, -0.04, 0.04, 0.05, 0, 180, 8), 28, Ink, 0.01)});
            Part(hand, "Bag", {0, -0.33}, {Box(0.13, 0.13, 28, Or(u.a, "#f2a65a"), 0.015)});
            Part(hand, "BagLogo", {0, -0.33}, {Circle(0.03, 28, Or(u.b, "#ffffff"), Bare)});
            break;
        case Item::Bat:
            Part(hand, "Bat", at, {Poly({{-0.015, -0.02}, {0.015, -0.02}, {0.03, 0.28}, {0.0, 0.31}, {-0.03, 0.28}}, 28, Or(u.a, "#d9a066"))}, -35);
            break;
        case Item::Wand:
            Part(hand, "Wand", at, {Line({{0, -0.02}, {0, 0.2}}, 28, Or(u.a, "#5a3a7a"), 0.018), Poly(Star(0, 0.24, 0.055, 0.024), 28, Or(u.b, "#ffe14d"))}, -30);
            break;
        case Item::Magnifier:
            Part(hand, "Magnifier", at, {Line({{0, 0}, {0, 0.12}}, 28, "#6b4a2a", 0.02), Poly(Ellipse(0, 0.17, 0.055, 0.055), 28, "#cfefffcc", Style{Hex(Or(u.a, "#c9a227")), 0.014})}, -25);
            break;
        case Item::Pillow:
            Part(hand, "Pillow", {0.03, -0.27}, {Box(0.2, 0.13, 28, Or(u.a, "#eef3ff"), 0.05)});
            break;
        case Item::Teddy: {
            std::string c = Hex(Or(u.a, "#b07a4a"));
            Part(hand, "TeddyEarL", {-0.035, -0.19}, {Circle(0.02, 28, c, Thin)});
            Part(hand, "TeddyEarR", {0.035, -0.19}, {Circle(0.02, 28, c, Thin)});
            Part(hand, "TeddyBody", {0, -0.3}, {Circle(0.06, 28, c, Thin)});
            Part(hand, "TeddyHead", {0, -0.22}, {Circle(0.045, 28, c, Thin)});
            Part(hand, "TeddyFace", {0, -0.23}, {Circle(0.018, 28, Shade(c, 1.5), Bare)});
            break;
        }
        case Item::Broom:
            Part(hand, "Broom", at, {Line({{0, -0.16}, {0, 0.22}}, 28, Or(u.a, "#8a5a2b"), 0.02),
                                     Poly({{-0.01, -0.14}, {0.01, -0.14}, {0.06, -0.3}, {-0.06, -0.3}}, 28, Or(u.b, "#e0b050"))}, 10);
            break;
        case Item::Sword:
            Part(hand, "Sword", at, {Poly({{-0.015, 0.03}, {0.015, 0.03}, {0.03, 0.22}, {0.0, 0.3}, {-0.01, 0.22}}, 28, "#dfe6ee"),
                                     Box(0.09, 0.02, 28, Or(u.a, "#c9a227"), 0.008, Thin)}, -40);
            break;
        case Item::Ladle:
            Part(hand, "Ladle", at, {Line({{0, -0.01}, {0, 0.18}}, 28, "#b0b8c0", 0.016), Poly(Arc(0, 0.2, 0.045, 0.045, 180, 360, 8), 28, "#c8d0d8")}, -30);
            break;
        default:
            break;
    }
}

void Builder::Item(const Use& u) {
    const double hw = w / 2;
    auto a = [&](std::string_view fallback) { return Hex(Or(u.a, fallback)); };
    auto b = [&](std::string_view fallback) { return Hex(Or(u.b, fallback)); };
    switch (u.item) {
        // --- head -------------------------------------------------------------------------------
        case Item::Ribbon:
            Part(head, Name("Ribbon"), {0.12, 0.33}, {Poly({{0, 0}, {-0.06, 0.04}, {-0.06, -0.04}, {0, 0}, {0.06, 0.04}, {0.06, -0.04}}, 37, a("#ff4f7a"), Style{std::string(Ink), 0.01})});
            break;
        case Item::BigBow:
            Part(head, "Bow", {0, 0.36}, {Poly({{0, 0}, {-0.11, 0.07}, {-0.12, -0.05}, {0, 0}, {0.12, 0.07}, {0.11, -0.05}}, 37, a("#e0303a")), Circle(0.025, 38, a("#e0303a"))});
            break;
        case Item::ChefHat:
            Part(head, "HatPuffL", {-0.08, 0.45}, {Circle(0.085, 37, a("#ffffff"))});
            Part(head, "HatPuffR", {0.08, 0.45}, {Circle(0.085, 37, a("#ffffff"))});
            Part(head, "HatPuffTop", {0, 0.5}, {Circle(0.095, 37, a("#ffffff"))});
            Part(head, "HatBand", {0, 0.36}, {Box(0.3, 0.09, 38, a("#ffffff"), 0.02)});
            break;
        case Item::SantaHat:
            Part(head, "Hat", {0, 0}, {Poly({{-0.19, 0.31}, {0.19, 0.31}, {0.17, 0.42}, {0.24, 0.5}, {0.3, 0.47}, {0.08, 0.55}, {-0.12, 0.46}}, 37, a("#d8262e"))});
            Part(head, "HatFur", {0, 0.31}, {Box(0.42, 0.07, 38, b("#ffffff"), 0.035)});
            Part(head, "HatPom", {0.31, 0.46}, {Circle(0.045, 38, b("#ffffff"))});
            break;
        case Item::Hood:
            Part(head, "Hood", {0, FaceY + 0.01}, {Circle(0.24, 28, a("#d8262e"), Style{std::string(Ink), 0.014})});
            Part(head, "HoodRim", {0, 0}, {Line(Ring(0, FaceY, 0.185, 0.185, 24), 32, b(Shade(Or(u.a, "#d8262e"), 0.8)), 0.025)});
            break;
        case Item::KnitHat:
            Part(head, "Hat", {0, 0}, {Poly(Join(Arc(0, 0.27, 0.2, 0.19, 0, 180, 12), {{-0.2, 0.27}}), 37, a("#3a7bd5"))});
            Part(head, "HatCuff", {0, 0.28}, {Box(0.42, 0.08, 38, b("#ffffff"), 0.03)});
            Part(head, "HatPom", {0, 0.47}, {Circle(0.05, 38, b("#ffffff"))});
            break;
        case Item::SunHat:
            Part(head, "HatBrim", {0, 0.31}, {Poly(Ellipse(0, 0, 0.33, 0.055, 20), 37, a("#f5deb3"))});
            Part(head, "HatCrown", {0, 0}, {Poly(Arc(0, 0.32, 0.17, 0.13, 0, 180, 10), 38, a("#f5deb3"))});
            Part(head, "HatBand", {0, 0.335}, {Box(0.34, 0.035, 38, b("#ff6f61"), 0.01, Thin)});
            break;
        case Item::Goggles:
            Part(head, "GoggleBand", {0, 0}, {Line({{-0.2, 0.29}, {0.2, 0.29}}, 37, a("#2a6bd1"), 0.03)});
            Part(head, "GoggleL", {-0.065, 0.3}, {Circle(0.048, 38, "#bfe9ff", Style{a("#2a6bd1"), 0.018})});
            Part(head, "GoggleR", {0.065, 0.3}, {Circle(0.048, 38, "#bfe9ff", Style{a("#2a6bd1"), 0.018})});
            break;
        case Item::Headband:
            Part(head, "Headband", {0, 0.285}, {Box(0.4, 0.05, 37, a("#ffffff"), 0.02)});
            Part(head, "HeadbandKnot", {0, 0}, {Poly({{0.19, 0.29}, {0.27, 0.32}, {0.25, 0.27}, {0.28, 0.22}}, 37, a("#ffffff"))});
            if (!u.b.empty()) Part(head, "HeadbandMark", {0, 0.285}, {Circle(0.02, 38, u.b, Bare)});
            break;
        case Item::Crown: {
            Pts c{{-0.12, 0.33}, {0.12, 0.33}, {0.13, 0.47}, {0.07, 0.41}, {0.0, 0.49}, {-0.07, 0.41}, {-0.13, 0.47}};
            Part(head, "Crown", {0, 0}, {Poly(c, 37, a("#ffd23f"))});
            Part(head, "CrownGem", {0, 0.37}, {Circle(0.022, 38, b("#e0303a"), Thin)});
            break;
        }
        case Item::Tiara:
            Part(head, "Tiara", {0, 0}, {Poly({{-0.1, 0.35}, {0.1, 0.35}, {0.08, 0.39}, {0.04, 0.38}, {0, 0.44}, {-0.04, 0.38}, {-0.08, 0.39}}, 37, a("#ffe680"), Thin)});
            Part(head, "TiaraGem", {0, 0.39}, {Circle(0.016, 38, b("#ff5fa8"), Thin)});
            break;
        case Item::StarHat:
            Part(head, "StarBack", {0, 0}, {Poly(Star(0, FaceY + 0.02, 0.4, 0.2), 28, a("#ffd23f"), Style{std::string(Ink), 0.016})});
            break;
        case Item::BearEars:
            for (int side : {-1, 1}) {
                Part(head, Name("Ear"), {0.15 * side, 0.32}, {Circle(0.07, 27, a("#8a5a3a"))});
                Part(head, Name("EarInner"), {0.15 * side, 0.32}, {Circle(0.038, 27, b("#e8b896"), Bare)});
            }
            break;
        case Item::RabbitEars:
            for (int side : {-1, 1}) {
                Part(head, Name("Ear"), {0.075 * side, 0.42}, {Poly(Ellipse(0, 0, 0.05, 0.15, 16), 27, a("#ffffff")), Poly(Ellipse(0, -0.01, 0.025, 0.11, 12), 27, b("#ffb3c8"), Bare)}, -12 * side);
            }
            break;
        case Item::Halo:
            Part(head, "Halo", {0, 0.47}, {Line(Ring(0, 0, 0.13, 0.035, 24), 38, a("#ffd84d"), 0.026)});
            break;
        case Item::WitchHat:
            Part(head, "HatBrim", {0, 0.32}, {Poly(Ellipse(0, 0, 0.31, 0.055, 20), 37, a("#3a2a5a"))});
            Part(head, "HatCone", {0, 0}, {Poly({{-0.15, 0.33}, {0.15, 0.33}, {0.08, 0.52}, {0.2, 0.64}, {0.02, 0.58}}, 38, a("#3a2a5a"))});
            Part(head, "HatBand", {0, 0}, {Poly({{-0.145, 0.34}, {0.145, 0.34}, {0.13, 0.38}, {-0.13, 0.38}}, 39, b("#9b59d0"), Thin)});
            break;
        case Item::Horns:
            Part(head, "HornL", {0, 0}, {Poly({{-0.16, 0.3}, {-0.08, 0.33}, {-0.15, 0.38}, {-0.2, 0.45}}, 37, a("#3a1a1a"))});
            Part(head, "HornR", {0, 0}, {Poly(Mirror({{-0.16, 0.3}, {-0.08, 0.33}, {-0.15, 0.38}, {-0.2, 0.45}}), 37, a("#3a1a1a"))});
            break;
        case Item::Cap:
            Part(head, "Cap", {0, 0}, {Poly(Join(Arc(0, 0.27, 0.2, 0.15, 0, 180, 12), {{-0.2, 0.27}}), 37, a("#2a5bd1"))});
            Part(head, "CapBrim", {0.06, 0.27}, {Poly(Ellipse(0, 0, 0.2, 0.035, 16), 38, b(Shade(Or(u.a, "#2a5bd1"), 0.7)))});
            Part(head, "CapButton", {0, 0.42}, {Circle(0.018, 38, a("#2a5bd1"), Thin)});
            break;
        case Item::Helmet:
            Part(head, "HelmetBack", {0, FaceY + 0.02}, {Circle(0.235, 28, a("#e0303a"), Style{std::string(Ink), 0.014})});
            Part(head, "Helmet", {0, 0}, {Poly(Join(Arc(0, FaceY + 0.02, 0.235, 0.235, 8, 172, 14), {{-0.2, 0.27}, {0.2, 0.27}}), 37, a("#e0303a"), Style{std::string(Ink), 0.014})});
            Part(head, "HelmetStripe", {0, 0}, {Poly({{-0.03, 0.27}, {0.03, 0.27}, {0.03, 0.4}, {-0.03, 0.4}}, 38, b("#ffffff"), Bare)});
            break;
        case Item::SailorCap:
            Part(head, "CapBand", {0, 0.33}, {Box(0.34, 0.07, 37, b("#1f2f5a"), 0.02)});
            Part(head, "CapTop", {0, 0.38}, {Poly(Ellipse(0, 0, 0.22, 0.055, 18), 38, a("#ffffff"))});
            Part(head, "CapBadge", {0, 0.33}, {Circle(0.02, 38, "#ffd23f", Thin)});
            break;
        case Item::Tricorn:
            Part(head, "Hat", {0, 0}, {Poly({{-0.29, 0.3}, {0.29, 0.3}, {0.2, 0.43}, {0.0, 0.5}, {-0.2, 0.43}}, 37, a("#222230"), Style{b("#d9b44a"), 0.018})});
            Part(head, "HatSkull", {0, 0.39}, {Circle(0.035, 38, "#ffffff", Thin)});
            break;
        case Item::Deerstalker:
            Part(head, "Hat", {0, 0}, {Poly(Join(Arc(0, 0.27, 0.2, 0.16, 0, 180, 12), {{-0.2, 0.27}}), 37, a("#a07848"))});
            Part(head, "HatBrim", {0, 0.27}, {Poly(Ellipse(0, 0, 0.23, 0.035, 16), 38, b("#7a5a34"))});
            Part(head, "HatCheck", {0, 0}, {Line({{-0.15, 0.3}, {-0.05, 0.42}}, 38, b("#7a5a34"), 0.008), Line({{0.15, 0.3}, {0.05, 0.42}}, 38, b("#7a5a34"), 0.008), Line({{-0.19, 0.34}, {0.19, 0.34}}, 38, b("#7a5a34"), 0.008)});
            break;
        case Item::TopHat:
            Part(head, "HatBrim", {0, 0.33}, {Box(0.38, 0.045, 37, a("#1a1a22"), 0.02)});
            Part(head, "HatCrown", {0, 0.45}, {Box(0.22, 0.22, 37, a("#1a1a22"), 0.02)});
            Part(head, "HatBand", {0, 0.375}, {Box(0.22, 0.045, 38, b("#c0303a"), 0.005, Thin)});
            break;
        case Item::QingHat:
            Part(head, "Hat", {0, 0}, {Poly(Join(Arc(0, 0.31, 0.19, 0.11, 0, 180, 10), {{-0.19, 0.31}}), 37, a("#1a1a22"))});
            Part(head, "HatBrim", {0, 0.31}, {Box(0.42, 0.06, 38, a("#1a1a22"), 0.02)});
            Part(head, "HatKnob", {0, 0.43}, {Circle(0.028, 38, b("#d8262e"))});
            break;
        case Item::NightCap:
            Part(head, "Hat", {0, 0}, {Poly({{-0.2, 0.29}, {0.2, 0.29}, {0.16, 0.4}, {0.28, 0.42}, {0.34, 0.32}, {0.22, 0.48}, {0.0, 0.48}, {-0.15, 0.42}}, 37, a("#4a6ad0"))});
            Part(head, "HatCuff", {0, 0.29}, {Box(0.42, 0.06, 38, b("#ffffff"), 0.03)});
            Part(head, "HatPom", {0.34, 0.31}, {Circle(0.04, 38, b("#ffffff"))});
            break;
        case Item::Bonnet:
            Part(head, "Bonnet", {0, FaceY + 0.02}, {Circle(0.23, 28, a("#9fd0ff"), Style{std::string(Ink), 0.014})});
            Part(head, "BonnetFrill", {0, 0}, {Line(Arc(0, FaceY, 0.19, 0.19, -20, 200, 20), 37, "#ffffff", 0.03)});
            Part(head, "BonnetBow", {0, -0.02}, {Poly({{0, 0}, {-0.05, 0.03}, {-0.05, -0.03}, {0, 0}, {0.05, 0.03}, {0.05, -0.03}}, 37, a("#9fd0ff"))});
            break;
        case Item::DolphinHood: {
            std::string c = a("#5a8fd0");
            Part(head, "Hood", {0, FaceY + 0.01}, {Circle(0.245, 28, c, Style{std::string(Ink), 0.014})});
            Part(head, "HoodRim", {0, 0}, {Line(Ring(0, FaceY, 0.185, 0.185, 24), 32, b("#dfeaf5"), 0.025)});
            Part(head, "Fin", {0, 0}, {Poly({{-0.04, 0.38}, {0.02, 0.5}, {0.14, 0.55}, {0.09, 0.44}, {0.07, 0.37}}, 27, c)});
            Part(head, "FinL", {0, 0}, {Poly({{-0.22, 0.05}, {-0.33, 0.0}, {-0.3, 0.1}}, 27, c)});
            Part(head, "FinR", {0, 0}, {Poly(Mirror({{-0.22, 0.05}, {-0.33, 0.0}, {-0.3, 0.1}}), 27, c)});
            break;
        }
        case Item::NinjaHood: {
            std::string c = a("#23232e");
            Part(head, "Hood", {0, FaceY + 0.01}, {Circle(0.235, 28, c, Style{std::string(Ink), 0.014})});
            // Open only across the eyes.
            Part(head, "HoodTop", {0, 0}, {Poly(Arc(0, FaceY, 0.19, 0.19, 15, 165, 12), 36, c, Bare)});
            Part(head, "HoodMask", {0, 0}, {Poly(Arc(0, FaceY, 0.19, 0.19, 190, 350, 12), 36, c, Bare)});
            Part(head, "HoodBand", {0, FaceY + 0.065}, {Box(0.4, 0.035, 37, b("#c0303a"), 0.01, Thin)});
            Part(head, "HoodKnot", {0, 0}, {Poly({{0.2, FaceY + 0.07}, {0.3, FaceY + 0.12}, {0.27, FaceY + 0.05}, {0.31, FaceY}}, 37, b("#c0303a"), Thin)});
            break;
        }
        case Item::HeadWrap:
            Part(head, "Wrap", {0, 0.35}, {Poly(Ellipse(0, 0, 0.22, 0.15, 18), 37, a("#e8732a"))});
            Part(head, "WrapKnot", {0.09, 0.44}, {Circle(0.05, 38, a("#e8732a"))});
            for (int i = 0; i < 4; ++i) Part(head, Name("WrapDot"), {-0.12 + 0.08 * i, 0.32 + 0.03 * (i % 2)}, {Circle(0.017, 38, b("#ffd23f"), Bare)});
            break;
        case Item::Flower: {
            for (int i = 0; i < 5; ++i) {
                double ang = (90 + 72 * i) * Pi / 180;
                Part(head, Name("Petal"), {0.15 + 0.03 * std::cos(ang), 0.31 + 0.03 * std::sin(ang)}, {Circle(0.028, 38, a("#ff8fb8"), Thin)});
            }
            Part(head, "FlowerHeart", {0.15, 0.31}, {Circle(0.018, 39, b("#ffe14d"), Thin)});
            break;
        }
        case Item::Earmuffs:
            Part(head, "MuffBand", {0, 0}, {Line(Arc(0, 0.15, 0.2, 0.23, 0, 180, 14), 29, b("#c0c0d0"), 0.022)});
            Part(head, "MuffL", {-0.19, 0.14}, {Circle(0.06, 38, a("#ffffff"))});
            Part(head, "MuffR", {0.19, 0.14}, {Circle(0.06, 38, a("#ffffff"))});
            break;
        case Item::Headphones:
            Part(head, "PhoneBand", {0, 0}, {Line(Arc(0, 0.15, 0.2, 0.24, 0, 180, 14), 37, a("#303040"), 0.03)});
            Part(head, "PhoneL", {-0.195, 0.14}, {Box(0.06, 0.11, 38, a("#303040"), 0.025)});
            Part(head, "PhoneR", {0.195, 0.14}, {Box(0.06, 0.11, 38, a("#303040"), 0.025)});
            if (!u.b.empty()) {
                Part(head, "PhoneEarL", {0, 0}, {Poly({{-0.16, 0.35}, {-0.08, 0.38}, {-0.16, 0.45}}, 37, u.b)});
                Part(head, "PhoneEarR", {0, 0}, {Poly(Mirror({{-0.16, 0.35}, {-0.08, 0.38}, {-0.16, 0.45}}), 37, u.b)});
            }
            break;
        case Item::Kerchief: {
            Pts k = Join(Arc(0, 0.17, 0.205, 0.215, 0, 180, 12), {{-0.205, 0.2}, {0.205, 0.2}});
            Part(head, "Kerchief", {0, 0}, {Poly(k, 37, a("#4fa3e0"))});
            Part(head, "KerchiefKnot", {0, 0}, {Poly({{0.19, 0.22}, {0.28, 0.19}, {0.25, 0.12}, {0.2, 0.17}}, 37, a("#4fa3e0"))});
            for (int i = 0; i < 5; ++i) Part(head, Name("KerchiefDot"), {-0.13 + 0.065 * i, 0.27 + 0.05 * (i % 2)}, {Circle(0.014, 38, b("#ffffff"), Bare)});
            break;
        }
        case Item::SleepMask:
            Part(head, "SleepMask", {0, 0.285}, {Box(0.3, 0.075, 37, a("#ffb3d0"), 0.035)});
            Part(head, "SleepMaskEyes", {0, 0}, {Line(Arc(-0.065, 0.3, 0.03, 0.02, 200, 340, 5), 38, Ink, 0.008), Line(Arc(0.065, 0.3, 0.03, 0.02, 200, 340, 5), 38, Ink, 0.008)});
            break;

        // --- face -------------------------------------------------------------------------------
        case Item::Glasses:
            Part(head, "Glasses", {0, 0}, {Line(Ring(-0.065, FaceY, 0.045, 0.04), 37, a("#333344"), 0.011), Line(Ring(0.065, FaceY, 0.045, 0.04), 37, a("#333344"), 0.011),
                                        Line({{-0.02, FaceY + 0.005}, {0.02, FaceY + 0.005}}, 37, a("#333344"), 0.011)});
            break;
        case Item::Sunglasses:
            Part(head, "Sunglasses", {0, 0},
                 {Poly(Move(Ellipse(0, 0, 0.048, 0.03, 14), -0.065, FaceY + 0.003), 37, a("#15151c"), Thin),
                  Poly(Move(Ellipse(0, 0, 0.048, 0.03, 14), 0.065, FaceY + 0.003), 37, a("#15151c"), Thin),
                  Line({{-0.02, FaceY + 0.012}, {0.02, FaceY + 0.012}}, 37, a("#15151c"), 0.012),
                  Line({{-0.09, FaceY + 0.015}, {-0.07, FaceY + 0.022}}, 38, "#9aa0b0", 0.007)});
            break;
        case Item::Monocle:
            Part(head, "Monocle", {0, 0}, {Line(Ring(0.065, FaceY, 0.042, 0.042), 37, a("#d9b44a"), 0.01), Line({{0.09, FaceY - 0.035}, {0.12, -0.02}}, 37, a("#d9b44a"), 0.005)});
            break;
        case Item::EyePatch:
            Part(head, "EyePatch", {0, 0}, {Line({{-0.18, 0.27}, {0.19, 0.12}}, 36, a("#15151c"), 0.012), Poly(Ellipse(0.065, FaceY, 0.042, 0.038, 12), 37, a("#15151c"), Thin)});
            break;
        case Item::DominoMask:
            Part(head, "Mask", {0, 0}, {Poly({{-0.135, 0.175}, {-0.1, 0.195}, {-0.03, 0.185}, {0, 0.17}, {0.03, 0.185}, {0.1, 0.195}, {0.135, 0.175}, {0.12, 0.125},
                                              {0.07, 0.11}, {0.02, 0.125}, {0, 0.13}, {-0.02, 0.125}, {-0.07, 0.11}, {-0.12, 0.125}},
                                             33, a("#1f2f8a"), Thin)});
            Part(head, "MaskEyes", {0, 0}, {Poly(Ellipse(-0.065, FaceY, 0.037, 0.033, 12), 33, "#ffffff", Bare), Poly(Ellipse(0.065, FaceY, 0.037, 0.033, 12), 33, "#ffffff", Bare)});
            break;
        case Item::SurgicalMask:
            Part(head, "FaceMask", {0, 0.065}, {Box(0.24, 0.105, 36, a("#ffffff"), 0.04)});
            Part(head, "FaceMaskLoops", {0, 0}, {Line({{-0.12, 0.09}, {-0.172, 0.13}}, 36, a("#ffffff"), 0.008), Line({{0.12, 0.09}, {0.172, 0.13}}, 36, a("#ffffff"), 0.008),
                                                 Line({{-0.09, 0.075}, {0.09, 0.075}}, 37, Shade(Or(u.a, "#ffffff"), 0.85), 0.006), Line({{-0.09, 0.05}, {0.09, 0.05}}, 37, Shade(Or(u.a, "#ffffff"), 0.85), 0.006)});
            break;
        case Item::Pacifier:
            Part(head, "Pacifier", {0, 0.065}, {Poly(Ellipse(0, 0, 0.05, 0.028, 14), 36, a("#7fd0ff")), Circle(0.018, 37, b("#ffffff"))});
            break;
        case Item::Bandages: {
            std::string c = a("#efe6cf");
            Part(head, "Bandages", {0, 0},
                 {Line({{-0.2, 0.26}, {0.2, 0.3}}, 36, c, 0.035), Line({{-0.2, 0.22}, {0.2, 0.2}}, 36, c, 0.03), Line({{-0.18, 0.09}, {-0.06, 0.05}}, 36, c, 0.028),
                  Line({{0.19, 0.1}, {0.08, 0.035}}, 36, c, 0.028), Line({{-0.12, 0.0}, {0.12, 0.02}}, 36, c, 0.03)});
            break;
        }
        case Item::Stitches:
            Part(head, "Stitches", {0, 0}, {Line({{0.07, 0.25}, {0.15, 0.2}}, 36, a("#2a2a2a"), 0.008), Line({{0.09, 0.25}, {0.1, 0.22}}, 36, a("#2a2a2a"), 0.006),
                                           Line({{0.12, 0.23}, {0.13, 0.2}}, 36, a("#2a2a2a"), 0.006), Line({{-0.14, 0.06}, {-0.09, 0.03}}, 36, a("#2a2a2a"), 0.008)});
            break;
        case Item::ClownNose:
            Part(head, "Nose", {0, 0.11}, {Circle(0.032, 36, a("#ff2a2a"))});
            Part(head, "NoseShine", {-0.01, 0.12}, {Circle(0.008, 37, "#ffffff", Bare)});
            break;
        case Item::ClownPaint:
            Part(head, "Paint", {0, 0}, {Poly({{-0.065, 0.21}, {-0.045, 0.15}, {-0.065, 0.09}, {-0.085, 0.15}}, 33, a("#3a7bd5"), Bare),
                                        Poly({{0.065, 0.21}, {0.085, 0.15}, {0.065, 0.09}, {0.045, 0.15}}, 33, a("#3a7bd5"), Bare)});
            break;
        case Item::Freckles:
            for (int side : {-1, 1})
                for (int i = 0; i < 3; ++i) Part(head, Name("Freckle"), {side * (0.09 + 0.02 * i), 0.11 + 0.012 * (i % 2)}, {Circle(0.006, 33, a("#c08060"), Bare)});
            break;
        case Item::Talisman:
            Part(head, "Talisman", {0, 0.23}, {Box(0.085, 0.2, 38, a("#f5d94a"), 0.005, Thin)});
            Part(head, "TalismanMark", {0, 0}, {Line({{-0.02, 0.3}, {0.02, 0.28}, {-0.02, 0.25}, {0.02, 0.22}, {-0.015, 0.19}, {0.015, 0.16}}, 39, b("#d8262e"), 0.008)});
            break;
        case Item::WebMask: {
            std::vector<J> web;
            for (int i = 0; i < 8; ++i) {
                double ang = (i * 45 + 22.5) * Pi / 180;
                web.push_back(Line({{0, FaceY}, {0.175 * std::cos(ang), FaceY + 0.175 * std::sin(ang)}}, 32, a("#1a1a1a"), 0.005));
            }
            web.push_back(Line(Ring(0, FaceY, 0.08, 0.08, 16), 32, a("#1a1a1a"), 0.005));
            web.push_back(Line(Ring(0, FaceY, 0.14, 0.14, 20), 32, a("#1a1a1a"), 0.005));
            Part(head, "Web", {0, 0}, web);
            break;
        }
        case Item::Faceplate:
            Part(head, "HelmetBack", {0, FaceY + 0.01}, {Circle(0.205, 28, a("#c0262e"), Style{std::string(Ink), 0.014})});
            Part(head, "Faceplate", {0, 0}, {Poly({{-0.13, 0.235}, {0.13, 0.235}, {0.15, 0.12}, {0.1, 0.0}, {0.0, -0.03}, {-0.1, 0.0}, {-0.15, 0.12}}, 32, b("#e8b83a"), Thin)});
            Part(head, "HelmetCrest", {0, 0}, {Poly({{-0.13, 0.235}, {0.13, 0.235}, {0.17, 0.3}, {0.0, 0.36}, {-0.17, 0.3}}, 36, a("#c0262e"), Thin)});
            break;
        case Item::Whiskers:
            for (int side : {-1, 1})
                Part(head, Name("Whiskers"), {0, 0}, {Line({{0.1 * side, 0.09}, {0.17 * side, 0.1}}, 36, a("#8a6a5a"), 0.005), Line({{0.1 * side, 0.075}, {0.17 * side, 0.065}}, 36, a("#8a6a5a"), 0.005)});
            Part(head, "Nose", {0, 0.1}, {Poly(Ellipse(0, 0, 0.018, 0.012, 10), 36, b("#ff8fa8"), Bare)});
            break;
        case Item::Beard:
            Part(head, "Beard", {0, 0}, {Poly(Join(Arc(0, 0.1, 0.165, 0.15, 190, 350, 12), {{0.12, 0.07}, {0.05, 0.04}, {-0.05, 0.04}, {-0.12, 0.07}}), 33, a("#3a2416"))});
            break;

        // --- body -------------------------------------------------------------------------------
        case Item::Cape:
            Part(spine, "Cape", {0, 0}, {Poly({{-0.13, 0.27}, {0.13, 0.27}, {0.27, -0.2}, {0.14, -0.17}, {0.0, -0.21}, {-0.14, -0.17}, {-0.27, -0.2}}, 8, a("#d8262e"), Style{std::string(Ink), 0.014})});
            Part(spine, "CapeClasp", {0, 0}, {Poly({{-0.12, 0.285}, {0.12, 0.285}, {0.1, 0.24}, {-0.1, 0.24}}, 25, a("#d8262e"), Thin)});
            if (!u.b.empty()) Part(spine, "CapeLining", {0, 0}, {Poly({{-0.24, -0.15}, {-0.27, -0.2}, {-0.14, -0.17}, {-0.16, -0.12}}, 9, u.b, Bare), Poly(Mirror({{-0.24, -0.15}, {-0.27, -0.2}, {-0.14, -0.17}, {-0.16, -0.12}}), 9, u.b, Bare)});
            break;
        case Item::Wings: {
            // Each wing hangs from its root by the shoulder blade, where it beats.
            const V root{0.06, 0.2};
            Pts wing = Move({{0.05, 0.22}, {0.2, 0.34}, {0.38, 0.4}, {0.42, 0.3}, {0.37, 0.25}, {0.4, 0.18}, {0.33, 0.14}, {0.34, 0.07}, {0.22, 0.06}, {0.08, 0.12}}, -root.x, -root.y);
            Part(spine, "WingL", {-root.x, root.y}, {Poly(Mirror(wing), 8, a("#ffffff"))});
            Part(spine, "WingR", {root.x, root.y}, {Poly(wing, 8, a("#ffffff"))});
            _rootExtras.push_back(J{{"type", "AngelWingEffectPresenter"}, {"_leftWing", {{"$ref", "spine/WingL"}}}, {"_rightWing", {{"$ref", "spine/WingR"}}}});
            break;
        }
        case Item::BatWings:
            for (int side : {-1, 1}) {
                Pts wing{{0.05, 0.22}, {0.22, 0.36}, {0.42, 0.38}, {0.38, 0.26}, {0.32, 0.28}, {0.3, 0.16}, {0.22, 0.2}, {0.17, 0.08}, {0.08, 0.12}};
                Part(spine, Name("Wing"), {0, 0}, {Poly(side < 0 ? Mirror(wing) : wing, 8, a("#3a1a2a"))});
            }
            break;
        case Item::DevilTail:
            Part(spine, "Tail", {0, 0}, {Line({{0.05, 0.02}, {0.2, -0.06}, {0.3, -0.02}, {0.32, 0.1}}, 9, a("#3a1a2a"), 0.022),
                                        Poly({{0.32, 0.08}, {0.37, 0.14}, {0.32, 0.2}, {0.27, 0.14}}, 9, a("#3a1a2a"))});
            break;
        case Item::PuffTail:
            Part(spine, "Tail", {hw + 0.04, 0.02}, {Circle(0.055, 9, a("#ffffff"))});
            break;
        case Item::Apron:
            Part(spine, "Apron", {0, 0}, {Poly({{-0.08, 0.25}, {0.08, 0.25}, {0.09, 0.08}, {0.15, 0.07}, {0.17, -0.1}, {-0.17, -0.1}, {-0.15, 0.07}, {-0.09, 0.08}}, 23, a("#ffffff"))});
            Part(spine, "ApronPocket", {0, -0.03}, {Box(0.09, 0.06, 24, b("#ffb3c8"), 0.015, Thin)});
            Part(spine, "ApronTie", {0, 0.08}, {Box(w + 0.01, 0.025, 24, b("#ffb3c8"), 0.01, Thin)});
            break;
        case Item::Belt:
            Part(spine, "Belt", {0, 0.065}, {Box(w + 0.01, 0.04, 24, a("#3a2a1a"), 0.01, Thin)});
            Part(spine, "Buckle", {0, 0.065}, {Box(0.045, 0.04, 24, b("#d9b44a"), 0.005, Thin)});
            break;
        case Item::Tie:
            Part(spine, "Tie", {0, 0}, {Poly({{-0.018, 0.265}, {0.018, 0.265}, {0.012, 0.235}, {0.03, 0.1}, {0.0, 0.07}, {-0.03, 0.1}, {-0.012, 0.235}}, 26, a("#c0303a"), Thin)});
            break;
        case Item::BowTie:
            Part(spine, "BowTie", {0, 0.255}, {Poly({{0, 0}, {-0.05, 0.028}, {-0.05, -0.028}, {0, 0}, {0.05, 0.028}, {0.05, -0.028}}, 26, a("#c0303a"), Thin)});
            break;
        case Item::Scarf:
            Part(spine, "Scarf", {0, 0.262}, {Box(w + 0.04, 0.065, 25, a("#e0303a"), 0.03)});
            Part(spine, "ScarfEnd", {0.08, 0.18}, {Box(0.065, 0.15, 25, a("#e0303a"), 0.02)});
            Part(spine, "ScarfStripes", {0, 0}, {Line({{0.05, 0.15}, {0.11, 0.15}}, 25, b("#ffffff"), 0.014), Line({{0.05, 0.2}, {0.11, 0.2}}, 25, b("#ffffff"), 0.014)});
            break;
        case Item::Pochette:
            Part(spine, "PochetteStrap", {0, 0}, {Line({{-0.12, 0.27}, {0.11, 0.08}}, 25, b("#7a4a3a"), 0.012)});
            Part(spine, "Pochette", {0.12, 0.055}, {Box(0.1, 0.08, 25, a("#ffd23f"), 0.025)});
            Part(spine, "PochetteFlap", {0.12, 0.08}, {Poly({{-0.05, 0.01}, {0.05, 0.01}, {0.0, -0.03}}, 25, Shade(Or(u.a, "#ffd23f"), 0.8), Thin)});
            break;
        case Item::Buttons:
            for (int i = 0; i < 3; ++i) Part(spine, Name("Button"), {0, 0.21 - 0.06 * i}, {Circle(0.013, 24, a("#ffd23f"), Thin)});
            break;
        case Item::Star:
            Part(spine, "Emblem", {0, 0.16}, {Poly(Star(0, 0, 0.065, 0.028), 24, a("#ffd23f"))});
            break;
        case Item::Stripes:
            for (double y : {0.21, 0.15, 0.09}) Part(spine, Name("Stripe"), {0, y}, {Box(w - 0.012, 0.026, 21, a("#ffffff"), -1, Bare)});
            break;
        case Item::Zipper:
            Part(spine, "Zipper", {0, 0}, {Line({{0, 0.27}, {0, 0.03}}, 24, a("#ffffff"), 0.012)});
            Part(spine, "ZipperPull", {0.012, 0.23}, {Box(0.018, 0.03, 24, a("#ffffff"), 0.005, Thin)});
            break;
        case Item::FurTrim:
            Part(spine, "Fur", {0, 0.045}, {Box(w + 0.02, 0.05, 23, a("#ffffff"), 0.025)});
            if (L.bottomStyle == Bottom::Skirt) Part(spine, "FurHem", {0, -0.11}, {Box(0.44, 0.05, 23, a("#ffffff"), 0.025)});
            for (std::vector<Node>* arm : {&armL, &armR}) Part(*arm, Name("Cuff"), {0, -0.11}, {Box(0.11, 0.04, 28, a("#ffffff"), 0.02)});
            break;
        case Item::SailorCollar:
            Part(spine, "SailorCollar", {0, 0}, {Poly({{-0.15, 0.27}, {0.15, 0.27}, {0.15, 0.2}, {0.06, 0.2}, {0.0, 0.12}, {-0.06, 0.2}, {-0.15, 0.2}}, 25, a("#1f2f6a"))});
            Part(spine, "SailorCollarLine", {0, 0}, {Line({{-0.14, 0.215}, {-0.065, 0.215}, {0.0, 0.14}, {0.065, 0.215}, {0.14, 0.215}}, 25, "#ffffff", 0.007)});
            Part(spine, "SailorScarf", {0, 0.14}, {Poly({{0, 0}, {-0.05, 0.025}, {-0.045, -0.035}, {0, 0}, {0.045, -0.035}, {0.05, 0.025}}, 26, b("#e0303a"), Thin)});
            break;
        case Item::Obi:
            Part(spine, "Obi", {0, 0.085}, {Box(w + 0.012, 0.085, 24, a("#e05a8a"), 0.015)});
            Part(spine, "ObiCord", {0, 0}, {Line({{-hw, 0.085}, {hw, 0.085}}, 24, b("#ffd23f"), 0.01)});
            Part(spine, "ObiBow", {hw + 0.01, 0.09}, {Poly({{0, 0}, {0.06, 0.05}, {0.06, -0.04}}, 24, a("#e05a8a"))});
            break;
        case Item::FrogButtons:
            Part(spine, "Qipao", {0, 0}, {Line({{-0.02, 0.27}, {0.06, 0.22}, {0.1, 0.2}}, 24, a("#ffd23f"), 0.01)});
            for (int i = 0; i < 3; ++i) Part(spine, Name("Frog"), {0.035 + 0.03 * i, 0.235 - 0.012 * i}, {Circle(0.01, 24, a("#ffd23f"), Bare)});
            Part(spine, "QipaoHem", {0, 0}, {Line({{-0.21, -0.1}, {0.21, -0.1}}, 23, a("#ffd23f"), 0.012)});
            break;
        case Item::Ruff: {
            Pts ruff;
            for (int i = 0; i < 16; ++i) {
                double ang = i * 2 * Pi / 16;
                double r = i % 2 ? 0.1 : 0.135;
                ruff.push_back({r * 2.0 * std::cos(ang), 0.25 + r * 0.55 * std::sin(ang)});
            }
            Part(spine, "Ruff", {0, 0}, {Poly(ruff, 28, a("#ffffff"))});
            break;
        }
        case Item::Dots:
            for (V p : std::vector<V>{{-0.07, 0.2}, {0.06, 0.17}, {-0.03, 0.09}, {0.08, 0.07}}) Part(spine, Name("Dot"), p, {Circle(0.02, 21, a("#ffd23f"), Bare)});
            if (L.bottomStyle != Bottom::None)
                for (V p : std::vector<V>{{-0.1, -0.05}, {0.04, -0.02}, {0.13, -0.07}}) Part(spine, Name("Dot"), p, {Circle(0.02, 23, b("#3a7bd5"), Bare)});
            break;
        case Item::ArcReactor:
            Part(spine, "Reactor", {0, 0.19}, {Circle(0.035, 24, "#dffcff", Style{a("#6fe3ff"), 0.014})});
            break;
        case Item::WebLines: {
            std::vector<J> web;
            for (double x : {-0.08, 0.0, 0.08}) web.push_back(Line({{x, 0.27}, {x * 1.2, 0.03}}, 21, a("#1a1a1a"), 0.005));
            for (double y : {0.2, 0.12}) web.push_back(Line(Arc(0, y + 0.05, hw, 0.05, 200, 340, 8), 21, a("#1a1a1a"), 0.005));
            Part(spine, "Web", {0, 0}, web);
            Part(spine, "Spider", {0, 0.18}, {Poly(Ellipse(0, 0, 0.018, 0.03, 10), 24, a("#1a1a1a"), Bare),
                                              Line({{-0.045, 0.03}, {-0.015, 0.0}, {0.015, 0.0}, {0.045, 0.03}}, 24, a("#1a1a1a"), 0.006),
                                              Line({{-0.045, -0.03}, {-0.015, 0.0}, {0.015, 0.0}, {0.045, -0.03}}, 24, a("#1a1a1a"), 0.006)});
            break;
        }
        case Item::Wraps: {
            std::string c = a("#efe6cf");
            std::string d = Shade(c, 0.8);
            Part(spine, "Wraps", {0, 0}, {Line({{-hw, 0.22}, {hw, 0.25}}, 21, d, 0.008), Line({{-hw, 0.15}, {hw, 0.19}}, 21, d, 0.008), Line({{-hw, 0.1}, {hw, 0.07}}, 21, d, 0.008)});
            for (std::vector<Node>* leg : {&legL, &legR}) Part(*leg, Name("LegWrap"), {0, 0}, {Line({{-0.04, -0.1}, {0.04, -0.13}}, 12, d, 0.007), Line({{-0.04, -0.2}, {0.04, -0.23}}, 12, d, 0.007)});
            for (std::vector<Node>* arm : {&armL, &armR}) Part(*arm, Name("ArmWrap"), {0, 0}, {Line({{-0.035, -0.08}, {0.035, -0.11}}, 28, d, 0.007), Line({{-0.035, -0.16}, {0.035, -0.19}}, 28, d, 0.007)});
            break;
        }
        case Item::Vest:
            Part(spine, "Vest", {0, 0}, {Poly({{-hw, 0.24}, {-0.05, 0.27}, {-0.02, 0.1}, {-0.05, 0.03}, {-hw + 0.02, 0.03}}, 21, a("#e8b83a"), Thin),
                                        Poly(Mirror({{-hw, 0.24}, {-0.05, 0.27}, {-0.02, 0.1}, {-0.05, 0.03}, {-hw + 0.02, 0.03}}), 21, a("#e8b83a"), Thin)});
            break;
        case Item::Bib:
            Part(spine, "Bib", {0, 0.2}, {Box(0.15, 0.13, 25, a("#ffffff"), 0.06)});
            Part(spine, "BibHeart", {0, 0.195}, {Poly({{0, -0.025}, {-0.03, 0.005}, {-0.02, 0.02}, {0, 0.01}, {0.02, 0.02}, {0.03, 0.005}}, 25, b("#ff8fb8"), Bare)});
            break;
        case Item::SwimRing: {
            // A band round the waist: its far half behind the body, its near half in front.
            auto band = [](double a0, double a1) {
                Pts outer = Arc(0, 0.04, 0.25, 0.085, a0, a1, 12), inner = Arc(0, 0.045, 0.15, 0.04, a0, a1, 12);
                std::reverse(inner.begin(), inner.end());
                return Join(outer, inner);
            };
            Part(spine, "SwimRingBack", {0, 0}, {Poly(band(0, 180), 19, a("#ff5a5a"))});
            Part(spine, "SwimRing", {0, 0}, {Poly(band(180, 360), 25, a("#ff5a5a"))});
            Part(spine, "SwimRingStripes", {0, 0}, {Poly(band(225, 250), 25, b("#ffffff"), Bare), Poly(band(290, 315), 25, b("#ffffff"), Bare)});
            break;
        }
        case Item::Rips:
            Part(spine, "Rips", {0, 0}, {Poly({{-0.1, 0.13}, {-0.06, 0.17}, {-0.04, 0.12}, {-0.07, 0.1}}, 21, a("#5a7a4a"), Bare),
                                        Poly({{0.05, 0.07}, {0.1, 0.1}, {0.1, 0.05}}, 21, a("#5a7a4a"), Bare)});
            Part(spine, "RipsHem", {0, 0}, {Line({{-0.2, -0.1}, {-0.14, -0.06}, {-0.09, -0.11}, {-0.03, -0.06}, {0.03, -0.11}, {0.09, -0.06}, {0.15, -0.11}, {0.2, -0.07}}, 23, b("#2a2a2a"), 0.008)});
            break;
        case Item::Pinstripes: {
            std::vector<J> lines;
            for (double x : {-0.09, -0.045, 0.045, 0.09}) lines.push_back(Line({{x, 0.26}, {x, 0.04}}, 21, a("#2a4a9a"), 0.005));
            Part(spine, "Pinstripes", {0, 0}, lines);
            Part(spine, "Chest", {0, 0}, {Line({{-0.03, 0.2}, {0.0, 0.16}, {0.03, 0.2}}, 24, a("#2a4a9a"), 0.01)});
            break;
        }
        case Item::Checker:
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 6; ++i)
                    if ((i + row) % 2 == 0) Part(spine, Name("Check"), {-0.1 + 0.04 * i, 0.11 - 0.04 * row}, {Box(0.04, 0.04, 21, a("#ffffff"), -1, Bare)});
            break;
        case Item::Lapels:
            Part(spine, "Shirt", {0, 0}, {Poly({{-0.055, 0.27}, {0.055, 0.27}, {0.0, 0.12}}, 21, b("#ffffff"), Thin)});
            Part(spine, "Lapels", {0, 0}, {Poly({{-0.06, 0.27}, {-0.01, 0.13}, {-0.07, 0.17}, {-0.09, 0.25}}, 22, a("#222230"), Thin),
                                          Poly(Mirror({{-0.06, 0.27}, {-0.01, 0.13}, {-0.07, 0.17}, {-0.09, 0.25}}), 22, a("#222230"), Thin)});
            break;
        case Item::Jersey:
            for (int side : {-1, 1}) Part(spine, Name("JerseyStripe"), {side * (hw - 0.03), 0.15}, {Box(0.022, 0.2, 21, a("#ffffff"), -1, Bare)});
            for (std::vector<Node>* arm : {&armL, &armR}) Part(*arm, Name("SleeveStripe"), {0, -0.12}, {Box(0.016, 0.2, 28, a("#ffffff"), -1, Bare)});
            for (std::vector<Node>* leg : {&legL, &legR}) Part(*leg, Name("LegStripe"), {0, -0.16}, {Box(0.016, 0.26, 12, a("#ffffff"), -1, Bare)});
            break;
        case Item::ShellTop:
            for (int side : {-1, 1}) Part(spine, Name("Shell"), {0.06 * side, 0.19}, {Poly(Join({{0, -0.03}}, Arc(0, -0.03, 0.05, 0.06, 20, 160, 8)), 24, a("#c89bff"))});
            break;
        case Item::Sash:
            Part(spine, "Sash", {0, 0}, {Poly({{-hw + 0.01, 0.25}, {-hw + 0.06, 0.27}, {hw, 0.07}, {hw - 0.05, 0.04}}, 22, a("#e0303a"), Thin)});
            break;
        case Item::Suspenders:
            Part(spine, "Suspenders", {0, 0}, {Line({{-0.07, 0.27}, {-0.06, 0.05}}, 22, a("#c0303a"), 0.018), Line({{0.07, 0.27}, {0.06, 0.05}}, 22, a("#c0303a"), 0.018)});
            break;
        default:
            Held(u);
            break;
    }
}

// What every model carries at its root: the animator the game drives ("fail", "clear") and the
// character's presenters.
J RootComponents() {
    return J::parse(R"([
  { "type": "Animator", "applyRootMotion": false,
    "parameters": [ { "name": "fail", "type": "Trigger" }, { "name": "clear", "type": "Trigger" } ],
    "defaultState": "idle",
    "states": [ { "name": "idle", "clip": "idle" }, { "name": "clear", "clip": "clear" }, { "name": "fail", "clip": "fail" } ],
    "transitions": [
      { "from": "Any State", "to": "fail", "conditions": [ { "parameter": "fail", "mode": "If" } ] },
      { "from": "Any State", "to": "clear", "conditions": [ { "parameter": "clear", "mode": "If" } ] } ],
    "clips": [
      { "name": "idle", "length": 2.0, "loop": true, "curves": [
        { "path": "spine", "property": "localScale.y", "keys": [[0, 1], [1, 1.025], [2, 1]] },
        { "path": "spine/Head", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 3], [2, 0]] } ] },
      { "name": "clear", "length": 0.6, "loop": true, "curves": [
        { "path": "spine", "property": "localPosition.y", "keys": [[0, 0.38], [0.15, 0.5], [0.3, 0.56], [0.45, 0.5], [0.6, 0.38]] },
        { "path": "spine/ArmL", "property": "localEulerAngles.z", "keys": [[0, -150], [0.3, -165], [0.6, -150]] },
        { "path": "spine/ArmR", "property": "localEulerAngles.z", "keys": [[0, 150], [0.3, 165], [0.6, 150]] },
        { "path": "spine/LegL", "property": "localEulerAngles.z", "keys": [[0, 0], [0.3, -12], [0.6, 0]] },
        { "path": "spine/LegR", "property": "localEulerAngles.z", "keys": [[0, 0], [0.3, 12], [0.6, 0]] },
        { "path": "spine/Head", "property": "localEulerAngles.z", "keys": [[0, 0], [0.3, 6], [0.6, 0]] } ] },
      { "name": "fail", "length": 0.5, "loop": false, "curves": [
        { "path": "spine", "property": "localPosition.y", "keys": [[0, 0.38], [0.5, 0.3]] },
        { "path": "spine", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, -8]] },
        { "path": "spine/Head", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 22]] },
        { "path": "spine/ArmL", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, -25]] },
        { "path": "spine/ArmR", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 35]] },
        { "path": "spine/LegL", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, -20]] },
        { "path": "spine/LegR", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 25]] } ] } ] },
  { "type": "CharacterPresenter" },
  { "type": "CharacterAnimationPresenter" },
  { "type": "CharacterRagdollPresenter", "_animator": { "$ref": "" }, "_spineRigidBody": { "$ref": "spine" } },
  { "type": "CharacterFacePresenter" }
])");
}

J Bone(std::string_view constraints = "FreezePosition") {
    J b;
    b["type"] = "Rigidbody3D";
    b["isKinematic"] = true;
    if (!constraints.empty()) b["constraints"] = constraints;
    return b;
}

Node Builder::Build() {
    Body();
    Legs(legL, -1);
    Legs(legR, 1);
    Arm(armL, -1);
    Arm(armR, 1);
    HairStyle();
    // The face and its parts sit over the hair's back and under the fringe.
    Part(head, "Face", {0, FaceY}, {Circle(FaceR, 31, L.skin)});
    if (!L.cheek.empty()) {
        Part(head, "CheekL", {-0.11, 0.1}, {Circle(0.03, 32, L.cheek, Bare)});
        Part(head, "CheekR", {0.11, 0.1}, {Circle(0.03, 32, L.cheek, Bare)});
    }
    for (const Use& u : L.items) Item(u);
    FaceParts();

    const double legX = 0.07 * std::max(1.0, L.build);
    Node root{std::string(L.kind), {0, 0}, 0, 1, true, {}, {}};
    for (const J& c : RootComponents()) root.components.push_back(c);
    for (const J& c : _rootExtras) root.components.push_back(c);
    Node spineNode{"spine", {0, 0.38}, 0, 1, true, {Bone("")}, {}};
    spineNode.children.push_back(Node{"LegL", {-legX, -0.02}, 0, 1, true, {Bone()}, legL});
    spineNode.children.push_back(Node{"LegR", {legX, -0.02}, 0, 1, true, {Bone()}, legR});
    for (Node& n : spine) spineNode.children.push_back(n);
    spineNode.children.push_back(Node{"ArmL", {-armX, 0.25}, 0, 1, true, {Bone()}, armL});
    spineNode.children.push_back(Node{"ArmR", {armX, 0.25}, 0, 1, true, {Bone()}, armR});
    spineNode.children.push_back(Node{"Head", {0, 0.28}, 0, L.headScale, true, {Bone()}, head});
    root.children.push_back(spineNode);
    return root;
}

// --- writing -------------------------------------------------------------------------------------

bool Flat(const J& j) {
    if (!j.is_structured()) return true;
    if (j.is_array()) return std::all_of(j.begin(), j.end(), [](const J& e) { return !e.is_structured() || (e.is_array() && std::all_of(e.begin(), e.end(), [](const J& x) { return !x.is_structured(); })); });
    if (j.size() > 4) return false;
    for (auto& [k, v] : j.items())
        if (v.is_object() || (v.is_array() && !Flat(v)) || (v.is_array() && v.size() > 3)) return false;
    return true;
}

void Write(const J& j, std::string& out, int indent) {
    const std::string pad(indent, ' '), inner(indent + 2, ' ');
    if (!j.is_structured()) {
        out += j.dump();
        return;
    }
    if (j.empty()) {
        out += j.is_array() ? "[]" : "{}";
        return;
    }
    if (Flat(j)) {
        if (j.is_array()) {
            out += "[";
            bool first = true;
            for (const J& e : j) {
                out += first ? "" : ", ";
                first = false;
                Write(e, out, indent);
            }
            out += "]";
        } else {
            out += "{ ";
            bool first = true;
            for (auto& [k, v] : j.items()) {
                out += first ? "" : ", ";
                first = false;
                out += J(k).dump() + ": ";
                Write(v, out, indent);
            }
            out += " }";
        }
        return;
    }
    out += j.is_array() ? "[\n" : "{\n";
    bool first = true;
    if (j.is_array()) {
        for (const J& e : j) {
            out += first ? "" : ",\n";
            first = false;
            out += inner;
            Write(e, out, indent + 2);
        }
    } else {
        for (auto& [k, v] : j.items()) {
            out += first ? "" : ",\n";
            first = false;
            out += inner + J(k).dump() + ": ";
            Write(v, out, indent + 2);
        }
    }
    out += "\n" + pad + (j.is_array() ? "]" : "}");
}

std::string Render(const Look& look) {
    Builder builder(look);
    std::string out;
    Write(ToJson(builder.Build()), out, 0);
    return out + "\n";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: skingen [--check] <assets-folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[check ? 2 : 1]) / "CharacterSkins";
    const auto& looks = Looks();
    std::set<std::string_view> described;
    for (const Look& l : looks) described.insert(l.kind);
    int problems = 0;
    for (std::string_view kind : Core::Domain::SkinKindNames)
        if (!described.count(kind)) {
            std::fprintf(stderr, "skingen: no look for the skin %.*s\n", static_cast<int>(kind.size()), kind.data());
            ++problems;
        }
    for (const Look& l : looks)
        if (!Core::Domain::ParseSkinKind(l.kind)) {
            std::fprintf(stderr, "skingen: a look for %.*s, which is no skin\n", static_cast<int>(l.kind.size()), l.kind.data());
            ++problems;
        }
    if (problems) return 1;

    std::filesystem::create_directories(folder);
    for (const Look& l : looks) {
        const std::filesystem::path path = folder / (std::string(l.kind) + ".json");
        const std::string text = Render(l);
        if (check) {
            if (ReadFile(path) != text) {
                std::fprintf(stderr, "skingen: %s is not what its look writes: run tool_skingen assets\n", path.c_str());
                ++problems;
            }
            continue;
        }
        if (ReadFile(path) == text) continue;  // leave the file (and its time) alone
        std::ofstream f(path, std::ios::binary);
        f << text;
        if (!f) {
            std::fprintf(stderr, "skingen: cannot write %s\n", path.c_str());
            ++problems;
        }
    }
    return problems ? 1 : 0;
}
