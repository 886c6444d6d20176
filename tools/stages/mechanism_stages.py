#!/usr/bin/env python3
"""Writes the mechanism stages (assets/Stages/stage26..37) from a built-in stage and the side pieces
each one adds: the built-in stage's hazard and answer stay as they are, and a small machine in a free
corner shows one mechanism or moving part at work. Run from the repository root; edit here, not in
the written files."""
import copy
import json

M = "Prefabs/Mechanisms/"


def ref(path):
    return {"$ref": path}


def asset(path):
    return {"$asset": path}


def shelf(name, x, y, w, h=0.2, colour="#8a7a6a"):
    return {"name": name, "tag": "Ground", "layer": 0, "transform": {"position": [x, y]},
            "components": [{"type": "BoxCollider2D", "size": [w, h], "friction": 0.7},
                           {"type": "ShapeRenderer", "shape": "RoundedBox", "size": [w, h], "cornerRadius": 0.04,
                            "fillColor": colour, "outlineColor": "#4a3e33", "outlineWidth": 0.03, "sortingOrder": 3},
                           {"type": "StageSkinPresenter"}]}


def crate(name, x, y, size=0.3, mass=1, tag="Untagged"):
    return {"name": name, "tag": tag, "transform": {"position": [x, y]},
            "components": [{"type": "Rigidbody2D", "mass": mass},
                           {"type": "BoxCollider2D", "size": [size, size], "friction": 0.8},
                           {"type": "ShapeRenderer", "shape": "RoundedBox", "size": [size, size], "cornerRadius": 0.03,
                            "fillColor": "#d9a35b", "outlineColor": "#7a5224", "outlineWidth": 0.025, "sortingOrder": 6}],
            "children": [{"name": "Slat", "components": [
                {"type": "ShapeRenderer", "shape": "Line", "points": [[-size / 2 + 0.03, -size / 2 + 0.03], [size / 2 - 0.03, size / 2 - 0.03]],
                 "outlineColor": "#7a5224", "outlineWidth": 0.02, "sortingOrder": 7}]}]}


def ball(name, x, y, r=0.12, mass=1, tag="Untagged", colour="#e2533d"):
    return {"name": name, "tag": tag, "transform": {"position": [x, y]},
            "components": [{"type": "Rigidbody2D", "mass": mass, "angularDrag": 2},
                           {"type": "CircleCollider2D", "radius": r, "friction": 0.8},
                           {"type": "ShapeRenderer", "shape": "Circle", "radius": r, "fillColor": colour,
                            "outlineColor": "#5a1e14", "outlineWidth": 0.02, "sortingOrder": 6}]}


def theme(kind):
    return {"name": "Theme", "components": [{"type": "BackgroundPresenter", "_kind": kind}]}


# --- the side machines -----------------------------------------------------------------------------

def floor_into_pond(ox, oy):
    """A crate on a falling floor; the floor drops away 0.5 s after the crate lands on it and the crate
    splashes into the pond below."""
    return [
        {"name": "TrapFloor", "transform": {"position": [ox, oy]}, "template": asset(M + "FallingFloor"),
         "transform_scale": None},
        crate("TrapCrate", ox, oy + 0.3),
        {"name": "Pond", "transform": {"position": [ox, oy - 1.3], "scale": [0.45, 0.5]}, "template": asset(M + "WaterSurface")},
        shelf("PondBed", ox, oy - 1.9, 1.0, 0.15, "#6b7a8a"),
        shelf("PondLeft", ox - 0.52, oy - 1.6, 0.08, 0.6, "#6b7a8a"),
        shelf("PondRight", ox + 0.52, oy - 1.6, 0.08, 0.6, "#6b7a8a"),
    ]


def spring_throw(ox, oy):
    """A crate dropped on a spring is thrown onto the ledge to its right."""
    return [
        {"name": "SpringBase", "transform": {"position": [ox, oy]}, "template": asset(M + "Spring"),
         "components": [{"type": "SpringPresenter", "_animation": ref("SpringBase"),
                         "_targetPointLeft": ref("SpringLeft"), "_targetPointRight": ref("SpringRight")}]},
        shelf("SpringFloor", ox, oy - 0.1, 0.7),
        {"name": "SpringLeft", "transform": {"position": [ox - 0.6, oy + 0.4]}},
        {"name": "SpringRight", "transform": {"position": [ox + 0.75, oy + 0.55]}},
        shelf("Ledge", ox + 0.8, oy + 0.3, 0.6),
        shelf("LedgeStop", ox + 1.08, oy + 0.55, 0.06, 0.3),
        crate("SpringCrate", ox, oy + 1.3, 0.24, 0.5),
    ]


def portal_into_box(ox, oy, dx, dy):
    """A ball drops into a portal and comes out over an open box at (ox + dx, oy + dy)."""
    return [
        ball("PortalBall", ox, oy + 0.9),
        {"name": "PortalIn", "transform": {"position": [ox, oy]}, "template": asset(M + "Portal"),
         "components": [{"type": "PortalPresenter", "_exit": ref("PortalOut"), "_skin": asset(M + "PortalSkin")}]},
        {"name": "PortalOut", "transform": {"position": [ox + dx, oy + dy]}, "template": asset(M + "PortalExit")},
        {"name": "Cup", "transform": {"position": [ox + dx, oy + dy - 0.75], "scale": [0.6, 0.45]}, "template": asset(M + "Box")},
        shelf("CupShelf", ox + dx, oy + dy - 1.08, 0.8),
    ]


def wind_on_crate(ox, oy, width=1.4):
    """A crate on a shelf blown against the stop at its left end."""
    return [
        shelf("WindShelf", ox, oy, width),
        shelf("WindStop", ox - width / 2 + 0.04, oy + 0.25, 0.08, 0.3),
        crate("WindCrate", ox + 0.35, oy + 0.25, 0.3, 1),
        # Only over the crate: it is blown out of the area and slides to a stop on the shelf.
        {"name": "Breeze", "transform": {"position": [ox + 0.35, oy + 0.3], "scale": [0.25, 0.2]}, "template": asset(M + "Wind")},
    ]


def burst_wall(x, y, w, h):
    return [{"name": "BurstWall", "transform": {"position": [x, y]}, "template": asset(M + "BurstWall"),
             "components": [{"type": "BrokenWallPresenter", "_width": w, "_height": h,
                             "_brokenWallBase": asset(M + "WallBlock"), "_collider": ref("BurstWall")}]}]


def falling_wall(name, x, y, w, h):
    return [{"name": name, "transform": {"position": [x, y]}, "template": asset(M + "FallingWall"),
             "components": [{"type": "FallingWallPresenter", "_width": w, "_height": h,
                             "_brokenWallBase": asset(M + "FallingWallBlock")}]}]


def balloon_with_crate(bx, by, cx, cy):
    return [
        {"name": "Balloon", "transform": {"position": [bx, by]}, "template": asset(M + "Balloon"),
         "components": [{"type": "BalloonPresenter", "_skin": ref("Balloon/Skin"), "_breakParticle": ref("Balloon/PopEffect"),
                         "_target": ref("HangingCrate")}]},
        crate("HangingCrate", cx, cy, 0.3, 1),
    ]


def hammer(x, y, scale=1.0):
    return [{"name": "Hammer", "transform": {"position": [x, y], "scale": [scale, scale]}, "template": asset(M + "Hammer")}]


def moving_wall(x, y, tx, ty, speed=1.5):
    return [
        {"name": "Slider", "transform": {"position": [x, y]}, "template": asset(M + "MovingWall"),
         "components": [{"type": "MovingWallPresenter", "_targetPoint": ref("SliderEnd"), "_moveSpeed": speed,
                         "_repetitiveMovement": True}]},
        {"name": "SliderEnd", "transform": {"position": [tx, ty]}},
        shelf("SliderRailTop", x, max(y, ty) + 0.75, 0.4, 0.06, "#5a5a66"),
    ]


def bucket(x, y):
    """A bucket on an axis with a ball dropped into it."""
    return [
        {"name": "Bucket", "transform": {"position": [x, y], "scale": [0.6, 0.5]}, "template": asset(M + "BoxWithAxis")},
        {"name": "BucketHook", "transform": {"position": [x, y + 0.35]},
         "components": [{"type": "ShapeRenderer", "shape": "Circle", "radius": 0.05, "fillColor": "#3a3f48", "sortingOrder": 8}]},
        ball("BucketBall", x, y + 1.0, 0.1, 0.3, colour="#4a8fe0"),
    ]


def open_box_catch(x, y):
    return [
        {"name": "OpenBox", "transform": {"position": [x, y + 0.25], "scale": [0.7, 0.5]}, "template": asset(M + "Box")},
        shelf("OpenBoxShelf", x, y - 0.1, 0.9),
        ball("DropBall", x + 0.05, y + 1.4, 0.12, 0.5, colour="#f2c14e"),
    ]


def help_and_guide(hint_at, route):
    guide = {"name": "Guide", "components": [{"type": "HelpingLinePresenter",
                                              "_routePoints": [ref("Guide/P%d" % i) for i in range(len(route))],
                                              "_helpingLineDot": asset("Prefabs/Scenery/HelpingLineDot")}],
             "children": [{"name": "P%d" % i, "transform": {"position": list(p)}} for i, p in enumerate(route)]}
    hint = {"name": "Hint", "transform": {"position": list(hint_at)}, "children": [
        {"name": "HelpText", "template": asset("Prefabs/Scenery/HelpText")}]}
    return [guide, hint]


def clean(objects):
    for o in objects:
        o.pop("transform_scale", None)
    return objects


STAGES = {
    26: ("stage1", "Forest1", lambda: floor_into_pond(-2.0, 1.3) +
         help_and_guide((-1.4, 3.6), [(-0.75, -2.45), (-0.75, -1.2), (0.75, -1.2), (0.75, -2.45)])),
    27: ("stage2", "Beach", lambda: spring_throw(1.2, 0.6)),
    28: ("stage3", "Cave", lambda: burst_wall(-0.4, -1.55, 2, 4) + falling_wall("CliffStack", 2.45, 0.875, 1, 3)),
    29: ("stage4", "Desert", lambda: balloon_with_crate(-1.4, 1.2, -2.2, 0.5)),
    30: ("stage5", "Factory", lambda: hammer(-2.0, 3.9)),
    31: ("stage6", "Sea", lambda: portal_into_box(-2.2, 2.2, 1.2, 1.4)),
    32: ("stage7", "Casino", lambda: wind_on_crate(1.7, 1.6)),
    33: ("stage8", "Universe", lambda: bucket(0.9, 2.6) + falling_wall("RightStack", 2.45, -2.5 + 0.5, 1, 4)),
    34: ("stage9", "Ice", lambda: moving_wall(2.3, 0.9, 2.3, 2.6)),
    35: ("stage10", "Chitei", lambda: open_box_catch(-2.0, 1.0)),
    36: ("stage2", "Heaven", lambda: floor_into_pond(2.0, 0.9)),
    37: ("stage3", "Space", lambda: portal_into_box(-1.8, 2.6, 2.6, 0.3)),
}


def main():
    for number, (base, kind, extra) in STAGES.items():
        stage = json.load(open("assets/Stages/%s.json" % base))
        stage["name"] = "stage%d" % number
        children = []
        for child in stage["children"]:
            if child["name"] == "Theme":
                child = theme(kind)
            if child["name"] == "Backdrop":
                continue  # the theme's painted backdrop shows instead of the built-in sky
            children.append(child)
        # The side machine goes in after the built-in objects, before the character's placeholder.
        at = next(i for i, c in enumerate(children) if c["name"] == "PlayerSpot")
        children[at:at] = clean(copy.deepcopy(extra()))
        stage["children"] = children
        with open("assets/Stages/stage%d.json" % number, "w") as f:
            json.dump(stage, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
