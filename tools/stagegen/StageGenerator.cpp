/*
 * Builds one puzzle stage as ordered JSON from a seed, a difficulty and a few other options, and
 * returns it with a summary and the facts that describe its puzzle. Generate makes a Builder,
 * whose Build picks a theme, lets Layout place the character and hazards, then adds ground, a
 * machine, a no-draw band and scenery around them. The part methods return or append JSON objects,
 * and several also record positions in the shared _features, which later steps read to stay clear
 * of the hazards. Random choices come from one Rng seeded by the options, so a draw added, removed
 * or moved changes each choice after it for the same seed.
 */
#include "tools/stagegen/StageGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace StageGen {

using Json = nlohmann::ordered_json;

// The state moves by a fixed odd step and the result is mixed from a copy of it, so a seed of 0
// works like any other and the state repeats only after 2^64 calls. Unsigned overflow wraps, which
// the arithmetic relies on.
std::uint64_t Rng::Next() {
    // splitmix64
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    // A multiplication carries changes towards the high bits alone, so each shift and xor first
    // folds the high bits back into the low ones.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Returns string literals, so the pointer stays valid for the whole run. Layout also uses the name
// as the start of the stage's summary.
const char* LayoutName(Layout layout) {
    switch (layout) {
        case Layout::StandingRain: return "standing rain";
        case Layout::PassingRain: return "passing rain";
        case Layout::Cannon: return "cannon";
        case Layout::Dynamite: return "dynamite";
        case Layout::Fountain: return "fountain";
        case Layout::Popcorn: return "popcorn";
        case Layout::RollingBomb: return "rolling bomb";
        case Layout::Enemies: return "enemies";
        case Layout::Shelter: return "shelter";
    }
    // Reached for a value outside the cases above. Without a default label in the switch, a
    // compiler can warn when a new layout has no name.
    return "?";
}

namespace {

constexpr float WorldHalfWidth = 3.2f;  // the ground runs past the view's edge
// The slots are narrow gaps in the ground on the enemies layout. SlotBottom is the height of the
// upper face of the block that closes a gap from below.
constexpr float SlotWidth = 0.2f;
constexpr float SlotBottom = -4.4f;

// Rounds to three decimals, so 1.23456 is written as 1.235 and sums such as 0.1 + 0.2 do not spill
// long digit strings into the stage text.
double R(double v) { return std::round(v * 1000.0) / 1000.0; }
Json P(double x, double y) { return Json::array({R(x), R(y)}); }
// Asset names a file by its path in the assets, while Ref names an object by its path of object
// names, such as "RainCloud/From". Renaming an object therefore means changing each Ref that leads
// to it.
Json Asset(std::string_view path) { return Json{{"$asset", std::string(path)}}; }
Json Ref(std::string_view path) { return Json{{"$ref", std::string(path)}}; }

// The position is relative to the parent object. Callers that build a plain container at the
// origin erase the transform again, so their children's positions read as stage coordinates. Keys
// are written in the order they are added, as the JSON type keeps insertion order.
Json Object(std::string_view name, double x, double y) {
    return Json{{"name", std::string(name)}, {"transform", Json{{"position", P(x, y)}}}};
}

Json Instance(std::string_view name, std::string_view templatePath, double x, double y) {
    Json o = Object(name, x, y);
    o["template"] = Asset(templatePath);
    return o;
}

// An empty colour leaves its key out altogether, which is how a line gets an outline and no fill.
// The width is written only together with an outline colour.
Json Shape(std::string_view kind, int order, std::string_view fill, std::string_view outline = {}, double width = 0.04) {
    Json s{{"type", "ShapeRenderer"}, {"shape", std::string(kind)}};
    if (!fill.empty()) s["fillColor"] = std::string(fill);
    if (!outline.empty()) {
        s["outlineColor"] = std::string(outline);
        s["outlineWidth"] = R(width);
    }
    s["sortingOrder"] = order;
    return s;
}

Json BoxShape(std::string_view kind, double w, double h, int order, std::string_view fill, std::string_view outline = {}) {
    Json s = Shape(kind, order, fill, outline);
    s["size"] = P(w, h);
    // A fifth of the shorter side: a shelf of 1.4 by 0.2 gets a radius of 0.04, so thin blocks
    // keep straight edges.
    if (kind == "RoundedBox") s["cornerRadius"] = R(std::min(w, h) * 0.2);
    return s;
}

// A surface look: the fill, its outline, and the grass (or snow, sand...) strips on top.
struct Look {
    std::string_view kind;  // the background theme
    // The two top colours also paint the scenery's bushes, and outline also paints the table legs
    // and the floor of the slots, so a change here shows in more places than the ground.
    std::string_view fill, outline, top, topLight, rock, rockOutline;
};

// The count must follow the rows: with too few rows the rest would be empty looks, which LookFor
// could pick at random.
constexpr std::array<Look, 16> Looks = {{
    {"Meadow", "#a0714a", "#7b5333", "#6cc04a", "#94dc6c", "#9aa4ad", "#5f6870"},
    {"Forest1", "#7a5a3a", "#5a3e26", "#4f9a3c", "#74bc58", "#8a8f80", "#55594d"},
    {"Forest2", "#6e5236", "#4e3822", "#3f8a4a", "#62ac6a", "#868c7e", "#51564a"},
    {"Ice", "#8f8a9a", "#6d6878", "#f4f8fb", "#ffffff", "#a8bccc", "#6a7e8e"},
    {"Desert", "#d8a860", "#a87838", "#e8c078", "#f4d898", "#c89a68", "#8a6238"},
    {"Wilderness1", "#b88a58", "#84603a", "#c8a26a", "#e0c08a", "#a88a6a", "#6e5638"},
    {"Cave", "#6a5040", "#4a3828", "#8a7058", "#a08870", "#7a6a5c", "#4a3e34"},
    {"Volcano", "#5a3a32", "#3a2420", "#8a4a32", "#c06a3a", "#6a5550", "#3e302c"},
    {"Beach", "#e0c890", "#b09860", "#f0dca8", "#fff0c8", "#b8b0a0", "#7e7666"},
    {"Universe", "#5a5070", "#3a3450", "#8a80b0", "#b0a8d8", "#7a7490", "#4a4460"},
    {"Japan", "#8a6a4a", "#5e4630", "#7ab04a", "#a0d070", "#9a9a90", "#5e5e56"},
    {"Casino", "#6a3a4a", "#46242e", "#c8a040", "#e8c870", "#8a6a72", "#553e46"},
    {"Sweet", "#c88a6a", "#965e44", "#f0b0c8", "#ffd8e4", "#d8a0a8", "#946068"},
    {"Factory", "#6a6e76", "#44484e", "#9aa0a8", "#c0c6cc", "#7e848c", "#4c5056"},
    {"Heaven", "#d8dce8", "#a8acb8", "#ffffff", "#ffffff", "#c8ccd8", "#8a8e9a"},
    {"Medieval", "#7a6e5e", "#524838", "#8aa05a", "#aac47a", "#8e8a80", "#5a5650"},
}};

// Every theme kind a stage may name; the surfaces take the look whose name the theme shares, or the
// meadow's.
constexpr std::array<std::string_view, 62> ThemeKinds = {
    "Meadow", "Buildings", "Forest1", "Ice", "Wilderness1", "BlueBrick", "CandleBrick", "BoneBrick", "Forest2", "Cave",
    "Wilderness2", "Desert", "Volcano", "Beach", "Universe", "Japan", "China", "WestAmerica", "Australia", "Chitei",
    "Casino", "Sasuke", "Sea", "Slum", "Space", "Sweet", "Ship", "School", "Magic", "Factory", "Cyber", "Horror", "Dot",
    "Micro", "Prison", "Amusement", "Bar", "Inside", "RedHood", "Restaurant", "Pool", "Cinderella", "SnowWhite",
    "Alice1", "Alice2", "Composition", "Museum", "Heaven", "Hell", "ArabianNights", "Circus", "Labo", "Medieval", "Moon",
    "Suspicious", "Stadium", "Ring", "Chess", "Lego", "Office", "Morvik_A", "Tavela_A"};

// Matches the whole name, so "Wilderness2" does not take the row of "Wilderness1". A kind without
// a row gets a random one, and only that case uses a draw. The reference points into the constant
// table, so Build can keep its address.
const Look& LookFor(std::string_view kind, Rng& rng) {
    for (const Look& look : Looks)
        if (look.kind == kind) return look;
    return Looks[static_cast<std::size_t>(rng.Pick(0, static_cast<int>(Looks.size()) - 1))];
}

// Builds the stage's children in drawing-independent file order: frame, theme, floors, machines and
// scenery, the character, then the hazards (enemies aim at the character that exists when they start).
class Builder {
public:
    // Options are held by reference and must outlive the Builder.
    Builder(const Options& options) : _options(options), _rng(options.seed) {}

    // Meant to be called once for each Builder, since it moves the features and the summary out at
    // the end.
    GeneratedStage Build();

private:
    // --- parts --------------------------------------------------------------------------------
    Json Floor(std::string_view name, double left, double right, double top, double depth = 2.8) {
        // `top` is the height of the walking surface, and the collider's centre lies half the
        // depth below it. Floor records nothing in _features, unlike Block.
        const double w = right - left;
        Json o = Object(name, (left + right) / 2, top - depth / 2);
        o["tag"] = "Ground";
        o["layer"] = 0;
        o["components"] = Json::array({Json{{"type", "BoxCollider2D"}, {"size", P(w, depth)}, {"friction", 0.6}},
                                       BoxShape("Box", w, depth, 1, _look->fill, _look->outline),
                                       Json{{"type", "StageSkinPresenter"}}});
        // Both strips end flush with the surface: at a depth of 2.8 this one is centred at 1.31
        // and 0.18 high, so its upper edge is at 1.4, half the depth. They have no collider and so
        // do not change what things stand on. Their sorting orders, 3 and 4, also put them over a
        // hill, which is drawn at 2.
        Json top1 = Object("Top", 0, depth / 2 - 0.09);
        top1["components"] = Json::array({BoxShape("Box", w, 0.18, 3, _look->top)});
        Json top2 = Object("TopLight", 0, depth / 2 - 0.03);
        top2["components"] = Json::array({BoxShape("Box", w, 0.06, 4, _look->topLight)});
        o["children"] = Json::array({top1, top2});
        return o;
    }

    // A static block (cliff, rock, post, shelf) drawn as it collides.
    Json Block(std::string_view name, double x, double y, double w, double h, int order = 5) {
        // x and y are the centre of the block, so callers add half the height to stand it on the
        // floor.
        Json o = Object(name, x, y);
        o["tag"] = "Ground";
        o["layer"] = 0;
        o["components"] = Json::array({Json{{"type", "BoxCollider2D"}, {"size", P(w, h)}, {"friction", 0.6}},
                                       BoxShape("RoundedBox", w, h, order, _look->rock, _look->rockOutline),
                                       Json{{"type", "StageSkinPresenter"}}});
        // Stored as left, bottom, right, top in stage coordinates. That holds while a block is
        // placed at the top level of the stage; under a moved parent the recorded box would be
        // off.
        _features.solid.push_back({static_cast<float>(x - w / 2), static_cast<float>(y - h / 2), static_cast<float>(x + w / 2),
                                   static_cast<float>(y + h / 2)});
        return o;
    }

    Json Character(double x) {
        // Recorded before the name is made, so the first character is "PlayerSpot" and a second
        // would be "PlayerSpot2". The rounded x is stored, to equal the one written in the stage.
        // Build reads the first entry, so each layout must place a character.
        _features.characters.push_back(static_cast<float>(R(x)));
        Json o = Object("PlayerSpot" + (_features.characters.size() > 1 ? std::to_string(_features.characters.size()) : ""), x, FloorTop);
        o["components"] = Json::array({Json{{"type", "InstantiatePlayerPresenter"}, {"_playerBase", Asset("Prefabs/PlayerBase")}}});
        return o;
    }

    Json NoDraw(double x, double y, double w, double h) {
        // Numbered from the areas recorded so far, so the name has to be made before this area is
        // added to the list below.
        Json o = Object("NoDraw" + std::to_string(_features.noDraw.size() + 1), x, y);
        o["layer"] = 8;
        Json hatch = Json::array();
        // About one hatch line for each 0.25 of width plus height. The minimum of 2 leaves at
        // least one line, since the loop starts at 1.
        const int lines = std::max(2, static_cast<int>((w + h) / 0.25));
        for (int i = 1; i < lines; ++i) {
            // Diagonals from the left or bottom edge to the top or right edge, clipped to the box.
            const double d = i * (w + h) / lines;
            // d is a distance from the top left corner: the start runs down the left edge and then
            // along the bottom, the end runs along the top and then down the right edge. For a box
            // of 1.5 by 0.5 there are 8 steps of 0.25; at i = 3, d is 0.75 and the line goes from
            // (-0.5, -0.25) on the bottom edge to (0, 0.25) on the top edge.
            const double x0 = -w / 2 + std::max(0.0, d - h), y0 = h / 2 - std::min(d, h);
            const double x1 = -w / 2 + std::min(d, w), y1 = h / 2 - std::max(0.0, d - w);
            Json line = Object("Hatch" + std::to_string(i), 0, 0);
            line.erase("transform");
            Json s = Shape("Line", 8, {}, "#d8434366", 0.025);
            s["points"] = Json::array({P(x0, y0), P(x1, y1)});
            line["components"] = Json::array({s});
            hatch.push_back(line);
        }
        // The collider is a trigger, so it marks the area without blocking bodies that move
        // through it.
        o["components"] = Json::array({Json{{"type", "BoxCollider2D"}, {"size", P(w, h)}, {"isTrigger", true}},
                                       BoxShape("Box", w, h, 7, "#ff6b6b2e", "#d84343b3")});
        o["children"] = hatch;
        _features.noDraw.push_back({static_cast<float>(x - w / 2), static_cast<float>(y - h / 2), static_cast<float>(x + w / 2),
                                    static_cast<float>(y + h / 2)});
        return o;
    }

    // --- hazards ------------------------------------------------------------------------------
    Json Cloud(std::string_view name, double x, double y, double toX, double duration, double interval) {
        // `toX` is a stage coordinate, while the To marker is a child of the cloud, hence the
        // difference below. A cloud from 2.2 to -2.2 gets To at -4.4; a standing cloud passes its
        // own x and gets both markers at 0.
        Json o = Instance(name, "Prefabs/Hazards/RainCloud", x, y);
        const std::string n(name);
        o["components"] = Json::array({Json{{"type", "CloudPresenter"},
                                            {"_raindropsBase", Asset("Prefabs/Stage/Raindrop")},
                                            {"_moveFrom", Ref(n + "/From")},
                                            {"_moveTo", Ref(n + "/To")},
                                            {"_moveDuration", R(duration)},
                                            {"_rainingInterval", R(interval)},
                                            {"_moving", false}}});
        o["children"] = Json::array({Object("From", 0, 0), Object("To", toX - x, 0)});
        return o;
    }

    // A cannon on a rock at the side `side`, firing across the stage.
    void Cannon(Json& out, int side, double rockHeight, double delay) {
        // `side` is -1 for left and 1 for right. The rock is pushed before the cannon that stands
        // on it. The references below use the fixed name "Cannon", so a stage can hold one.
        const double rockX = side * 2.25;
        out.push_back(Block("CannonRock", rockX, FloorTop + rockHeight / 2, 0.9, rockHeight));
        Json o = Instance("Cannon", "Prefabs/Hazards/Cannon", side * 2.2, FloorTop + rockHeight + 0.35);
        // Mirrored on the right so that it faces the middle. The mirroring carries over to the Aim
        // child: its offset of 1.0 then points left, from 2.2 to 1.2.
        if (side > 0) o["transform"]["scale"] = P(-1, 1);
        o["components"] = Json::array({Json{{"type", "CannonPresenter"},
                                            {"_shellBase", Asset("Prefabs/Stage/Shell")},
                                            {"_fireEffect", Ref("Cannon/Smoke")},
                                            {"_targetPoint", Ref("Cannon/Aim")},
                                            {"_delay", R(delay)}}});
        o["children"] = Json::array({Object("Aim", 1.0, 0.05)});
        out.push_back(o);
        _features.hazardSide = side;
        _features.hazardX = static_cast<float>(side * 2.2);
    }

    // Records the side of the cliff that faces the stage, 2.1 from the middle (2.65 less half of
    // 1.1). Layouts that stand the character against the cliff must call this before they read
    // cliffFace. The outer edge ends at 3.2, where the ground ends too.
    void Cliff(Json& out, int side, double height) {
        const double w = 1.1;
        out.push_back(Block("Cliff", side * 2.65, FloorTop + height / 2, w, height));
        _features.cliffSide = side;
        _features.cliffFace = static_cast<float>(side * (2.65 - w / 2));
    }

    Json Fountain(double x) {
        Json o = Instance("Fountain", "Prefabs/Hazards/Fountain", x, FloorTop + 0.2);
        o["components"] = Json::array({Json{{"type", "FountainPresenter"},
                                            {"_waterDrop", Asset("Prefabs/Stage/WaterDrop")},
                                            {"_effect", Ref("Fountain/Spray")}}});
        return o;
    }

    // The heights here are plain numbers, not taken from FloorTop, so a change of the floor height
    // has to be carried over by hand. The legs reach from -2.53 to -0.97, the underside of the
    // table top, and have no collider: bodies and strokes pass through them.
    void Popcorn(Json& out, int side, double delay) {
        const double x = side * 1.95;
        out.push_back(Block("TableTop", x, -0.9, 1.6, 0.14));
        Json legs = Object("TableLegs", 0, 0);
        legs.erase("transform");
        Json left = Object("LegIn", x - side * 0.65, -1.75), right = Object("LegOut", x + side * 0.65, -1.75);
        left["components"] = Json::array({BoxShape("Box", 0.1, 1.56, 4, _look->outline)});
        right["components"] = left["components"];
        legs["children"] = Json::array({left, right});
        out.push_back(legs);
        Json o = Instance("Popcorn", "Prefabs/Hazards/Popcorn", x, -0.12);
        o["components"] = Json::array({Json{{"type", "PopcornPresenter"}, {"_delay", R(delay)}, {"_cornBase", Asset("Prefabs/Stage/Corn")}}});
        out.push_back(o);
    }

    Json Dynamite(double x, double fuse) {
        Json o = Instance("Dynamite", "Prefabs/Hazards/Dynamite", x, FloorTop + 0.27);
        o["components"] = Json::array({Json{{"type", "DynamitePresenter"},
                                            {"_skin", Ref("Dynamite/Skin")},
                                            {"_explosionEffect", Ref("Dynamite/Burst")},
                                            {"_bulletPrefab", Asset("Prefabs/Stage/Bullet")},
                                            {"_remainingTime", R(fuse)}}});
        return o;
    }

    void Hill(Json& out, int side) {
        // Drawn for the left side, mirrored for the right (the outline keeps its winding).
        std::vector<std::pair<double, double>> pts = {{-3.2, -2.52}, {-3.2, -0.8}, {-2.4, -0.85}, {-0.8, -2.2}, {-0.5, -2.52}};
        if (side > 0) {
            for (auto& p : pts) p.first = -p.first;
            // Negating x turns the order of the points around the outline, and reversing the list
            // turns it back.
            std::reverse(pts.begin(), pts.end());
        }
        Json points = Json::array();
        for (auto [x, y] : pts) points.push_back(P(x, y));
        Json o = Object("Hill", 0, 0);
        o.erase("transform");
        o["tag"] = "Ground";
        o["layer"] = 0;
        // The drawn polygon and the collider take the same points, so the bomb rolls on the slope
        // that is seen. Sorting order 2 keeps it over the floor's body and behind the grass
        // strips.
        Json poly = Shape("Polygon", 2, _look->top, _look->outline);
        poly["points"] = points;
        o["components"] = Json::array({Json{{"type", "PolygonCollider2D"}, {"points", points}, {"friction", 0.6}}, poly,
                                       Json{{"type", "StageSkinPresenter"}}});
        out.push_back(o);
        // This is the box around the hill, not the slope: it also covers the air above the lower
        // part.
        _features.solid.push_back({side < 0 ? -3.2f : 0.5f, -2.52f, side < 0 ? -0.5f : 3.2f, -0.8f});
        // Starts a little above the upper end of the slope, which falls towards the middle; the
        // layout puts the character on the other side.
        out.push_back(Instance("Bomb", "Prefabs/Bomb", side * 2.45, -0.6));
        _features.hazardSide = side;
        _features.hazardX = static_cast<float>(side * 2.45);
    }

    // Returns the enemy alone, or a walker followed by its route; the caller must add all of them.
    // `walkTo` is ignored when the enemy does not walk.
    std::vector<Json> Enemy(std::string_view kind, double x, bool walks, double walkTo) {
        Json e = Instance(kind, std::string("Prefabs/Enemies/") + std::string(kind), x, FloorTop);
        std::vector<Json> out;
        if (walks) {
            const std::string route = std::string(kind) + "Route";
            e["components"] = Json::array({Json{{"type", "FieldMoverPresenter"}, {"_routePoints", Json::array({Ref(route + "/Goal")})}}});
            out.push_back(e);
            // The route is an object of its own beside the enemy, so its goal is a stage position
            // and does not travel with the walker as a child would.
            Json r = Object(route, 0, 0);
            r.erase("transform");
            r["children"] = Json::array({Object("Goal", walkTo, FloorTop)});
            out.push_back(r);
        } else {
            out.push_back(e);
        }
        return out;
    }

    // --- machines that live beside the puzzle --------------------------------------------------
    Json Shelf(std::string_view name, double x, double y, double w, double h = 0.2) { return Block(name, x, y, w, h, 3); }

    Json Crate(std::string_view name, double x, double y, double size, double mass) {
        Json o = Object(name, x, y);
        o["components"] = Json::array({Json{{"type", "Rigidbody2D"}, {"mass", R(mass)}},
                                       Json{{"type", "BoxCollider2D"}, {"size", P(size, size)}, {"friction", 0.8}},
                                       BoxShape("RoundedBox", size, size, 6, "#d9a35b", "#7a5224")});
        return o;
    }

    Json Ball(std::string_view name, double x, double y, double r, std::string_view colour) {
        Json o = Object(name, x, y);
        Json s = Shape("Circle", 6, colour, "#3a2a20", 0.02);
        s["radius"] = R(r);
        o["components"] = Json::array({Json{{"type", "Rigidbody2D"}, {"mass", 0.5}, {"angularDrag", 2}},
                                       Json{{"type", "CircleCollider2D"}, {"radius", R(r)}, {"friction", 0.8}}, s});
        return o;
    }

    // One small machine in the box centred at (ox, oy), about 1.4 wide and 1.2 tall.
    void Machine(Json& out, double ox, double oy, int facing) {
        // The parts refer to each other by fixed names, so a stage has room for one machine. Only
        // the portal machine uses `facing`.
        const std::string M = "Prefabs/Mechanisms/";
        switch (_rng.Pick(0, 3)) {
            case 0: {  // a crate blown against the stop at the shelf's end
                // The parts are stacked by their sizes: the shelf's upper face is at oy + 0.1, and
                // the crate, 0.3 high and centred at oy + 0.25, rests exactly on it, as does the
                // stop. Changing one size means moving the others.
                out.push_back(Shelf("WindShelf", ox, oy, 1.4));
                out.push_back(Block("WindStop", ox - 0.66, oy + 0.25, 0.08, 0.3, 3));
                out.push_back(Crate("WindCrate", ox + 0.35, oy + 0.25, 0.3, 1));
                Json wind = Instance("Breeze", M + "Wind", ox + 0.35, oy + 0.3);
                wind["transform"]["scale"] = P(0.25, 0.2);
                out.push_back(wind);
                break;
            }
            case 1: {  // a balloon holding a crate over a shelf
                out.push_back(Shelf("BalloonShelf", ox, oy - 0.4, 0.9));
                // The crate's lower edge is at oy - 0.04 and the shelf's upper face at oy - 0.3,
                // so it starts 0.26 clear of the shelf.
                out.push_back(Crate("HangingCrate", ox, oy + 0.1, 0.28, 1));
                Json b = Instance("Balloon", M + "Balloon", ox, oy + 0.75);
                b["components"] = Json::array({Json{{"type", "BalloonPresenter"},
                                                    {"_skin", Ref("Balloon/Skin")},
                                                    {"_breakParticle", Ref("Balloon/PopEffect")},
                                                    {"_target", Ref("HangingCrate")}}});
                out.push_back(b);
                break;
            }
            case 2: {  // a ball dropped into an open box on a shelf
                Json box = Instance("OpenBox", M + "Box", ox, oy - 0.15);
                box["transform"]["scale"] = P(0.7, 0.5);
                out.push_back(box);
                out.push_back(Shelf("OpenBoxShelf", ox, oy - 0.5, 0.9));
                out.push_back(Ball("DropBall", ox + 0.05, oy + 0.6, 0.12, "#f2c14e"));
                break;
            }
            default: {  // a ball through a portal into a cup
                // The ball starts on the side away from `facing`. With ox = 1.55 and facing = -1,
                // dx is -0.8: the ball and the entry are at 2.35, the exit and the cup at 1.15,
                // nearer the middle.
                const double dx = facing * 0.8;
                out.push_back(Ball("PortalBall", ox - dx, oy + 0.75, 0.12, "#e2533d"));
                Json in = Instance("PortalIn", M + "Portal", ox - dx, oy + 0.1);
                in["components"] = Json::array({Json{{"type", "PortalPresenter"}, {"_exit", Ref("PortalOut")}, {"_skin", Asset(M + "PortalSkin")}}});
                out.push_back(in);
                out.push_back(Instance("PortalOut", M + "PortalExit", ox + dx * 0.5, oy + 0.3));
                Json cup = Instance("Cup", M + "Box", ox + dx * 0.5, oy - 0.35);
                cup["transform"]["scale"] = P(0.6, 0.45);
                out.push_back(cup);
                out.push_back(Shelf("CupShelf", ox + dx * 0.5, oy - 0.68, 0.8));
                break;
            }
        }
    }

    // --- scenery ------------------------------------------------------------------------------
    void Scenery(Json& out, const std::vector<std::pair<float, float>>& busy) {
        Json decor = Object("Decor", 0, 0);
        decor.erase("transform");
        decor["children"] = Json::array();
        int n = 0;
        // A spot gets a bush when it lies more than 0.3 outside each busy range. With a character
        // at 0 under standing rain the range is -0.9 to 0.9 and all four spots stay open; layouts
        // that mark -3.2 to 3.2 get no bushes. A busy spot uses no random draw.
        for (double x : {-2.35, -1.6, 1.6, 2.35}) {
            bool free = true;
            for (auto [lo, hi] : busy) free = free && (x < lo - 0.3 || x > hi + 0.3);
            if (!free || !_rng.Chance(0.6)) continue;
            Json bush = Object("Bush" + std::to_string(++n), x, FloorTop);
            Json parts = Json::array();
            const double s = _rng.Between(0.7f, 1.1f);
            const std::array<std::array<double, 3>, 3> puffs = {{{-0.16, 0.1, 0.16}, {0.17, 0.1, 0.15}, {0, 0.17, 0.2}}};
            int k = 0;
            for (const auto& p : puffs) {
                Json c = Object(std::string(1, static_cast<char>('A' + k++)), p[0] * s, p[1] * s);
                // k was already stepped when the puff was named, so 3 means the third puff, the
                // raised one in the middle, which gets the lighter colour.
                Json sh = Shape("Circle", 5, k == 3 ? _look->topLight : _look->top);
                sh["radius"] = R(p[2] * s);
                c["components"] = Json::array({sh});
                parts.push_back(c);
            }
            bush["children"] = parts;
            decor["children"].push_back(bush);
        }
        // An empty group is left out of the stage.
        if (!decor["children"].empty()) out.push_back(decor);
    }

    // Appends the puzzle's objects to `out` in the order the stage needs them, adds the stretches
    // of floor that scenery must avoid to `busy`, and fills in _features and the first part of
    // _summary.
    void Layout(Json& out, std::vector<std::pair<float, float>>& busy);

    const Options& _options;
    Rng _rng;
    // Set by Build before the first part is made; most part methods read it without a check.
    const Look* _look = nullptr;
    Features _features;
    std::string _summary;
};

void Builder::Layout(Json& out, std::vector<std::pair<float, float>>& busy) {
    const double d = std::clamp(_options.difficulty, 0.0, 1.0);
    const bool challenge = _options.set == StageSet::Challenge;
    // Later stages lean on the layouts with more than one thing to answer.
    std::vector<std::pair<StageGen::Layout, double>> weights = {
        {Layout::StandingRain, 1.2 - d}, {Layout::PassingRain, 0.9 - 0.4 * d}, {Layout::Cannon, 1.0},
        {Layout::Dynamite, 0.8},         {Layout::Fountain, 1.0},               {Layout::Popcorn, 0.9},
        {Layout::RollingBomb, 0.9},      {Layout::Enemies, 1.4 * d},            {Layout::Shelter, challenge ? 4.0 : 1.6 * d}};
    double total = 0;
    for (auto& [l, w] : weights) total += std::max(0.0, w);
    // Walks the table until the drawn share is used up. At difficulty 0 outside a challenge the
    // weights add up to 6.7; a draw of 0.5 gives 3.35, which falls to 2.15, 1.25 and 0.25 and goes
    // below zero at Dynamite. The strict comparison keeps a weight of 0 from being chosen, and
    // StandingRain stands if rounding leaves a remainder.
    double pick = _rng.Unit() * total;
    StageGen::Layout layout = Layout::StandingRain;
    for (auto& [l, w] : weights) {
        pick -= std::max(0.0, w);
        if (pick < 0) {
            layout = l;
            break;
        }
    }
    // A challenge is a shelter against several hazards at once, or enemies from both sides.
    if (challenge) layout = _rng.Chance(0.7) ? Layout::Shelter : Layout::Enemies;
    // A requested layout replaces the choice after the draws for it were made, so asking for the
    // layout a seed would have chosen anyway gives the same stage.
    if (_options.layout) layout = *_options.layout;
    _features.layout = layout;
    _summary = LayoutName(layout);
    const int side = _rng.Sign();  // where the hazard comes from

    switch (layout) {
        case Layout::StandingRain: {
            const double cx = _rng.Between(-1.3f, 1.3f);
            out.push_back(Character(cx));
            const double x = cx + _rng.Between(-0.25f, 0.25f);
            out.push_back(Cloud("RainCloud", x, _rng.Between(1.0f, 2.6f), x, 3.0, _rng.Between(0.3f, 0.5f)));
            busy.push_back({static_cast<float>(cx - 0.9), static_cast<float>(cx + 0.9)});
            _features.hazardX = static_cast<float>(x);
            break;
        }
        case Layout::PassingRain: {
            const double cx = _rng.Between(-1.0f, 1.0f);
            out.push_back(Character(cx));
            const double y = _rng.Between(2.0f, 2.9f);
            out.push_back(Cloud("RainCloud", side * 2.2, y, -side * 2.2, _rng.Between(3.0f, 4.5f), _rng.Between(0.2f, 0.35f)));
            busy.push_back({static_cast<float>(cx - 0.9), static_cast<float>(cx + 0.9)});
            _features.hazardSide = side;
            break;
        }
        case Layout::Cannon: {
            // The cliff stands opposite the cannon and comes first, because the character's place
            // is measured from its face. With side = 1 the face is at -2.1 and the character
            // stands between -1.55 and -1.4, with the cannon at 2.2.
            Cliff(out, -side, _rng.Between(2.4f, 3.4f));
            const double cx = _features.cliffFace + side * _rng.Between(0.55f, 0.7f);
            out.push_back(Character(cx));
            Cannon(out, side, _rng.Between(0.55f, 0.9f), _rng.Between(0.8f, 1.5f));
            busy.push_back({-3.2f, 3.2f});
            break;
        }
        case Layout::Dynamite: {
            const double cx = -side * _rng.Between(0.6f, 1.3f);
            out.push_back(Character(cx));
            const double x = cx + side * _rng.Between(2.1f, 2.6f);
            out.push_back(Dynamite(x, _rng.Between(1.2f, 1.8f)));
            // Closes the space around the dynamite itself to strokes, so the answer has to be
            // drawn nearer the character.
            out.push_back(NoDraw(x, -1.6, 1.0, 1.8));
            busy.push_back({static_cast<float>(std::min(cx, x) - 0.6), static_cast<float>(std::max(cx, x) + 0.6)});
            _features.hazardSide = side;
            _features.hazardX = static_cast<float>(x);
            break;
        }
        case Layout::Fountain: {
            const double cx = -side * _rng.Between(0.2f, 1.2f);
            out.push_back(Character(cx));
            // For side = 1 the sum lies between 0.5 and 2.1, inside the clamp below, so the x
            // recorded as hazardX is the one the fountain is placed at. Keep that in mind when
            // widening the ranges.
            const double x = cx + side * _rng.Between(1.7f, 2.3f);
            out.push_back(Fountain(std::clamp(x, -2.3, 2.3)));
            busy.push_back({static_cast<float>(std::min(cx, x) - 0.7), static_cast<float>(std::max(cx, x) + 0.7)});
            _features.hazardSide = side;
            _features.hazardX = static_cast<float>(x);
            break;
        }
        case Layout::Popcorn: {
            const double cx = -side * _rng.Between(0.6f, 1.9f);
            out.push_back(Character(cx));
            Popcorn(out, side, _rng.Between(0.3f, 0.8f));
            busy.push_back({-3.2f, 3.2f});
            _features.hazardSide = side;
            _features.hazardX = static_cast<float>(side * 1.95);
            break;
        }
        case Layout::RollingBomb: {
            const double cx = -side * _rng.Between(0.9f, 1.9f);
            out.push_back(Character(cx));
            Hill(out, side);
            busy.push_back({-3.2f, 3.2f});
            break;
        }
        case Layout::Enemies: {
            static constexpr std::array<std::string_view, 22> Walkers = {
                "Wolf", "Crab", "Zombie", "Cerberus", "Skeleton", "SwordEnemy", "Boxer", "ChunLi", "Cavalry", "Infantry", "Murder",
                "Lion", "AttackEnemy", "Chiteijin", "Fossil", "Horse", "Deer", "Kangaroo", "Koala", "Crocodile", "Scorpion", "Walker"};
            static constexpr std::array<std::string_view, 4> Shooters = {"Archer", "GunEnemy", "Ninja", "BoomerangAgent"};
            const double cx = _rng.Between(-0.3f, 0.3f);
            // Above a difficulty of 0.25 enemies come from both sides and the chance is not drawn.
            const bool both = d > 0.25 || _rng.Chance(0.5);
            _features.slots = both ? std::vector<float>{static_cast<float>(R(cx - 0.9)), static_cast<float>(R(cx + 0.9))}
                                   : std::vector<float>{static_cast<float>(R(cx + side * 0.9))};
            // Builds pairs of left and right ends for the pieces of ground between the slots. With
            // slots at -0.9 and 0.9 the edges are -3.2, -1.0, -0.8, 0.8, 1.0 and 3.2, which makes
            // three floors. The slots must be listed from left to right for the pairs to come out
            // in order.
            std::vector<float> edges = {-WorldHalfWidth};
            for (float s : _features.slots) {
                edges.push_back(s - SlotWidth / 2);
                edges.push_back(s + SlotWidth / 2);
            }
            edges.push_back(WorldHalfWidth);
            for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
                out.push_back(Floor("Ground" + std::to_string(i / 2), edges[i], edges[i + 1], FloorTop));
            for (std::size_t i = 0; i < _features.slots.size(); ++i) {
                const double s = _features.slots[i];
                // The block is 1.6 high and centred 0.8 below SlotBottom, so its upper face is at
                // SlotBottom and a stroke dropped into the slot comes to rest there.
                Json slot = Object("Slot" + std::to_string(i), s, SlotBottom - 0.8);
                slot["tag"] = "Ground";
                slot["components"] = Json::array({Json{{"type", "BoxCollider2D"}, {"size", P(SlotWidth, 1.6)}, {"friction", 0.6}},
                                                  BoxShape("Box", SlotWidth, 1.6, 1, _look->outline)});
                out.push_back(slot);
                Json shadow = Object("Slot" + std::to_string(i) + "Shadow", s, (FloorTop + SlotBottom) / 2);
                // Drawn behind the ground and 0.02 wider than the slot, so no background shows
                // along the slot's edges. It has no collider.
                shadow["components"] = Json::array({BoxShape("Box", SlotWidth + 0.02, FloorTop - SlotBottom, 0, "#2a1c12")});
                out.push_back(shadow);
            }
            // The inner faces are at 2.75 from the middle, outside the frame's 2.7 and beyond the
            // farthest place an enemy can start, 0.3 + 2.25 = 2.55.
            out.push_back(Block("StopLeft", -3.0, -2.3, 0.5, 0.4));
            out.push_back(Block("StopRight", 3.0, -2.3, 0.5, 0.4));
            out.push_back(Character(cx));
            // `from` is the side the enemy starts on. Walkers are sent to the character's x;
            // shooters stay where they are placed.
            auto place = [&](int from) {
                const bool shoots = _rng.Chance(0.3);
                const std::string_view kind = shoots ? Shooters[static_cast<std::size_t>(_rng.Pick(0, 3))]
                                                     : Walkers[static_cast<std::size_t>(_rng.Pick(0, static_cast<int>(Walkers.size()) - 1))];
                for (Json& e : Enemy(kind, cx + from * _rng.Between(2.0f, 2.25f), !shoots, cx)) out.push_back(e);
                _summary += std::string(" ") + std::string(kind);
            };
            if (both) {
                place(-1);
                place(1);
            } else {
                place(side);
            }
            // 0 stands for both sides; Build then chooses the machine's side at random.
            _features.hazardSide = both ? 0 : side;
            busy.push_back({-3.2f, 3.2f});
            break;
        }
        case Layout::Shelter: {
            // Two or three hazards at once; one box over the character answers them all.
            const bool cannon = _rng.Chance(0.45);
            double cx;
            if (cannon) {
                Cliff(out, -side, _rng.Between(2.6f, 3.4f));
                cx = _features.cliffFace + side * _rng.Between(0.55f, 0.7f);
                out.push_back(Character(cx));
                Cannon(out, side, _rng.Between(0.55f, 0.9f), _rng.Between(0.8f, 1.4f));
                _summary += " cannon";
            } else {
                cx = -side * _rng.Between(0.3f, 1.1f);
                out.push_back(Character(cx));
                if (_rng.Chance(0.5)) {
                    out.push_back(Fountain(std::clamp(cx + side * _rng.Between(1.7f, 2.2f), -2.3, 2.3)));
                    _summary += " fountain";
                } else {
                    Popcorn(out, side, _rng.Between(0.3f, 0.8f));
                    _summary += " popcorn";
                }
                // Fountain and Popcorn do not record the side, whereas Cannon in the other branch
                // does.
                _features.hazardSide = side;
            }
            // A challenge leaves room for a tight box only: the floor beside the character is closed
            // to strokes on the side away from the hazards.
            if (challenge && !cannon) out.push_back(NoDraw(cx - side * 1.1, -1.75, 0.7, 1.5));
            const double x = cx + _rng.Between(-0.2f, 0.2f);
            // The chance comes first so that its draw is used up in a challenge too, where the
            // rain always stands over the character.
            if (_rng.Chance(0.6) || challenge) {
                out.push_back(Cloud("RainCloud", x, _rng.Between(1.4f, 2.6f), x, 3.0, _rng.Between(0.3f, 0.5f)));
                _summary += " rain";
            } else {
                out.push_back(Cloud("RainCloud", side * 2.2, _rng.Between(2.2f, 2.9f), -side * 2.2, _rng.Between(3.0f, 4.0f), 0.25));
                _summary += " passing rain";
            }
            busy.push_back({-3.2f, 3.2f});
            break;
        }
    }
}

GeneratedStage Builder::Build() {
    const double d = std::clamp(_options.difficulty, 0.0, 1.0);
    std::string_view kind = ThemeKinds[static_cast<std::size_t>(_rng.Pick(0, static_cast<int>(ThemeKinds.size()) - 1))];
    _look = &LookFor(kind, _rng);

    Json children = Json::array();
    Json frame = Object("Frame", 0, 0);
    frame.erase("transform");
    Json outline = Shape("Line", 100, {}, "#ff00ff99", 0.04);
    // The first corner is repeated at the end to close the line.
    outline["points"] = Json::array({P(-2.7, -4.5), P(2.7, -4.5), P(2.7, 4.5), P(-2.7, 4.5), P(-2.7, -4.5)});
    frame["components"] = Json::array({Json{{"type", "StageFramePresenter"}}, outline});
    children.push_back(frame);
    Json theme = Object("Theme", 0, 0);
    theme.erase("transform");
    theme["components"] = Json::array({Json{{"type", "BackgroundPresenter"}, {"_kind", std::string(kind)}}});
    children.push_back(theme);

    // Layout writes to a list of its own because the ground comes earlier in the stage, yet
    // whether a single ground is needed is known only once Layout has run.
    Json parts = Json::array();
    std::vector<std::pair<float, float>> busy;
    Layout(parts, busy);
    // A layout with slots has already added its ground in pieces; a full floor here would cover
    // the gaps.
    if (_features.slots.empty()) children.push_back(Floor("Ground", -WorldHalfWidth, WorldHalfWidth, FloorTop));

    // A machine beside the puzzle, up where no hazard flies, on the side away from it.
    Json extras = Json::array();
    // The machine hangs at a height of 1.5 to 2.1, where clouds also stand or pass, so layouts
    // with rain or popcorn get none.
    const bool skyBusy = _features.layout == Layout::StandingRain || _features.layout == Layout::PassingRain ||
                         _features.layout == Layout::Shelter || _features.layout == Layout::Popcorn;
    if (!skyBusy && _rng.Chance(0.25 + 0.5 * d)) {
        // Away from the hazard, or on a random side when the hazard has none. For hazardSide = 1
        // the machine is centred at -1.55 and faces right, towards the middle.
        const int away = _features.hazardSide != 0 ? -_features.hazardSide : _rng.Sign();
        Machine(extras, away * 1.55, _rng.Between(1.5f, 2.1f), -away);
        _summary += " + machine";
    }
    // Harder stages forbid drawing high over the character: the low, tight answers stay.
    if (d > 0.45 && _features.noDraw.empty() && _rng.Chance(0.3 + 0.5 * d) && _features.layout != Layout::Enemies) {
        const double cx = _features.characters.front();
        const double w = _rng.Between(1.2f, 2.2f), y = _rng.Between(-0.55f, 0.0f);
        // Keeps the whole band inside the frame: with w = 2.0 its centre stays between -1.7 and
        // 1.7. The band is at most 2.2 wide, so the lower limit never passes the upper one, as
        // std::clamp requires.
        extras.push_back(NoDraw(std::clamp(cx + _rng.Between(-0.4f, 0.4f), -2.7 + w / 2, 2.7 - w / 2), y, w, 0.5));
        _summary += " + no-draw band";
    }
    Scenery(children, busy);
    for (Json& e : extras) children.push_back(std::move(e));
    // The character comes before the hazards and enemies, as Layout wrote them.
    for (Json& p : parts) children.push_back(std::move(p));

    GeneratedStage out;
    out.stage = Json{{"name", _options.name}, {"children", std::move(children)}};
    out.features = std::move(_features);
    out.summary = std::move(_summary);
    return out;
}

}  // namespace

// The temporary Builder ends with this expression, so the reference it keeps to `options` does not
// outlast the call.
GeneratedStage Generate(const Options& options) { return Builder(options).Build(); }

// Indents by one space for each level and ends the text with a newline. The JSON library throws if
// a string in the stage, such as the name from the options, is not valid UTF-8.
std::string ToText(const GeneratedStage& stage) { return stage.stage.dump(1) + "\n"; }

}  // namespace StageGen
