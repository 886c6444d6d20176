#!/usr/bin/env python3
"""Writes the first stages a new player meets (assets/Stages/stage601..610): each teaches one idea with
the hazard and the floors of a built-in stage whose answer is known to work, dressed in a theme of its
own (a painted backdrop, a ground edge and props in the theme's colours). The first ones show the
answer as guide dots under the "draw a line" hint; later ones only hint, the last ones trust the
player. Run from the repository root; edit here, not in the written files."""
import copy
import json
import math


def ref(path):
    return {"$ref": path}


def asset(path):
    return {"$asset": path}


def shape(name, kind, pos, order, **fields):
    return {"name": name, "transform": {"position": [round(pos[0], 4), round(pos[1], 4)]},
            "components": [dict({"type": "ShapeRenderer", "shape": kind, "sortingOrder": order}, **fields)]}


def circle(name, pos, r, colour, order, outline=None):
    extra = {"outlineColor": outline, "outlineWidth": 0.025} if outline else {}
    return shape(name, "Circle", pos, order, radius=r, fillColor=colour, **extra)


def box(name, pos, size, colour, order, radius=0.0, outline=None):
    extra = {"outlineColor": outline, "outlineWidth": 0.025} if outline else {}
    if radius:
        return shape(name, "RoundedBox", pos, order, size=list(size), cornerRadius=radius, fillColor=colour, **extra)
    return shape(name, "Box", pos, order, size=list(size), fillColor=colour, **extra)


def poly(name, points, colour, order, outline=None):
    extra = {"outlineColor": outline, "outlineWidth": 0.025} if outline else {}
    return shape(name, "Polygon", (0, 0), order, points=[[round(x, 4), round(y, 4)] for x, y in points],
                 fillColor=colour, **extra)


def line(name, points, colour, width, order):
    return shape(name, "Line", (0, 0), order, points=[[round(x, 4), round(y, 4)] for x, y in points],
                 outlineColor=colour, outlineWidth=width)


def group(name, pos, children):
    return {"name": name, "transform": {"position": [round(pos[0], 4), round(pos[1], 4)]}, "children": children}


# --- props: scenery only, no colliders. Front props (order 5, 6) stand on the floor; back props
# (order -70 .. -60) stand behind the ground's edge, in front of the painted backdrop. ---------------

def flower(name, x, petals, y=-2.5):
    return group(name, (x, y), [line("Stem", [(0, 0), (0, 0.17)], "#3f8f3a", 0.022, 5),
                                 circle("Leaf", (0.035, 0.07), 0.025, "#4fa844", 5)] +
                 [circle("Petal%d" % i, (0.045 * math.cos(i * 1.2566), 0.19 + 0.045 * math.sin(i * 1.2566)), 0.032, petals, 6)
                  for i in range(5)] + [circle("Heart", (0, 0.19), 0.024, "#ffe066", 6)])


def bush(name, x, dark="#3f8f3a", light="#5cb04a", s=1.0, y=-2.5):
    return group(name, (x, y), [circle("L", (-0.17 * s, 0.1 * s), 0.16 * s, dark, 5),
                                 circle("R", (0.18 * s, 0.1 * s), 0.15 * s, dark, 5),
                                 circle("M", (0, 0.18 * s), 0.21 * s, light, 6),
                                 circle("Shine", (-0.06 * s, 0.26 * s), 0.06 * s, "#ffffff33", 6)])


def tuft(name, x, colour, y=-2.5):
    return line(name, [(x - 0.06, y), (x - 0.03, y + 0.1), (x, y), (x + 0.03, y + 0.12), (x + 0.06, y)], colour, 0.02, 5)


def tree(name, x, crown="#4fa04a", dark="#3b7f3a", trunk="#7a5230", s=1.0, order=-70):
    return group(name, (x, -2.5), [box("Trunk", (0, 0.35 * s), (0.16 * s, 0.7 * s), trunk, order),
                                    circle("CrownL", (-0.25 * s, 0.85 * s), 0.3 * s, dark, order + 1),
                                    circle("CrownR", (0.27 * s, 0.9 * s), 0.3 * s, dark, order + 1),
                                    circle("Crown", (0, 1.1 * s), 0.42 * s, crown, order + 2),
                                    circle("Shine", (-0.12 * s, 1.25 * s), 0.13 * s, "#ffffff26", order + 3)])


def pine(name, x, colour="#2f6b3c", s=1.0, order=-70):
    return group(name, (x, -2.5), [box("Trunk", (0, 0.15 * s), (0.1 * s, 0.3 * s), "#5b4030", order),
                                    poly("Low", [(-0.42 * s, 0.25 * s), (0.42 * s, 0.25 * s), (0, 1.0 * s)], colour, order + 1),
                                    poly("High", [(-0.32 * s, 0.7 * s), (0.32 * s, 0.7 * s), (0, 1.45 * s)], colour, order + 2)])


def fence(name, x0, x1, colour="#fff7e8", outline="#c9b79a", order=-66):
    posts = []
    n = int((x1 - x0) / 0.28) + 1
    for i in range(n):
        x = x0 + i * 0.28
        posts.append(poly("Post%d" % i, [(x - 0.06, -2.5), (x + 0.06, -2.5), (x + 0.06, -2.0), (x, -1.92), (x - 0.06, -2.0)],
                          colour, order, outline))
    posts.append(box("RailLow", ((x0 + x1) / 2, -2.35), (x1 - x0 + 0.1, 0.06), colour, order + 1, outline=outline))
    posts.append(box("RailHigh", ((x0 + x1) / 2, -2.12), (x1 - x0 + 0.1, 0.06), colour, order + 1, outline=outline))
    return group(name, (0, 0), posts)


def mushroom(name, x, cap="#e2533d"):
    return group(name, (x, -2.5), [box("Stem", (0, 0.07), (0.07, 0.14), "#f5ead2", 5, 0.02),
                                    poly("Cap", [(-0.11, 0.12), (0.11, 0.12), (0.07, 0.2), (0, 0.22), (-0.07, 0.2)], cap, 6),
                                    circle("Dot1", (-0.04, 0.17), 0.018, "#ffffff", 6), circle("Dot2", (0.04, 0.16), 0.014, "#ffffff", 6)])


def rock(name, x, w=0.36, h=0.2, colour="#9aa4ad", order=5):
    return group(name, (x, -2.5), [poly("Stone", [(-w / 2, 0), (-w / 2 + 0.05, h * 0.8), (0, h), (w / 2 - 0.04, h * 0.7), (w / 2, 0)], colour, order),
                                    line("Edge", [(-w / 2 + 0.06, h * 0.7), (0, h * 0.9)], "#ffffff44", 0.02, order)])


def house(name, x, wall="#f4e1c1", roof="#c2553f", s=1.0, order=-68):
    w, h = 0.9 * s, 0.75 * s
    return group(name, (x, -2.5), [box("Wall", (0, h / 2), (w, h), wall, order, outline="#8a6d52"),
                                    poly("Roof", [(-w / 2 - 0.1, h), (w / 2 + 0.1, h), (0, h + 0.45 * s)], roof, order + 1, "#7a3325"),
                                    box("Door", (-0.18 * s, 0.18 * s), (0.18 * s, 0.36 * s), "#8a5a36", order + 1, 0.03),
                                    box("Window", (0.2 * s, 0.45 * s), (0.22 * s, 0.2 * s), "#bfe6ff", order + 1, outline="#6d5440")])


def lamp(name, x, order=-64):
    return group(name, (x, -2.5), [box("Pole", (0, 0.6), (0.05, 1.2), "#3a3f48", order),
                                    box("Head", (0, 1.23), (0.18, 0.12), "#3a3f48", order + 1, 0.03),
                                    circle("Glow", (0, 1.17), 0.16, "#ffe9a033", order + 2),
                                    circle("Bulb", (0, 1.17), 0.05, "#ffe9a0", order + 2)])


def palm(name, x, order=-66):
    bend = [(0.25 * (i / 8) ** 2, 0.16 * i) for i in range(9)]
    trunk = [line("Trunk%d" % i, [bend[i], bend[i + 1]], "#9a7046" if i % 2 else "#8a6440", 0.13 - 0.006 * i, order)
             for i in range(8)]
    tip = bend[-1]
    leaves = [poly("Leaf%d" % i, [tip, (tip[0] + 0.6 * math.cos(a), tip[1] + 0.25 * math.sin(a) - 0.22),
                                  (tip[0] + 0.32 * math.cos(a), tip[1] + 0.2 * math.sin(a) + 0.04)], "#3f9a4a", order + 1)
              for i, a in enumerate([0.2, 0.8, 1.5, 2.3, 2.9])]
    return group(name, (x, -2.5), trunk + leaves + [circle("Nut", (tip[0], tip[1] - 0.06), 0.05, "#6b4a2a", order + 2)])


def shell(name, x, colour="#ffb3a0"):
    return group(name, (x, -2.5), [poly("Shell", [(-0.08, 0), (0.08, 0), (0, 0.11)], colour, 5, "#c97a66")])


def starfish(name, x, colour="#ff8a3a"):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = 0.09 if i % 2 == 0 else 0.04
        pts.append((r * math.cos(a), 0.07 + r * math.sin(a)))
    return group(name, (x, -2.5), [poly("Star", pts, colour, 5, "#b8561a")])


def lantern(name, x, order=5):
    return group(name, (x, -2.5), [box("Foot", (0, 0.05), (0.16, 0.1), "#8d8d8d", order),
                                    box("Post", (0, 0.22), (0.07, 0.26), "#9a9a9a", order),
                                    box("Light", (0, 0.42), (0.2, 0.16), "#ffd98a", order, 0.03, "#7a7a7a"),
                                    poly("Cap", [(-0.16, 0.5), (0.16, 0.5), (0, 0.62)], "#7a7a7a", order + 1)])


def torii(name, x, order=-68):
    red = "#d2453a"
    return group(name, (x, -2.5), [box("PostL", (-0.45, 0.6), (0.1, 1.2), red, order),
                                    box("PostR", (0.45, 0.6), (0.1, 1.2), red, order),
                                    box("Tie", (0, 0.95), (1.05, 0.08), red, order + 1),
                                    poly("Top", [(-0.7, 1.18), (0.7, 1.18), (0.62, 1.3), (-0.62, 1.3)], "#2f2f36", order + 1)])


def blossom(name, x, order=-70):
    return group(name, (x, -2.5), [poly("Trunk", [(-0.06, 0), (0.06, 0), (0.1, 0.7), (0.02, 0.7)], "#6b4a3a", order)] +
                 [circle("Bloom%d" % i, (0.06 + 0.32 * math.cos(i * 1.1), 0.95 + 0.2 * math.sin(i * 1.7)), 0.22,
                         "#f7b6c8" if i % 2 else "#f4a0ba", order + 1) for i in range(6)])


def cactus(name, x, s=1.0, order=5):
    g = "#4f9a4f"
    return group(name, (x, -2.5), [box("Body", (0, 0.35 * s), (0.16 * s, 0.7 * s), g, order, 0.07 * s),
                                    box("ArmL", (-0.14 * s, 0.42 * s), (0.08 * s, 0.24 * s), g, order, 0.04 * s),
                                    box("ArmLJoin", (-0.09 * s, 0.32 * s), (0.12 * s, 0.07 * s), g, order),
                                    box("ArmR", (0.14 * s, 0.5 * s), (0.08 * s, 0.2 * s), g, order, 0.04 * s),
                                    box("ArmRJoin", (0.09 * s, 0.42 * s), (0.12 * s, 0.07 * s), g, order),
                                    circle("Bloom", (0, 0.72 * s), 0.04 * s, "#ff7aa2", order + 1)])


def tower(name, x, w=0.7, h=2.2, colour="#b9b2a6", roof="#5a6fb0", order=-70):
    kids = [box("Body", (0, h / 2), (w, h), colour, order, outline="#7d766a"),
            poly("Roof", [(-w / 2 - 0.08, h), (w / 2 + 0.08, h), (0, h + 0.7)], roof, order + 1, "#3a4a80"),
            box("Window", (0, h * 0.7), (0.16, 0.3), "#3a3344", order + 1, 0.06)]
    kids += [box("Merlon%d" % i, (-w / 2 + 0.08 + i * (w - 0.16) / 3, h + 0.05), (0.1, 0.1), colour, order) for i in range(4)]
    kids += [line("Flagpole", [(0, h + 0.7), (0, h + 1.0)], "#3a3a3a", 0.02, order + 2),
             poly("Flag", [(0, h + 1.0), (0.25, h + 0.93), (0, h + 0.86)], "#e2533d", order + 2)]
    return group(name, (x, -2.5), kids)


def banner(name, x, colour="#c2553f", order=5):
    return group(name, (x, -2.5), [box("Pole", (0, 0.45), (0.04, 0.9), "#6b4a2a", order),
                                    poly("Cloth", [(0.02, 0.88), (0.3, 0.88), (0.3, 0.5), (0.16, 0.58), (0.02, 0.5)], colour, order + 1, "#7a3325")])


def chimney_stack(name, x, h=2.4, order=-70):
    return group(name, (x, -2.5), [box("Stack", (0, h / 2), (0.35, h), "#7d6a5e", order, outline="#4a3e36"),
                                    box("Band", (0, h - 0.2), (0.4, 0.1), "#b0563a", order + 1),
                                    circle("Smoke1", (0.1, h + 0.25), 0.16, "#d8d8d899", order + 1),
                                    circle("Smoke2", (0.3, h + 0.55), 0.22, "#d8d8d877", order + 1)])


def gear(name, pos, r, colour="#8d96a0", order=-68):
    teeth = [box("Tooth%d" % i, (r * math.cos(i * math.pi / 4), r * math.sin(i * math.pi / 4)), (0.12, 0.12), colour, order) for i in range(8)]
    return group(name, pos, teeth + [circle("Wheel", (0, 0), r, colour, order + 1), circle("Hub", (0, 0), r * 0.35, "#5a626b", order + 2)])


def cone(name, x):
    return group(name, (x, -2.5), [poly("Cone", [(-0.1, 0.03), (0.1, 0.03), (0.02, 0.32), (-0.02, 0.32)], "#ff8a2a", 6),
                                    box("Stripe", (0, 0.16), (0.13, 0.05), "#ffffff", 6), box("Foot", (0, 0.02), (0.26, 0.05), "#e0701a", 5)])


def big_top(name, x, order=-70):
    kids = []
    for i in range(8):
        x0 = -1.2 + i * 0.3
        kids.append(poly("Stripe%d" % i, [(x0, 0), (x0 + 0.3, 0), (0.0 + (x0 + 0.15) * 0.15, 1.9)], "#e2334a" if i % 2 else "#fff3e0", order))
    kids += [poly("Door", [(-0.22, 0), (0.22, 0), (0, 0.6)], "#3a1a2a", order + 1),
             line("Pole", [(0.0, 1.85), (0.0, 2.2)], "#5a3a2a", 0.03, order + 1),
             poly("Pennant", [(0.0, 2.2), (0.28, 2.12), (0.0, 2.04)], "#ffd25a", order + 1)]
    return group(name, (x, -2.5), kids)


def bunting(name, x0, x1, y, order=-60):
    n = int((x1 - x0) / 0.3)
    kids = [line("String", [(x0, y), ((x0 + x1) / 2, y - 0.2), (x1, y)], "#5a4a3a", 0.015, order)]
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + t * (x1 - x0)
        sag = y - 0.2 * (1 - (2 * t - 1) ** 2)
        kids.append(poly("Flag%d" % i, [(x - 0.09, sag), (x + 0.09, sag), (x, sag - 0.18)],
                         ["#e2334a", "#ffd25a", "#4a8fe0", "#5cb04a"][i % 4], order + 1))
    return group(name, (0, 0), kids)


def balloon_deco(name, pos, colour, order=-62):
    return group(name, pos, [line("Cord", [(0, -0.2), (0.03, -0.6)], "#5a4a3a", 0.012, order),
                             circle("Ball", (0, 0), 0.18, colour, order + 1), circle("Shine", (-0.06, 0.06), 0.05, "#ffffff66", order + 2)])


def puff(name, pos, s=1.0, colour="#ffffffdd", order=-78):
    return group(name, pos, [circle("A", (-0.35 * s, 0), 0.25 * s, colour, order), circle("B", (0, 0.12 * s), 0.33 * s, colour, order),
                             circle("C", (0.36 * s, 0.02 * s), 0.26 * s, colour, order),
                             box("Base", (0, -0.08 * s), (0.95 * s, 0.22 * s), colour, order, 0.1 * s)])


# --- ground: a theme's edge over the built-in floors ---------------------------------------------

def restyle_floor(obj, top, top_light, body, speck):
    """Keeps a floor's collider and skin; repaints its body and replaces its decoration by a
    scalloped top edge, a light rim and specks, sized to the floor's own box."""
    comps = obj["components"]
    size = next(c["size"] for c in comps if c["type"] == "BoxCollider2D")
    for c in comps:
        if c["type"] == "ShapeRenderer":
            c["fillColor"] = body
            c["outlineColor"] = speck
    w, h = size
    topy = h / 2
    n = max(2, int(w / 0.32))
    edge = [(-w / 2, topy - 0.16)]
    for i in range(n + 1):
        x = -w / 2 + i * w / n
        edge.append((x, topy + 0.02))
        if i < n:
            edge.append((x + w / (2 * n), topy - 0.2))
    edge.append((w / 2, topy - 0.16))
    kids = [poly("Edge", [(-w / 2, topy + 0.02)] + edge[1:] + [(w / 2, topy + 0.02)], top, 3),
            box("Top", (0, topy - 0.03), (w, 0.1), top, 3),
            box("Rim", (0, topy - 0.005), (w, 0.04), top_light, 4)]
    for i in range(int(w / 0.55)):
        x = -w / 2 + 0.3 + i * 0.55
        y = topy - 0.5 - (0.35 if i % 2 else 0) - 0.15 * ((i * 7) % 3)
        kids.append(box("Speck%d" % i, (x, y), (0.2, 0.1), speck, 2, 0.05))
    obj["children"] = kids


def slotted_floor(children, slot_x, width=0.2):
    """Splits the floor named "Ground" at slot_x into two floors with a slot between them that a
    stroke drawn down into it stands in, braced by the slot's sides (built-in stage 10's slot)."""
    at = next(i for i, c in enumerate(children) if c["name"] == "Ground")
    ground = children[at]
    left_edge, right_edge = slot_x - width / 2, slot_x + width / 2

    def part(name, x0, x1):
        part = copy.deepcopy(ground)
        part["name"] = name
        part["transform"]["position"] = [round((x0 + x1) / 2, 4), -3.9]
        for c in part["components"]:
            if "size" in c:
                c["size"] = [round(x1 - x0, 4), 2.8]
        return part

    slot = [part("GroundLeft", -3.2, left_edge), part("GroundRight", right_edge, 3.2),
            {"name": "SlotFloor", "tag": "Ground", "layer": 0, "transform": {"position": [slot_x, -4.5]},
             "components": [{"type": "BoxCollider2D", "size": [width, 1.6], "friction": 0.6},
                            {"type": "ShapeRenderer", "shape": "Box", "size": [width, 1.6], "fillColor": "#5b4030", "sortingOrder": 1},
                            {"type": "StageSkinPresenter"}]},
            box("SlotShadow", (slot_x, -3.1), (width + 0.02, 1.24), "#2a1c12", 0)]
    children[at:at + 1] = slot
    return children


def help_and_guide(hint_at, route):
    guide = {"name": "Guide", "components": [{"type": "HelpingLinePresenter",
                                              "_routePoints": [ref("Guide/P%d" % i) for i in range(len(route))],
                                              "_helpingLineDot": asset("Prefabs/Scenery/HelpingLineDot")}],
             "children": [{"name": "P%d" % i, "transform": {"position": list(p)}} for i, p in enumerate(route)]}
    return [guide] + hint_only(hint_at)


def hint_only(hint_at):
    return [{"name": "Hint", "transform": {"position": list(hint_at)}, "children": [
        {"name": "HelpText", "template": asset("Prefabs/Scenery/HelpText")}]}]


# --- the stages ----------------------------------------------------------------------------------
# number: (built-in stage, theme, ground colours (top, rim, body, specks), scenery, teaching aids)
# The teaching aids trace the built-in stage's answer (tests/support/StageAnswers.h).

def meadow_scenery():
    return [puff("Puff1", (-1.7, 3.5), 0.9), puff("Puff2", (1.9, 0.9), 0.6),
            tree("TreeBack", -2.3, s=1.1), house("Cottage", 2.05, s=0.9), fence("Fence", -1.5, -0.95),
            bush("Bush1", -2.35), bush("Bush2", 2.3, s=0.8),
            flower("Flower1", -1.6, "#ff8fb1"), flower("Flower2", -1.25, "#ffffff"), flower("Flower3", 1.35, "#b48cff"),
            flower("Flower4", 1.7, "#ff8fb1"), tuft("Tuft1", -0.95, "#4fa844"), tuft("Tuft2", 1.05, "#4fa844")]


def forest_scenery():
    return [pine("PineA", -2.55, s=1.4), pine("PineB", -1.05, "#3b7a48", s=1.1), pine("PineC", 0.35, s=1.5),
            pine("PineD", 1.1, "#3b7a48", s=1.0), mushroom("Shroom1", -0.3), mushroom("Shroom2", 0.05, "#f2a03a"),
            bush("Fern", 0.55, "#2f6b3c", "#3f8a4a", 0.7), tuft("Tuft1", -1.3, "#3f8a4a"), tuft("Tuft2", 0.3, "#3f8a4a")]


def hill_scenery():
    return [puff("Puff1", (0.6, 3.8), 0.8), tree("Oak", 2.3, "#8fbf4a", "#6f9f3a", s=0.9),
            rock("Rock1", 0.9, 0.3, 0.16), bush("Bush1", 2.1, "#6f9f3a", "#8fbf4a", 0.7), flower("Flower1", 1.0, "#ffd23a"),
            flower("Flower2", 2.55, "#ff8fb1"), tuft("Tuft1", 0.35, "#6f9f3a")]


def beach_scenery():
    return [puff("Puff1", (-0.4, 3.3), 0.7), palm("Palm", 2.1),
            shell("Shell1", 0.3), shell("Shell2", 2.6, "#ffd6a0"), starfish("Star1", 0.7),
            group("Castle", (2.55, -2.5), [box("Keep", (0, 0.12), (0.26, 0.24), "#e9c98a", 5),
                                           poly("Flag", [(0, 0.24), (0, 0.42), (0.12, 0.36)], "#e2533d", 5)])]


def japan_scenery():
    return [torii("Gate", 1.7), blossom("Sakura", -2.2), lantern("Lantern1", -1.0), lantern("Lantern2", 2.55),
            group("Petals", (0, 0), [circle("Petal%d" % i, (-2.4 + i * 0.6, 0.4 + (i * 37 % 11) * 0.2), 0.03, "#f7b6c8", -60)
                                     for i in range(9)])]


def desert_scenery():
    return [cactus("CactusBack", 0.3, 1.3, -66), rock("Rock1", 2.55, 0.4, 0.22, "#c98a4a"),
            rock("Rock2", -0.35, 0.24, 0.12, "#c98a4a"), tuft("Tuft1", 0.6, "#8a8a3a")]


def town_scenery():
    return [house("HouseA", -2.1, "#d8e2ef", "#4a6fa5", 1.1), house("HouseB", 2.2, "#f4e1c1", "#c2553f", 0.9),
            lamp("Lamp", -0.2), group("Hydrant", (1.5, -2.5), [box("Body", (0, 0.14), (0.14, 0.26), "#e2533d", 5, 0.04),
                                                               circle("Cap", (0, 0.28), 0.08, "#e2533d", 5),
                                                               box("Nozzle", (0, 0.16), (0.22, 0.06), "#b8402e", 6)]),
            puff("Puff1", (1.4, 3.6), 0.8)]


def medieval_scenery():
    return [tower("TowerL", -2.35, 0.7, 2.0), tower("TowerR", 2.35, 0.6, 2.6, roof="#b04a3a"),
            group("Wall", (0, -2.5), [box("Stones", (0, 0.45), (3.4, 0.9), "#a8a092", -72, outline="#7d766a")] +
                  [box("Merlon%d" % i, (-1.6 + i * 0.4, 0.95), (0.2, 0.14), "#a8a092", -72) for i in range(9)]),
            banner("Banner", 1.55, "#4a6fa5"), puff("Puff1", (-0.8, 3.7), 0.7)]


def factory_scenery():
    return [chimney_stack("StackA", 1.2, 2.6), chimney_stack("StackB", 2.3, 2.0), gear("GearA", (-2.2, 1.6), 0.35),
            gear("GearB", (-1.6, 2.2), 0.22, "#a0a8b0"), cone("Cone1", 1.3), cone("Cone2", 2.5),
            group("Pipe", (0, 0), [box("Run", (1.75, 0.3), (1.4, 0.14), "#6d7884", -64, 0.05),
                                   box("Joint", (1.2, 0.3), (0.2, 0.2), "#5a626b", -63, 0.03)])]


def circus_scenery():
    return [big_top("BigTop", 1.5), bunting("Bunting", -2.7, 2.7, 3.3), balloon_deco("BalloonR", (-0.6, 1.6), "#e2334a"),
            balloon_deco("BalloonY", (-0.2, 1.9), "#ffd25a"), balloon_deco("BalloonB", (0.25, 1.5), "#4a8fe0"),
            group("Stool", (0.35, -2.5), [poly("Drum", [(-0.2, 0), (0.2, 0), (0.16, 0.3), (-0.16, 0.3)], "#4a8fe0", 5, "#2a4f80"),
                                          box("Top", (0, 0.31), (0.36, 0.05), "#ffd25a", 6)])]


GRASS = ("#6cc04a", "#a6e07a", "#9a6b44", "#7b5333")
STAGES = {
    # a roof against the rain: the arch of stage 1, traced for the player
    601: (1, "Meadow", GRASS, meadow_scenery,
          lambda: help_and_guide((-1.3, 3.4), [(-0.75, -2.45), (-0.75, -1.2), (0.75, -1.2), (0.75, -2.45)])),
    # a wall against a cannon: a stake in a slot of the floor takes the shell
    602: (3, "Forest1", ("#4f9a4a", "#86c96a", "#6e5038", "#4f3826"), forest_scenery,
          lambda: help_and_guide((-0.4, 3.6), [(0.25, -3.6), (0.25, -0.9)])),
    # a barrier against a rolling bomb
    603: (9, "Wilderness1", ("#8fbf4a", "#c2e07a", "#a07a4a", "#7a5a34"), hill_scenery,
          lambda: help_and_guide((0.9, 2.6), [(0.2, -2.45), (0.2, -1.6), (0.6, -1.6), (0.6, -2.45)])),
    # a ramp that turns a rolling boulder
    604: (8, "Beach", ("#f4dca2", "#fff0c8", "#e0c080", "#c9a060"), beach_scenery,
          lambda: hint_only((0.4, 3.2))),
    # a box against the spray
    605: (6, "Japan", ("#7cb26a", "#a6d68a", "#8a6a50", "#6a4e38"), japan_scenery,
          lambda: hint_only((-0.3, 3.4))),
    # a tent against dynamite, drawn outside the red area
    606: (4, "Desert", ("#e6b96e", "#f6d89a", "#cf9a52", "#a87a3a"), desert_scenery,
          lambda: hint_only((0.8, 3.0))),
    # a stake against a walker
    607: (10, "Buildings", ("#8d949c", "#b8c0c8", "#7a7f86", "#5a5f66"), town_scenery,
          lambda: hint_only((-0.6, 2.8))),
    # a roof on two posts against a passing cloud
    608: (2, "Medieval", ("#7aa85a", "#a6cc86", "#8a7a6a", "#6a5a4a"), medieval_scenery, list),
    # a lean-to against a dropped crate
    609: (5, "Factory", ("#8c939c", "#b0b8c0", "#6d747c", "#4f555c"), factory_scenery, list),
    # a low fence against the popcorn
    610: (7, "Circus", ("#c2553f", "#e2826a", "#8a3a2a", "#6a2a1e"), circus_scenery, list),
}

# Stages whose built-in floors change to teach another idea against the same hazard.
RESHAPED = {602: lambda children: slotted_floor(children, 0.25)}

# Built-in scenery that the theme's own props replace.
DROPPED = {"Frame", "Theme", "Backdrop", "Decor", "Tree", "Cactus", "CactusSmall"}


def main():
    for number, (base, kind, ground, scenery, aids) in STAGES.items():
        stage = json.load(open("assets/Stages/stage%d.json" % base))
        frame = next(c for c in stage["children"] if c["name"] == "Frame")
        children = [frame, {"name": "Theme", "components": [{"type": "BackgroundPresenter", "_kind": kind}]},
                    group("Scenery", (0, 0), scenery())]
        if number in RESHAPED:
            stage["children"] = RESHAPED[number](stage["children"])
        for child in stage["children"]:
            if child["name"] in DROPPED:
                continue
            child = copy.deepcopy(child)
            if child["name"].startswith("Ground"):
                restyle_floor(child, *ground)
            children.append(child)
        # The aids go in before the character's placeholder, like every stage's extras.
        at = next(i for i, c in enumerate(children) if c["name"] == "PlayerSpot")
        children[at:at] = aids()
        with open("assets/Stages/stage%d.json" % number, "w") as f:
            json.dump({"name": "stage%d" % number, "children": children}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
