#!/usr/bin/env python3
"""Writes the enemy stages (assets/Stages/stage11.json onwards) from a short description of each.

Every stage has the built-in stages' frame, sky, ground at y = -2.5 and the character; the ground is
cut by slots where a stake drawn into them holds, and the enemies come from either side. The
character's placeholder comes before the enemies so that they aim at it. Run it after changing a
stage: python3 tools/art/make_enemy_stages.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Stages")
GROUND_TOP = -2.5
# A slot just wide enough for a stroke: a stake drawn into it cannot tilt when an enemy leans on it.
SLOT = 0.2
SLOT_BOTTOM = -4.4  # deep, so that a stake leaned on stands firm


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shape(kind, order, fill=None, outline=None, width=0.04, **fields):
    s = {"type": "ShapeRenderer", "shape": kind}
    s.update(fields)
    if fill:
        s["fillColor"] = fill
    if outline:
        s["outlineColor"] = outline
        s["outlineWidth"] = width
    s["sortingOrder"] = order
    return s


def frame():
    return {"name": "Frame", "components": [
        {"type": "StageFramePresenter"},
        shape("Line", 100, outline="#ff00ff99", points=[[-2.7, -4.5], [2.7, -4.5], [2.7, 4.5], [-2.7, 4.5], [-2.7, -4.5]])]}


def backdrop(top, bottom, extras):
    bands = []
    for i in range(14):
        y = 4.975 - i * 0.65
        bands.append({"name": "Band%d" % (i + 1), "transform": {"position": [0, round(y, 3)]},
                      "components": [shape("Box", -100 + i, mix(top, bottom, i / 13), size=[6.4, 0.67])]})
    return {"name": "Backdrop", "children": bands + extras}


def scenery(look):
    """Sun or moon, clouds and hills, drawn behind everything."""
    extras = []
    if look.get("moon"):
        extras.append({"name": "Moon", "transform": {"position": look["moon"]},
                       "components": [shape("Circle", -85, "#f4f0d8", radius=0.45)]})
    if look.get("sun"):
        extras.append({"name": "Sun", "transform": {"position": look["sun"]},
                       "components": [shape("Circle", -85, "#ffe27a", radius=0.5)]})
    for i, (x, y, r) in enumerate(look.get("clouds", [])):
        extras.append({"name": "Cloud%d" % i, "transform": {"position": [x, y]},
                       "components": [shape("Circle", -84, "#ffffffcc", radius=r)],
                       "children": [{"name": "Puff", "transform": {"position": [r * 0.9, -r * 0.3]},
                                     "components": [shape("Circle", -84, "#ffffffcc", radius=r * 0.7)]}]})
    for i, (x, y, r, color) in enumerate(look.get("hills", [])):
        extras.append({"name": "Hill%d" % i, "transform": {"position": [x, y]},
                       "components": [shape("Circle", -82, color, radius=r)]})
    return extras


def ground(name, left, right, top=GROUND_TOP, colors=("#8f7a6a", "#6d5b4e", "#7cc25a", "#a4de7c"), depth=2.8):
    w = right - left
    return {"name": name, "tag": "Ground", "layer": 0, "transform": {"position": [round((left + right) / 2, 3), round(top - depth / 2, 3)]},
            "components": [{"type": "BoxCollider2D", "size": [round(w, 3), depth], "friction": 0.6},
                           shape("Box", 1, colors[0], colors[1], size=[round(w, 3), depth])],
            "children": [{"name": "Grass", "transform": {"position": [0, depth / 2 - 0.09]},
                          "components": [shape("Box", 3, colors[2], size=[round(w, 3), 0.18])]},
                         {"name": "GrassLight", "transform": {"position": [0, depth / 2 - 0.03]},
                          "components": [shape("Box", 4, colors[3], size=[round(w, 3), 0.06])]}]}


def slot_floor(name, x, colors):
    # The slot's bottom: a stake drawn down into the slot stands on it.
    return [{"name": name, "tag": "Ground", "layer": 0, "transform": {"position": [x, SLOT_BOTTOM - 0.8]},
             "components": [{"type": "BoxCollider2D", "size": [SLOT, 1.6], "friction": 0.6},
                            shape("Box", 1, colors[1], size=[SLOT, 1.6])]},
            {"name": name + "Shadow", "transform": {"position": [x, (GROUND_TOP + SLOT_BOTTOM) / 2]},
             "components": [shape("Box", 0, "#2a1c12", size=[SLOT + 0.02, GROUND_TOP - SLOT_BOTTOM])]}]


def stopper(name, x, y=-2.3, w=0.5, h=0.4):
    return {"name": name, "tag": "Ground", "layer": 0, "transform": {"position": [x, y]},
            "components": [{"type": "BoxCollider2D", "size": [w, h], "friction": 0.6},
                           shape("RoundedBox", 5, "#6d7884", "#3f4852", size=[w, h], cornerRadius=0.06)]}


def character(x, y=GROUND_TOP):
    return {"name": "PlayerSpot", "transform": {"position": [x, y]},
            "components": [{"type": "InstantiatePlayerPresenter", "_playerBase": {"$asset": "Prefabs/PlayerBase"}}]}


def enemy(kind, x, y=GROUND_TOP, walk_to=None, name=None):
    """An enemy from its template; with walk_to, a route to that x on the ground."""
    name = name or kind
    e = {"name": name, "template": {"$asset": "Prefabs/Enemies/" + kind}, "transform": {"position": [x, y]}}
    extra = []
    if walk_to is not None:
        e["components"] = [{"type": "FieldMoverPresenter", "_routePoints": [{"$ref": name + "Route/Goal"}]}]
        extra.append({"name": name + "Route", "children": [{"name": "Goal", "transform": {"position": [walk_to, y]}}]})
    return [e] + extra


def bomb(x, y=GROUND_TOP + 0.25):
    return {"name": "Bomb", "template": {"$asset": "Prefabs/Bomb"}, "transform": {"position": [x, y]}}


def crate(name, x, y, size=0.5, tag="Rigid"):
    return {"name": name, "tag": tag, "transform": {"position": [x, y]},
            "components": [{"type": "Rigidbody2D", "mass": 8},
                           {"type": "BoxCollider2D", "size": [size, size], "friction": 0.6},
                           shape("RoundedBox", 6, "#b07a40", "#6a4420", size=[size, size], cornerRadius=0.05)],
            "children": [{"name": "Plank", "components": [shape("Line", 7, outline="#6a4420", width=0.03,
                                                                 points=[[-size / 2 + 0.04, -size / 2 + 0.04], [size / 2 - 0.04, size / 2 - 0.04]])]}]}


def slotted_stage(n, look, slots, pieces, extras=()):
    """Ground from -3.2 to 3.2 cut at each slot x, the slot floors, then pieces (character, enemies...)."""
    colors = look.get("ground", ("#8f7a6a", "#6d5b4e", "#7cc25a", "#a4de7c"))
    edges = [-3.2] + [v for x in sorted(slots) for v in (x - SLOT / 2, x + SLOT / 2)] + [3.2]
    children = [frame(), backdrop(look["sky"][0], look["sky"][1], scenery(look))]
    for i in range(0, len(edges), 2):
        children.append(ground("Ground%d" % (i // 2), edges[i], edges[i + 1], colors=colors))
    for i, x in enumerate(sorted(slots)):
        children += slot_floor("Slot%d" % i, x, colors)
    children += list(extras)
    for p in pieces:
        children += p if isinstance(p, list) else [p]
    return {"name": "stage%d" % n, "children": children}


MEADOW = {"sky": ("#7cc4f0", "#d8f0fb"), "sun": [1.7, 3.6], "clouds": [(-1.6, 3.2, 0.3), (0.6, 2.4, 0.25)],
          "hills": [(-2.2, -2.6, 1.4, "#9bd27a"), (1.8, -2.9, 1.7, "#8cc86c")]}
DUSK = {"sky": ("#3a3a7a", "#f0a070"), "sun": [-1.5, 0.2], "hills": [(-1.0, -3.0, 1.8, "#6a5a8a"), (2.2, -2.8, 1.4, "#5a4a7a")]}
NIGHT = {"sky": ("#0e1030", "#34406a"), "moon": [1.6, 3.4], "hills": [(-2.0, -2.9, 1.6, "#2a3450"), (1.6, -3.0, 1.5, "#222a44")],
         "ground": ("#5a5060", "#3a3440", "#4a5a6a", "#6a7a8a")}
DESERT = {"sky": ("#f0b860", "#fbe8c0"), "sun": [1.4, 3.2], "hills": [(-1.8, -2.8, 1.5, "#e8c080"), (2.0, -2.9, 1.6, "#d8b070")],
          "ground": ("#d8a860", "#a87838", "#e8c078", "#f4d898")}
SNOW = {"sky": ("#a8c8e8", "#f0f6fb"), "clouds": [(-1.2, 3.4, 0.35), (1.4, 2.8, 0.3)],
        "hills": [(-2.0, -2.7, 1.5, "#e8f0f8"), (1.9, -2.9, 1.6, "#dce8f4")],
        "ground": ("#8f8a9a", "#6d6878", "#f4f8fb", "#ffffff")}
CAVE = {"sky": ("#2a2018", "#5a4838"), "ground": ("#6a5040", "#4a3828", "#8a7058", "#a08870")}

SL, SR = -0.9, 0.9  # the slots either side of the character at x = 0


def stages():
    s = {}
    # 11: an archer on the right shoots across the slot; a wolf runs in from the left.
    s[11] = slotted_stage(11, MEADOW, [SL, SR], [character(0), enemy("Archer", 2.2), enemy("Wolf", -2.3, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 12: a gunman and a boomerang thrower stand on the right, a boar-sized crab scuttles from the left.
    s[12] = slotted_stage(12, DESERT, [SL, SR], [character(0), enemy("GunEnemy", 2.25), enemy("Crab", -2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 13: a ninja throws from the left, a boomerang agent from the right.
    s[13] = slotted_stage(13, DUSK, [SL, SR], [character(0), enemy("Ninja", -2.2), enemy("BoomerangAgent", 2.2)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 14: a swordsman walks in from the right, a skeleton from the left.
    s[14] = slotted_stage(14, NIGHT, [SL, SR], [character(0), enemy("SwordEnemy", 2.2, walk_to=0), enemy("Skeleton", -2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 15: a boxer and a kicker.
    s[15] = slotted_stage(15, MEADOW, [SL, SR], [character(0), enemy("Boxer", -2.2, walk_to=0), enemy("ChunLi", 2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 16: cavalry charges from the right, infantry from the left.
    s[16] = slotted_stage(16, DUSK, [SL, SR], [character(0), enemy("Cavalry", 2.2, walk_to=0), enemy("Infantry", -2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 17: a murderer creeps from the left, a lion prowls from the right.
    s[17] = slotted_stage(17, NIGHT, [SL, SR], [character(0), enemy("Murder", -2.2, walk_to=0), enemy("Lion", 2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 18: zombies' night: a zombie from the left, a cerberus from the right.
    s[18] = slotted_stage(18, NIGHT, [SL, SR], [character(0), enemy("Zombie", -2.2, walk_to=0), enemy("Cerberus", 2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 19: a thug and a mole-miner.
    s[19] = slotted_stage(19, CAVE, [SL, SR], [character(0), enemy("AttackEnemy", 2.2, walk_to=0), enemy("Chiteijin", -2.2, walk_to=0),
                                               enemy("Mole", -1.6, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 20: a museum's fossil and a horse.
    s[20] = slotted_stage(20, DESERT, [SL, SR], [character(0), enemy("Fossil", -2.2, walk_to=0), enemy("Horse", 2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 21: the forest: a deer, a kangaroo and a koala.
    s[21] = slotted_stage(21, SNOW, [SL, SR], [character(0), enemy("Deer", 2.2, walk_to=0), enemy("Kangaroo", -2.3, walk_to=0),
                                               enemy("Koala", -1.6, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 22: the swamp: a crocodile and a scorpion.
    s[22] = slotted_stage(22, DESERT, [SL, SR], [character(0), enemy("Crocodile", 2.1, walk_to=0), enemy("Scorpion", -2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.0)])
    # 23: the street: a car drives in from the right, a coffin spins in from the left.
    s[23] = slotted_stage(23, DUSK, [SL, SR], [character(0), enemy("Car", 2.1, walk_to=0), enemy("Coffin", -2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0), stopper("StopRight", 3.2)])
    # 24: the devil dives on the character from the upper right; a roof leaning on the wall stops it.
    # The crab behind the wall cannot reach the character at all.
    s[24] = slotted_stage(24, NIGHT, [], [character(0), enemy("Devil", 2.0, GROUND_TOP + 0.55 + 3.0), enemy("Crab", -2.2, walk_to=0)],
                          [stopper("StopLeft", -3.0),
                           {"name": "Wall", "tag": "Ground", "layer": 0, "transform": {"position": [-0.55, GROUND_TOP + 1.1]},
                            "components": [{"type": "BoxCollider2D", "size": [0.2, 2.2], "friction": 0.6},
                                           shape("Box", 2, "#6d5b4e", "#4a3828", size=[0.2, 2.2])]}])
    return s


def main():
    for n, stage in stages().items():
        with open(os.path.join(OUT, "stage%d.json" % n), "w") as f:
            json.dump(stage, f, indent=1)
            f.write("\n")
    print(len(stages()), "stages")


if __name__ == "__main__":
    main()
