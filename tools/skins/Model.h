#pragma once
// The character-skin generator's vocabulary: a skin's look is a palette, a hair style, a body shape and
// a list of worn or held items. tools/skingen.cpp turns a look into a character model on the shared rig.
#include <string_view>
#include <vector>

namespace SkinGen {

enum class Hair { TwinTails, Short, Spiky, Long, Bob, Ponytail, Buns, Afro, AfroPuffs, Bowl, Slick, Braids, Tuft, Messy, Quiff, None };
enum class Bottom { Skirt, LongSkirt, Gown, Shorts, Trunks, Diaper, Kimono, None };
enum class Sleeve { Short, Long, None, Puff };
enum class Legs { Bare, Covered, Fin };
enum class Eyes { Round, Lens, Sleepy, Glow, Dots };

enum class Item {
    // head
    Ribbon, BigBow, ChefHat, SantaHat, Hood, KnitHat, SunHat, Goggles, Headband, Crown, Tiara, StarHat, BearEars,
    RabbitEars, Halo, WitchHat, Horns, Cap, BackCap, Helmet, SailorCap, Tricorn, Deerstalker, TopHat, QingHat,
    NightCap, Bonnet, DolphinHood, NinjaHood, HeadWrap, Flower, Earmuffs, Headphones, Kerchief, SleepMask,
    // face
    Glasses, Sunglasses, Monocle, EyePatch, DominoMask, SurgicalMask, Pacifier, Bandages, Stitches, ClownNose,
    ClownPaint, Freckles, Talisman, WebMask, Faceplate, Whiskers, Beard,
    // body
    Cape, Wings, BatWings, DevilTail, PuffTail, Apron, Belt, Tie, BowTie, Scarf, Pochette, Buttons,
    Star, Stripes, Zipper, FurTrim, SailorCollar, Obi, FrogButtons, Ruff, Dots, ArcReactor, WebLines, Wraps,
    Vest, Bib, SwimRing, Rips, Pinstripes, Checker, Lapels, Jersey, ShellTop, Sash, Suspenders,
    // held
    ShoppingBag, Bat, Wand, Magnifier, Pillow, Teddy, Broom, Sword, Ladle,
};

struct Use {
    Item item;
    std::string_view a = "";  // main colour; empty takes the item's own
    std::string_view b = "";  // second colour
};

struct Look {
    std::string_view kind;
    std::string_view skin = "#ffe0c8";
    Hair hair = Hair::Short;
    std::string_view hairColor = "#6b3f2a";
    std::string_view top = "#ff7fa8";
    std::string_view sleeve = "";  // empty: the top's colour
    Sleeve sleeves = Sleeve::Short;
    std::string_view bottom = "#ff7fa8";
    Bottom bottomStyle = Bottom::Skirt;
    Legs legs = Legs::Bare;
    std::string_view legColor = "";  // for covered legs and fins
    std::string_view shoes = "#7a4a3a";
    std::string_view collar = "#ffffff";  // empty: no collar
    std::string_view eyeColor = "#2b2233";
    Eyes eyes = Eyes::Round;
    std::string_view cheek = "#ffb3b3";  // empty: no cheeks
    double build = 1.0;  // torso and limb width
    double headScale = 1.0;
    std::vector<Use> items;
};


}  // namespace SkinGen
