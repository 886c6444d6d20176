#!/usr/bin/env python3
"""Writes the enemy templates under assets/Prefabs/Enemies/ from a few rigs and each kind's look.

Every enemy is drawn with ShapeRenderers, facing +x inside "Model/Art" (the model turns it), feet at
y = 0. People share one rig (spine, legs, arms, head: the character skin's), four-legged animals
another; the rest are drawn on their own. Run it after changing a look:
    python3 tools/art/make_enemy_templates.py
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Prefabs", "Enemies")

# --------------------------------------------------------------------------- drawing helpers


def darker(color, k=0.55):
    c = color.lstrip("#")
    alpha = c[6:8] if len(c) == 8 else ""
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x%s" % (int(r * k), int(g * k), int(b * k), alpha)


def shape(kind, order, fill=None, outline="auto", width=0.018, **fields):
    s = {"type": "ShapeRenderer", "shape": kind}
    s.update({k: v for k, v in fields.items()})
    if fill:
        s["fillColor"] = fill
    if outline == "auto" and fill:
        outline = darker(fill, 0.45)
    if outline and outline != "auto":
        s["outlineColor"] = outline
        s["outlineWidth"] = width
    s["sortingOrder"] = order
    return s


def box(size, order, fill, radius=None, **kw):
    if radius:
        return shape("RoundedBox", order, fill, size=list(size), cornerRadius=radius, **kw)
    return shape("Box", order, fill, size=list(size), **kw)


def circle(r, order, fill, **kw):
    return shape("Circle", order, fill, radius=r, **kw)


def poly(points, order, fill, **kw):
    return shape("Polygon", order, fill, points=[list(p) for p in points], **kw)


def line(points, order, color, width=0.02):
    return {"type": "ShapeRenderer", "shape": "Line", "points": [list(p) for p in points],
            "outlineColor": color, "outlineWidth": width, "sortingOrder": order}


def obj(name, pos=None, rot=None, comps=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if rot is not None:
        t["rotation"] = list(rot)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def part(name, pos, *shapes, children=None, comps=None, **extra):
    return obj(name, pos, comps=(comps or []) + list(shapes) or None, children=children, **extra)


def ref(path):
    return {"$ref": path}


def asset(path):
    return {"$asset": path}


# --------------------------------------------------------------------------- animation helpers


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def rot(path, keys):
    return curve(path, "localEulerAngles.z", keys)


def clip(name, length, loop, curves):
    return {"name": name, "length": length, "loop": loop, "curves": curves}


def animator(params, states, clips, transitions, default="idle", ik_bones=None):
    a = {"type": "Animator", "applyRootMotion": False,
         "parameters": [{"name": n, "type": t} for n, t in params],
         "defaultState": default,
         "states": [{"name": s, "clip": s} for s in states],
         "transitions": transitions,
         "clips": clips}
    if ik_bones:
        a["ikPass"] = True
        a["ikBones"] = ik_bones
    return a


def on_trigger(trigger, state):
    return {"from": "Any State", "to": state, "conditions": [{"parameter": trigger, "mode": "If"}]}


def on_bool(param, value, state, source="Any State"):
    return {"from": source, "to": state, "conditions": [{"parameter": param, "mode": "If" if value else "IfNot"}]}


def on_float(param, greater, threshold, state, source):
    return {"from": source, "to": state,
            "conditions": [{"parameter": param, "mode": "Greater" if greater else "Less", "threshold": threshold}]}


# --------------------------------------------------------------------------- shared parts

BLOOD = {"type": "CharacterBloodEffectPresenter", "_bloodParticle": asset("Prefabs/Effects/BloodParticle")}
CHARRED = {"type": "CharacterCharredPresenter", "_charredMaterial": asset("Materials/Charred")}


def feet_sensor(radius=0.12, y=0.0):
    # The ground sensor: while it touches something the route follower pushes the enemy on.
    return obj("Feet", (0, y), comps=[{"type": "CircleCollider2D", "radius": radius, "isTrigger": True}])


def effects_anchor(y):
    return obj("Effects", (0, y), comps=[dict(BLOOD)])


def body(mass, collider, extra=None):
    # The drag brings it to rest soon after its route ends: it slides without friction.
    comps = [{"type": "Rigidbody2D", "mass": mass, "drag": 4, "constraints": "FreezeRotation", "collisionDetection": "Continuous"}]
    comps.append(collider)
    return comps + (extra or [])


def capsule(w, h, y=None):
    return {"type": "CapsuleCollider2D", "size": [w, h], "offset": [0, h / 2 + 0.02 if y is None else y], "friction": 0}


def attack_object(name, size, y, art, tag="Enemy"):
    # Off until the attack; a collider of the enemy's own body once on, so it fails what it touches.
    return obj(name, active=False, comps=[{"type": "BoxCollider2D", "size": list(size), "offset": [0, y], "friction": 0}],
               children=art)


def slash_art(y, reach, color="#e8f6ff99"):
    return [part("Slash", (0, y), poly([(-0.1, 0.3), (reach * 0.9, 0.12), (reach, -0.05), (reach * 0.8, -0.28),
                                         (reach * 0.6, -0.02), (0.05, 0.22)], 28, color, outline="#ffffffcc", width=0.012))]


def burst_art(y, r, color="#fff3b0aa"):
    pts = []
    import math
    for i in range(16):
        a = math.pi * 2 * i / 16
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((round(math.cos(a) * rr, 3), round(math.sin(a) * rr * 0.8, 3)))
    return [part("Burst", (0, y), poly(pts, 28, color, outline="#ffb030cc", width=0.015))]


def model(components, art_children, extra_children=None):
    # Model turns to face left or right; Art undoes the default turn so the drawing faces +x.
    return obj("Model", rot=(0, -90, 0), comps=components,
               children=[obj("Art", rot=(0, -90, 0), children=art_children)] + (extra_children or []))


def write(name, template):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")
    return path


# --------------------------------------------------------------------------- people

SPINE = "Art/spine"
HUMAN_TRIGGERS = ["Run", "Idle", "Throw", "HoldSword", "Kick", "Attack", "Punch", "Death"]


def human_clips(kind_moves):
    P = SPINE
    clips = [
        clip("idle", 2.0, True, [curve(P, "localScale.y", [(0, 1), (1, 1.025), (2, 1)]),
                                 rot(P + "/Head", [(0, 0), (1, 2), (2, 0)]),
                                 rot(P + "/ArmF", [(0, 0), (1, 4), (2, 0)]),
                                 rot(P + "/ArmB", [(0, 0), (1, -4), (2, 0)])]),
        clip("run", 0.4, True, [rot(P + "/LegF", [(0, 32), (0.2, -32), (0.4, 32)]),
                                rot(P + "/LegB", [(0, -32), (0.2, 32), (0.4, -32)]),
                                rot(P + "/ArmF", [(0, -28), (0.2, 28), (0.4, -28)]),
                                rot(P + "/ArmB", [(0, 28), (0.2, -28), (0.4, 28)]),
                                rot(P, [(0, -6), (0.4, -6)]),
                                curve(P, "localPosition.y", [(0, 0.38), (0.1, 0.42), (0.2, 0.38), (0.3, 0.42), (0.4, 0.38)])]),
    ]
    moves = {
        "throw": clip("throw", 0.8, False, [rot(P + "/ArmF", [(0, 0), (0.45, -150), (0.75, 95), (0.8, 95)]),
                                            rot(P, [(0, 0), (0.45, 8), (0.8, -10)])]),
        "punch": clip("punch", 0.5, False, [rot(P + "/ArmF", [(0, 20), (0.35, 30), (0.45, 95), (0.5, 95)]),
                                            rot(P + "/ArmB", [(0, 60), (0.5, 60)]),
                                            rot(P, [(0, 0), (0.35, 6), (0.5, -10)])]),
        "kick": clip("kick", 0.7, False, [rot(P + "/LegF", [(0, 0), (0.4, -25), (0.6, 100), (0.7, 100)]),
                                          rot(P, [(0, 0), (0.6, 14), (0.7, 14)]),
                                          rot(P + "/ArmF", [(0, 40), (0.7, 40)]),
                                          rot(P + "/ArmB", [(0, -40), (0.7, -40)])]),
        "holdSword": clip("holdSword", 2.4, False, [rot(P + "/ArmF", [(0, 0), (0.5, -60), (0.75, 90), (2.0, 150), (2.25, 40), (2.4, 40)]),
                                                    rot(P, [(0, 0), (2.0, 8), (2.3, -12), (2.4, -12)])]),
        "attack": clip("attack", 0.8, False, [rot(P + "/ArmF", [(0, 40), (0.5, 20), (0.65, 50), (0.8, 50)]),
                                              rot(P + "/ArmB", [(0, 30), (0.5, 15), (0.65, 45), (0.8, 45)]),
                                              rot(P, [(0, 0), (0.5, 6), (0.7, -10), (0.8, -10)])]),
        "stab": clip("stab", 1.0, False, [rot(P + "/ArmF", [(0, 0), (0.6, 160), (0.9, 70), (1.0, 70)]),
                                          rot(P, [(0, 0), (0.6, 6), (0.95, -12), (1.0, -12)])]),
    }
    return clips + [moves[m] for m in kind_moves]


def human(look):
    """One person: look holds colours, head and hand props and the moves its kind makes."""
    skin = look.get("skin", "#f2c7a0")
    shirt, pants, shoes, hair = look["shirt"], look["pants"], look.get("shoes", "#3b2a20"), look.get("hair", "#3a2618")
    sleeve = look.get("sleeve", shirt)
    hand = look.get("hand", skin)
    P = []

    def leg(name, x, order, color):
        return part(name, (x, -0.02), children=[
            part(name + "_Limb", (0, -0.15), box((0.1, 0.3), order, color, 0.04)),
            part(name + "_Shoe", (0.03, -0.33), box((0.15, 0.07), order + 1, shoes, 0.03))],
            comps=[{"type": "Rigidbody3D", "constraints": "FreezePosition"}])

    def arm(name, x, order, extra=None):
        kids = [part(name + "_Sleeve", (0, -0.06), box((0.1, 0.14), order, sleeve, 0.04)),
                part(name + "_Limb", (0, -0.15), box((0.08, 0.22), order, skin if look.get("bareArms") else sleeve, 0.035)),
                part("Hand", (0, -0.27), circle(0.05, order + 1, hand), children=extra)]
        return part(name, (x, 0.27), children=kids, comps=[{"type": "Rigidbody3D", "constraints": "FreezePosition"}])

    eye_white = look.get("eyeWhite", "#ffffff")
    pupil = look.get("pupil", "#1a1a1a")
    head_kids = [
        part("HairBack", (-0.03, 0.18), circle(0.175, 19, hair)),
        part("Face", (0.02, 0.15), circle(0.165, 20, skin)),
        part("eye", (0.1, 0.17), circle(0.04, 22, eye_white, width=0.01),
             children=[part("Pupil", (0.012, 0), circle(0.02, 23, pupil, outline=None))]),
        part("Brow", (0.1, 0.225), line([(-0.04, 0.012 if look.get("angry", True) else -0.005), (0.04, -0.012 if look.get("angry", True) else 0.005)], 23, darker(hair, 0.6), 0.016)),
        part("Ear", (-0.02, 0.14), circle(0.035, 21, skin)),
    ] + ([part("Mouth", (0.11, 0.07), line(look.get("mouth", [(-0.04, -0.005), (0.03, 0.005)]), 22, "#5a2a20", 0.016))]
         if look.get("mouth", True) is not None else []) + look.get("head", [])
    torso_kids = [part("Belt", (0, -0.13), box((0.31, 0.05), 17, look.get("belt", darker(pants, 0.7)), outline=None))] + look.get("torso", [])
    spine_kids = [
        leg("LegB", -0.04, 12, darker(pants, 0.8)),
        arm("ArmB", -0.03, 13, look.get("backHand")),
        part("Torso", (0, 0.14), box((0.3, 0.34), 16, shirt, 0.08), children=torso_kids),
        leg("LegF", 0.05, 17, pants),
        part("Head", (0, 0.3), children=head_kids, comps=[{"type": "Rigidbody3D", "constraints": "FreezePosition"}]),
        arm("ArmF", 0.03, 25, look.get("frontHand")),
    ] + look.get("spine", [])
    return [part("spine", (0, 0.38), children=spine_kids, comps=[{"type": "Rigidbody3D", "constraints": "FreezePosition"}])]


def human_model(look, moves, params, aim=False, driver=True, extra_transitions=None, model_children=None):
    states = ["idle", "run"] + moves
    transitions = [on_trigger("Idle", "idle") if "Idle" in params else None,
                   on_trigger("Run", "run") if "Run" in params else None]
    trig_state = {"Throw": "throw", "Punch": "punch", "Kick": "kick", "HoldSword": "holdSword", "Attack": "attack"}
    for p in params:
        if p in trig_state and trig_state[p] in moves:
            transitions.append(on_trigger(p, trig_state[p]))
    if "stab" in moves:
        transitions.append(on_trigger("Throw", "stab"))
    transitions = [t for t in transitions if t] + (extra_transitions or [])
    ik = [{"goal": "RightHand", "bone": SPINE + "/ArmF", "axis": [0, -1, 0]}] if aim else None
    comps = [animator([(p, "Trigger") for p in params], states, human_clips(moves), transitions, ik_bones=ik)]
    if driver:
        comps.append({"type": "HumanoidEnemyAnimationPresenter", "_animator": ref("Model")})
    comps.append({"type": "CharacterRagdollPresenter", "_animator": ref("Model"), "_spineRigidBody": ref("Model/Art/spine")})
    comps.append(dict(CHARRED))
    return model(comps, human(look), model_children)


def ragdoll_fields(driver_field="_animation"):
    return {driver_field: ref("Model"), "_bloodEffect": ref("Effects"),
            "_characterRagdollPresenter": ref("Model"), "_charredPresenter": ref("Model")}


def person(name, presenter, look, moves, params, fields=None, aim=False, children=None, mass=40, model_children=None,
           collider=None):
    p = {"type": presenter, "_delay": 0, "_invincible": False}
    p.update(fields or {})
    return {"name": name, "tag": "Enemy",
            "components": body(mass, collider or capsule(0.42, 0.98), [p]),
            "children": [human_model(look, moves, params, aim=aim, model_children=model_children),
                         feet_sensor(), effects_anchor(0.55)] + (children or [])}


def projectile(name, pos, art, collider, tag, mass, gravity=0.0, drag=0.6, active=True):
    # Held kinematic by its thrower until the attack lets it go.
    o = obj(name, pos, comps=[{"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": mass, "gravityScale": gravity,
                               "drag": drag, "angularDrag": 0.5, "collisionDetection": "Continuous"}, collider] + art, tag=tag)
    if not active:
        o["active"] = False
    return o


def make_people():
    made = []
    # Archer: green hood, bow in the front hand, the arrow nocked in front of the chest.
    bow = [part("Bow", (0.02, -0.02), line([(0.0, 0.2), (0.07, 0.12), (0.09, 0.0), (0.07, -0.12), (0.0, -0.2)], 27, "#7a4a1e", 0.03),
                line([(0.0, 0.2), (0.0, -0.2)], 27, "#e8e0c8", 0.008))]
    hood = [part("Hood", (-0.01, 0.2), poly([(-0.19, -0.1), (-0.17, 0.12), (-0.02, 0.22), (0.14, 0.17), (0.19, 0.05), (0.2, -0.02),
                                              (0.08, 0.1), (-0.06, 0.06), (-0.1, -0.12)], 24, "#3f7a35")),
            part("Feather", (-0.18, 0.3), poly([(0, 0), (-0.05, 0.16), (0.02, 0.02)], 24, "#d94a3a"))]
    quiver = [part("Quiver", (-0.17, 0.05), box((0.08, 0.3), 15, "#8a5a2b", 0.03),
                   children=[part("Fletch", (0, 0.18), poly([(-0.05, 0), (0.05, 0), (0.03, 0.07), (-0.03, 0.07)], 15, "#f0f0e8"))])]
    arrow = projectile("Arrow", (0.4, 0.66),
                       [shape("Line", 28, None, outline="#6b4420", width=0.022, points=[[-0.16, 0], [0.14, 0]]),
                        poly([(0.13, 0.035), (0.2, 0), (0.13, -0.035)], 28, "#b8c0c8")],
                       {"type": "BoxCollider2D", "size": [0.34, 0.05], "enabled": False}, "Spike", mass=300)
    t = person("Archer", "ArcherPresenter",
               {"shirt": "#4e8c3a", "pants": "#5a4630", "hair": "#8a5a2b", "head": hood, "torso": quiver, "frontHand": bow},
               [], ["Run", "Idle"], {**ragdoll_fields(), "_bowBody": ref("Model/Art/Arrow")}, aim=True)
    # The arrow sits in Art so that it faces the way the archer faces.
    t["children"][0]["children"][0]["children"].append(arrow)
    made.append(write("Archer", t))

    # Gunman: suit, shades, pistol; the bullet waits at the muzzle.
    gun = [part("Pistol", (0.04, -0.03), box((0.14, 0.055), 27, "#2e2e34", 0.01), children=[
        part("Grip", (-0.04, -0.04), box((0.045, 0.08), 27, "#4a3a30", 0.01))])]
    shades = [part("Shades", (0.1, 0.17), box((0.1, 0.045), 24, "#111116", 0.015)),
              part("Hat", (-0.01, 0.31), box((0.36, 0.05), 24, "#26262c", 0.02), children=[
                  part("Crown", (0, 0.07), box((0.22, 0.13), 24, "#26262c", 0.03)),
                  part("Band", (0, 0.025), box((0.22, 0.03), 24, "#8a2020", outline=None))])]
    tie = [part("Tie", (0.05, 0.05), poly([(-0.02, 0.14), (0.02, 0.14), (0.03, -0.06), (0, -0.1), (-0.03, -0.06)], 17, "#b02828")),
           part("Shirt", (0.05, 0.11), poly([(-0.05, 0.06), (0.05, 0.06), (0, -0.04)], 16, "#f4f4f4"))]
    bullet = projectile("Bullet", (0.44, 0.64), [circle(0.045, 28, "#f0c040", width=0.012)],
                        {"type": "CircleCollider2D", "radius": 0.045}, "Spike", mass=300)
    t = person("GunEnemy", "GunEnemyPresenter",
               {"shirt": "#33333b", "pants": "#2a2a30", "hair": "#1a1a1a", "head": shades, "torso": tie, "frontHand": gun,
                "shoes": "#111111"}, [], ["Run", "Idle"], {"_bullet": ref("Model/Art/Bullet"), **ragdoll_fields()}, aim=True)
    t["children"][0]["children"][0]["children"].append(bullet)
    made.append(write("GunEnemy", t))

    # Boomerang agent: outback hat, khaki, a boomerang raised in front.
    boomerang = projectile("Boomerang", (0.42, 0.86),
                           [poly([(-0.13, 0.06), (0.0, -0.02), (0.13, 0.06), (0.15, 0.02), (0.0, -0.08), (-0.15, 0.02)], 28, "#c98a3a")],
                           {"type": "CircleCollider2D", "radius": 0.1, "enabled": False}, "Rigid", mass=50, gravity=0.15)
    hat = [part("Brim", (0, 0.29), box((0.42, 0.04), 24, "#8a6a3a", 0.02)),
           part("Crown", (-0.01, 0.35), box((0.24, 0.1), 24, "#8a6a3a", 0.04), children=[
               part("Band", (0, -0.03), box((0.24, 0.025), 24, "#4a3a20", outline=None))])]
    t = person("BoomerangAgent", "BoomerangAgentPresenter",
               {"shirt": "#b8a070", "pants": "#6b5a3a", "hair": "#6b4a2a", "head": hat, "bareArms": True}, ["throw"],
               ["Run", "Idle", "Throw"], {"_boomerang": ref("Model/Art/Boomerang"), **ragdoll_fields()})
    t["children"][0]["children"][0]["children"].append(boomerang)
    made.append(write("BoomerangAgent", t))

    # Ninja: black wrap with a red sash, only the eyes show; the shuriken in front.
    star = []
    import math
    for i in range(8):
        a = math.pi * 2 * i / 8
        rr = 0.1 if i % 2 == 0 else 0.035
        star.append((round(math.cos(a) * rr, 3), round(math.sin(a) * rr, 3)))
    shuriken = projectile("Shuriken", (0.42, 0.8), [poly(star, 28, "#aab4be")],
                          {"type": "CircleCollider2D", "radius": 0.08, "enabled": False}, "Spike", mass=40)
    mask = [part("Wrap", (0.02, 0.17), circle(0.17, 21, "#1c1c24")),
            part("EyeSlit", (0.09, 0.17), box((0.17, 0.075), 21, "#f2c7a0", 0.03, outline=None)),
            part("Knot", (-0.17, 0.2), poly([(0, 0), (-0.14, 0.06), (-0.12, -0.03)], 21, "#b02828"))]
    t = person("Ninja", "NinjaPresenter",
               {"shirt": "#1c1c24", "pants": "#1c1c24", "hair": "#1c1c24", "head": mask, "belt": "#b02828", "shoes": "#101014", "mouth": None}, ["throw"], ["Run", "Idle", "Throw"],
               {"_bloodEffect": ref("Effects"), "_characterRagdollPresenter": ref("Model"), "_charredPresenter": ref("Model"),
                "_shuriken": ref("Model/Art/Shuriken"), "_animator": ref("Model")})
    t["children"][0]["children"][0]["children"].append(shuriken)
    made.append(write("Ninja", t))

    # Swordsman: samurai topknot, the sword on the back until he draws it.
    sword = [part("Sword", (-0.13, 0.12), comps=[line([(0, -0.06), (0, 0.5)], 15, "#d8e0e8", 0.035)], rot=(0, 0, 140),
                  children=[part("Guard", (0, 0.0), box((0.1, 0.025), 15, "#c0a030", outline=None)),
                            part("Grip", (0, -0.08), box((0.035, 0.12), 15, "#40203a", outline=None))])]
    topknot = [part("Topknot", (-0.06, 0.34), circle(0.05, 19, "#1a1a1a")),
               part("Headband", (0.02, 0.25), box((0.33, 0.035), 24, "#f0f0f0", outline=None))]
    t = person("SwordEnemy", "SwordEnemyPresenter",
               {"shirt": "#3a4a8a", "pants": "#2a2a44", "hair": "#1a1a1a", "head": topknot, "spine": sword,
                "torso": [part("Collar", (0.04, 0.1), poly([(-0.08, 0.08), (0.08, 0.08), (0.0, -0.06)], 17, "#e8e0d0"))]},
               ["holdSword"], ["Run", "Idle", "HoldSword"],
               {**ragdoll_fields(), "_swordObject": ref("Model/Art/spine/Sword"), "_rightHandRig": ref("Model/Art/spine/ArmF/Hand"),
                "_attackBase": ref("Attack")},
               children=[attack_object("Attack", (0.4, 0.8), 0.5, slash_art(0.55, 0.35))])
    made.append(write("SwordEnemy", t))

    # Boxer: red gloves, headguard, shorts.
    glove = [part("Glove", (0.01, -0.01), circle(0.075, 27, "#d42a2a"))]
    headguard = [part("Guard", (-0.01, 0.2), poly([(-0.17, -0.08), (-0.16, 0.1), (0.02, 0.17), (0.15, 0.1), (0.1, 0.05), (-0.05, 0.05), (-0.08, -0.1)], 24, "#2a5ad4"))]
    t = person("Boxer", "BoxerPresenter",
               {"shirt": "#f2c7a0", "sleeve": "#f2c7a0", "pants": "#2a5ad4", "hair": "#5a3a20", "head": headguard, "frontHand": glove,
                "backHand": [part("Glove", (0.01, -0.01), circle(0.075, 14, "#b01f1f"))], "belt": "#f0f0f0", "bareArms": True},
               ["punch"], ["Run", "Idle", "Punch"], {**ragdoll_fields(), "_attackBase": ref("Attack")},
               children=[attack_object("Attack", (1.0, 0.45), 0.65, burst_art(0.65, 0.42))])
    made.append(write("Boxer", t))

    # Kicker: blue dress with gold trim, hair in two buns.
    buns = [part("BunF", (0.1, 0.33), circle(0.07, 24, "#2a1a14"), children=[part("Cover", (0, 0), circle(0.05, 24, "#f4f4f4", outline=None))]),
            part("BunB", (-0.14, 0.3), circle(0.07, 18, "#2a1a14"), children=[part("Cover", (0, 0), circle(0.05, 18, "#f4f4f4", outline=None))])]
    t = person("ChunLi", "ChunLiPresenter",
               {"shirt": "#2a5aa8", "pants": "#2a5aa8", "skin": "#f4d0b0", "hair": "#2a1a14", "head": buns, "belt": "#e0b030",
                "shoes": "#f4f4f4", "mouth": [(-0.03, 0), (0.03, 0)],
                "torso": [part("Trim", (0.05, 0.1), line([(-0.06, 0.07), (0.0, 0.0), (0.06, 0.07)], 17, "#e0b030", 0.02))]},
               ["kick"], ["Run", "Idle", "Kick"], {**ragdoll_fields(), "_attackBase": ref("Attack")},
               children=[attack_object("Attack", (1.1, 0.35), 0.35, burst_art(0.4, 0.4))])
    made.append(write("ChunLi", t))

    # Infantry: helmet, green uniform, spear held forward.
    spear = [part("Spear", (0.0, 0.0), line([(-0.3, 0.0), (0.45, 0.0)], 27, "#7a5a30", 0.028),
                  poly([(0.44, 0.04), (0.56, 0.0), (0.44, -0.04)], 27, "#c8d0d8"), rot=(0, 0, -40))]
    helmet = [part("Helmet", (0.0, 0.25), poly([(-0.2, -0.02), (-0.17, 0.1), (-0.05, 0.16), (0.1, 0.14), (0.19, 0.04), (0.21, -0.02)], 24, "#4a5a30"))]
    t = person("Infantry", "InfantryPresenter",
               {"shirt": "#5a6a3a", "pants": "#4a5a30", "hair": "#3a2a1a", "head": helmet, "frontHand": spear, "shoes": "#2a2018"},
               ["attack"], ["Run", "Idle", "Attack"], {**ragdoll_fields(), "_attackBase": ref("Attack")},
               children=[attack_object("Attack", (1.0, 0.25), 0.7, slash_art(0.7, 0.45, "#ffffff77"))])
    made.append(write("Infantry", t))

    # Murderer: dark coat, hood down over the eyes, a knife.
    knife = [part("Knife", (0.0, -0.02), line([(0, 0), (0, -0.2)], 27, "#dde4ea", 0.03),
                  children=[part("Handle", (0, 0.04), box((0.035, 0.08), 27, "#2a1a10", outline=None))])]
    hood = [part("Hood", (-0.01, 0.18), poly([(-0.2, -0.12), (-0.18, 0.12), (-0.02, 0.21), (0.15, 0.17), (0.2, 0.06), (0.19, 0.1),
                                              (0.02, 0.13), (-0.1, 0.02), (-0.12, -0.14)], 24, "#2a2a36"))]
    t = person("Murder", "MurderPresenter",
               {"shirt": "#2a2a36", "pants": "#1e1e28", "hair": "#2a2a36", "skin": "#d8b8a0", "head": hood, "frontHand": knife,
                "pupil": "#c02020", "mouth": [(-0.04, 0.01), (0.0, -0.005), (0.04, 0.01)]}, ["stab"], ["Run", "Idle", "Throw"],
               {**ragdoll_fields(), "_attackBase": ref("Attack")},
               children=[attack_object("Attack", (0.7, 0.55), 0.6, slash_art(0.6, 0.35, "#ff606077"))])
    made.append(write("Murder", t))

    # Zombie: green skin, torn shirt, arms reaching forward, on the float "MoveSpeed".
    look = {"shirt": "#6a7a8a", "pants": "#4a4a5a", "skin": "#8ab87a", "hair": "#3a4a2a", "eyeWhite": "#f0f0c0", "pupil": "#902020",
            "bareArms": True, "mouth": [(-0.05, -0.01), (-0.02, 0.01), (0.0, -0.01), (0.03, 0.01)],
            "torso": [part("Tear", (0.06, -0.05), poly([(-0.05, -0.08), (0.05, -0.08), (0.02, 0.0), (0.0, -0.04), (-0.02, 0.02)], 17, "#8ab87a", outline=None))],
            "head": [part("Stitch", (0.0, 0.26), line([(-0.06, 0.0), (0.06, 0.0)], 23, "#3a4a2a", 0.012))]}
    P = SPINE
    clips = [clip("idle", 1.6, True, [rot(P + "/Head", [(0, -6), (0.8, 6), (1.6, -6)]), rot(P + "/ArmF", [(0, 80), (1.6, 80)]),
                                      rot(P + "/ArmB", [(0, 75), (1.6, 75)])]),
             clip("walk", 0.9, True, [rot(P + "/LegF", [(0, 20), (0.45, -20), (0.9, 20)]), rot(P + "/LegB", [(0, -20), (0.45, 20), (0.9, -20)]),
                                      rot(P + "/ArmF", [(0, 85), (0.45, 75), (0.9, 85)]), rot(P + "/ArmB", [(0, 75), (0.45, 85), (0.9, 75)]),
                                      rot(P, [(0, -10), (0.45, -4), (0.9, -10)])]),
             clip("attack", 0.3, False, [rot(P + "/ArmF", [(0, 80), (0.15, 140), (0.3, 60)]), rot(P + "/ArmB", [(0, 75), (0.15, 135), (0.3, 55)]),
                                         rot(P, [(0, 0), (0.3, -14)])])]
    zombie_anim = animator([("MoveSpeed", "Float"), ("Attack", "Trigger"), ("Reset", "Trigger")], ["idle", "walk", "attack"], clips,
                           [on_trigger("Attack", "attack"), on_trigger("Reset", "idle"),
                            on_float("MoveSpeed", True, 0.5, "walk", "idle"), on_float("MoveSpeed", False, 0.5, "idle", "walk")])
    zmodel = model([zombie_anim, {"type": "CharacterRagdollPresenter", "_animator": ref("Model"), "_spineRigidBody": ref("Model/Art/spine")},
                    dict(CHARRED)], human(look))
    t = {"name": "Zombie", "tag": "Enemy",
         "components": body(40, capsule(0.42, 0.98), [{"type": "ZombiePresenter", "_delay": 0, "_invincible": False,
                                                        "_bloodEffect": ref("Effects"), "_characterRagdollPresenter": ref("Model"),
                                                        "_charredPresenter": ref("Model"), "_attackBase": ref("Attack"),
                                                        "_animator": ref("Model")}]),
         "children": [zmodel, feet_sensor(), effects_anchor(0.55),
                      attack_object("Attack", (0.6, 0.6), 0.6, slash_art(0.6, 0.3, "#a0ff6077"))]}
    made.append(write("Zombie", t))

    # Skeleton: bones on the people's rig; swings a bone club where it stands.
    bone = "#eeeadc"
    look = {"shirt": bone, "pants": bone, "skin": bone, "hair": bone, "shoes": bone, "sleeve": bone, "belt": "#bdb8a8",
            "eyeWhite": "#1a1a1a", "pupil": "#ff5040", "angry": False, "mouth": [(-0.05, 0), (0.03, 0)],
            "torso": [part("Ribs", (0.0, 0.03), line([(-0.1, 0.1), (0.1, 0.1)], 17, "#8a8678", 0.02),
                           line([(-0.1, 0.03), (0.1, 0.03)], 17, "#8a8678", 0.02), line([(-0.08, -0.04), (0.08, -0.04)], 17, "#8a8678", 0.02))],
            "head": [part("Teeth", (0.11, 0.08), line([(-0.05, 0), (0.04, 0)], 23, "#8a8678", 0.03))],
            "frontHand": [part("Club", (0, 0), line([(0, 0.05), (0, -0.28)], 27, bone, 0.05),
                               children=[part("Knob", (0, -0.3), circle(0.045, 27, bone))])]}
    P = SPINE
    clips = human_clips([]) + [clip("attack", 0.6, False, [rot(P + "/ArmF", [(0, 0), (0.3, -160), (0.5, 90), (0.6, 90)]),
                                                          rot(P, [(0, 0), (0.3, 8), (0.5, -12), (0.6, -12)])]),
                               clip("dead", 0.5, False, [rot(P, [(0, 0), (0.5, 85)]), curve(P, "localPosition.y", [(0, 0.38), (0.5, 0.12)]),
                                                         rot(P + "/Head", [(0, 0), (0.5, 40)])])]
    skel_anim = animator([("Run", "Trigger"), ("Attack", "Trigger"), ("Dead", "Trigger")], ["idle", "run", "attack", "dead"], clips,
                         [on_trigger("Dead", "dead"), on_trigger("Run", "run"), on_trigger("Attack", "attack")])
    smodel = model([skel_anim, dict(CHARRED)], human(look),
                   [obj("AttackCollision", (0.0, 0.0), rot=(0, -90, 0), active=False,
                        comps=[{"type": "BoxCollider2D", "size": [0.45, 0.7], "offset": [0.5, 0.5], "friction": 0}],
                        children=[part("Swing", (0.5, 0.5), *slash_art(0, 0.3, "#e0e0ff77")[0]["components"])])])
    t = {"name": "Skeleton", "tag": "Enemy",
         "components": body(30, capsule(0.42, 0.98), [{"type": "SkeletonPresenter", "_delay": 0, "_invincible": False,
                                                        "_animator": ref("Model"), "_attackCollision": ref("Model/AttackCollision"),
                                                        "_bloodEffect": ref("Effects"), "_charredPresenter": ref("Model")}]),
         "children": [smodel, feet_sensor(), effects_anchor(0.55)]}
    made.append(write("Skeleton", t))

    # Thug: red cap, hoodie, fists; harms by walking into the character.
    cap = [part("Cap", (0.0, 0.27), poly([(-0.17, -0.02), (-0.15, 0.08), (0.0, 0.13), (0.14, 0.08), (0.16, 0.0), (0.28, -0.01), (0.28, -0.04), (-0.17, -0.04)], 24, "#c83030"))]
    made.append(write("AttackEnemy", person("AttackEnemy", "AttackEnemyPresenter",
                                            {"shirt": "#707a88", "pants": "#34405a", "hair": "#3a2618", "head": cap,
                                             "torso": [part("Pocket", (0.03, -0.06), box((0.16, 0.07), 17, "#606a78", 0.02))]},
                                            [], ["Run", "Idle"], ragdoll_fields())))

    # Underground dweller: grey-violet skin, big dark eyes, miner's helmet with a lamp.
    lamp = [part("Helmet", (0.0, 0.27), poly([(-0.19, -0.02), (-0.16, 0.1), (0.0, 0.15), (0.15, 0.1), (0.19, -0.02)], 24, "#e0b030"),
                 children=[part("Lamp", (0.15, 0.04), circle(0.045, 24, "#fff6b0"))])]
    made.append(write("Chiteijin", person("Chiteijin", "ChiteijinPresenter",
                                          {"shirt": "#6a5a4a", "pants": "#4a3a2a", "skin": "#a89ac0", "hair": "#5a4a6a",
                                           "eyeWhite": "#1a1a22", "pupil": "#f0f0ff", "head": lamp, "angry": False},
                                          [], ["Run", "Idle"], ragdoll_fields())))
    return made


# --------------------------------------------------------------------------- four legs

def beast(look):
    """A four-legged animal facing +x: look gives the body, the legs and the head's extras."""
    L, H, leg = look["length"], look["height"], look["leg"]
    fur, belly = look["fur"], look.get("belly", look["fur"])
    y = leg + H / 2 - 0.03
    legs = []
    for name, x, order, color in [("LegBB", -L / 2 + 0.1, 12, darker(fur, 0.75)), ("LegFB", L / 2 - 0.12, 12, darker(fur, 0.75)),
                                  ("LegBF", -L / 2 + 0.16, 17, fur), ("LegFF", L / 2 - 0.06, 17, fur)]:
        legs.append(part(name, (x, leg), children=[
            part(name + "_Limb", (0, -leg / 2), box((look.get("legWidth", 0.09), leg), order, color, 0.04)),
            part(name + "_Paw", (0.02, -leg + 0.025), box((0.12, 0.05), order, look.get("paw", darker(fur, 0.6)), 0.02))]))
    head = look["head"]
    kids = legs + [
        part("Body", (0, y), box((L, H), 15, fur, min(H / 2, 0.16)),
             children=[part("Belly", (0.02, -H * 0.2), box((L * 0.6, H * 0.4), 16, belly, H * 0.18, outline=None))] + look.get("body", [])),
        part("Tail", (-L / 2, y + H * 0.2), *look.get("tail", [line([(0, 0), (-0.12, 0.1), (-0.2, 0.05)], 14, fur, 0.05)])),
    ] + [part("Head", (L / 2 + head.get("dx", 0.02), y + head.get("dy", H * 0.4)), children=head["parts"])] + look.get("extra", [])
    return [part("Pivot", (0, 0), children=kids)]


def beast_head(fur, r=0.14, snout=None, ears=None, eye=(0.06, 0.04), pupil="#1a1a1a", extra=None, eye_white="#ffffff", order=20):
    parts = [part("Skull", (0, 0), circle(r, order, fur))]
    if snout:
        parts.append(part("Snout", snout[0], box(snout[1], order + 1, snout[2], min(snout[1]) / 2.2),
                          children=[part("Nose", (snout[1][0] / 2 - 0.02, 0.02), circle(0.025, order + 2, "#1a1a1a", outline=None))]))
    for e in ears or []:
        parts.append(part("Ear", e[0], poly(e[1], order - 1, e[2])))
    parts.append(part("eye", eye, circle(0.03, order + 2, eye_white, width=0.01),
                      children=[part("Pupil", (0.01, 0), circle(0.016, order + 3, pupil, outline=None))]))
    return parts + (extra or [])


def beast_clips(has_attack=False, stride=30):
    Q = "Art/Pivot"
    legs = {"LegFF": 1, "LegBB": 1, "LegFB": -1, "LegBF": -1}
    run = [rot(Q + "/" + n, [(0, s * stride), (0.2, -s * stride), (0.4, s * stride)]) for n, s in legs.items()]
    run.append(curve(Q, "localPosition.y", [(0, 0), (0.1, 0.04), (0.2, 0), (0.3, 0.04), (0.4, 0)]))
    run.append(rot(Q + "/Tail", [(0, 10), (0.2, -10), (0.4, 10)]))
    clips = [clip("idle", 2.0, True, [rot(Q + "/Head", [(0, 0), (1, 4), (2, 0)]), rot(Q + "/Tail", [(0, -5), (1, 8), (2, -5)]),
                                      curve(Q + "/Body", "localScale.y", [(0, 1), (1, 1.03), (2, 1)])]),
             clip("run", 0.4, True, run)]
    if has_attack:
        clips.append(clip("attack", 1.0, False, [rot(Q + "/Head", [(0, 0), (0.7, 20), (0.9, -25), (1.0, -25)]),
                                                 rot(Q, [(0, 0), (0.7, 6), (0.9, -6), (1.0, -6)]),
                                                 curve(Q, "localPosition.x", [(0, 0), (0.7, -0.05), (0.9, 0.12), (1.0, 0.12)])]))
    return clips


def beast_death_clip(total_height):
    # Legs up: flipped over its back, resting on the ground.
    Q = "Art/Pivot"
    return clip("death", 0.5, False, [rot(Q, [(0, 0), (0.5, 180)]), curve(Q, "localPosition.y", [(0, 0), (0.25, 0.2), (0.5, total_height)])])


def quadruped(name, presenter, look, params, transitions, states, clips, fields, mass=45, collider=None, children=None,
              driver=False, extra_comps=None):
    comps = [animator(params, states, clips, transitions)]
    if driver:
        comps.append({"type": "HumanoidEnemyAnimationPresenter", "_animator": ref("Model")})
    comps.append(dict(CHARRED))
    top = look["leg"] + look["height"]
    p = {"type": presenter, "_delay": 0, "_invincible": False}
    p.update(fields)
    col = collider or {"type": "CapsuleCollider2D", "size": [look["length"] + 0.1, top], "offset": [0.05, top / 2 + 0.02],
                       "direction": "Horizontal" if look["length"] + 0.1 > top else "Vertical", "friction": 0}
    return {"name": name, "tag": "Enemy", "components": body(mass, col, [p] + (extra_comps or [])),
            "children": [model(comps, beast(look)), feet_sensor(0.14), effects_anchor(top * 0.6)] + (children or [])}


def driver_beast(name, presenter, look, extra_fields=None, attack=False, children=None, mass=45):
    params = [("Run", "Trigger"), ("Idle", "Trigger"), ("Death", "Trigger")] + ([("Attack", "Trigger")] if attack else [])
    states = ["idle", "run", "death"] + (["attack"] if attack else [])
    clips = beast_clips(attack) + [beast_death_clip(look["leg"] + look["height"])]
    tr = [on_trigger("Death", "death"), on_trigger("Run", "run"), on_trigger("Idle", "idle")] + ([on_trigger("Attack", "attack")] if attack else [])
    fields = {"_animator": ref("Model"), "_charredPresenter": ref("Model"), "_bloodEffectPresenter": ref("Effects")}
    fields.update(extra_fields or {})
    return quadruped(name, presenter, look, params, tr, states, clips, fields, driver=True, children=children, mass=mass)


def make_beasts():
    made = []
    wolf_head = beast_head("#7a808a", 0.13, snout=((0.12, -0.03), (0.16, 0.08), "#8a909a"),
                           ears=[((-0.04, 0.1), [(-0.05, 0), (0.0, 0.13), (0.05, 0)], "#6a707a")], pupil="#c0a020",
                           extra=[part("Fang", (0.14, -0.07), poly([(0, 0), (0.02, -0.04), (0.03, 0)], 22, "#ffffff"))])
    wolf = {"length": 0.62, "height": 0.28, "leg": 0.26, "fur": "#7a808a", "belly": "#b8bcc4", "head": {"parts": wolf_head, "dy": 0.12},
            "tail": [poly([(0, 0.03), (-0.25, 0.1), (-0.3, 0.04), (0, -0.04)], 14, "#6a707a")]}
    made.append(write("Wolf", driver_beast("Wolf", "WolfPresenter", wolf)))

    def cerb_head(dx, dy, order):
        return part("Head" + str(order), (dx, dy), children=beast_head("#3a3038", 0.12, snout=((0.11, -0.03), (0.14, 0.08), "#4a4048"),
                                                                       ears=[((-0.03, 0.09), [(-0.04, 0), (0.0, 0.12), (0.04, 0)], "#2a2028")],
                                                                       pupil="#ff3020", eye_white="#ffd040", order=order))
    cerb = {"length": 0.7, "height": 0.32, "leg": 0.27, "fur": "#3a3038", "belly": "#5a4a50", "head": {"parts": [
        cerb_head(-0.06, 0.14, 18), cerb_head(0.0, -0.02, 24), cerb_head(0.1, 0.08, 21),
        part("Collar", (-0.08, -0.06), box((0.1, 0.2), 17, "#b02828", 0.03))], "dy": 0.14},
        "tail": [line([(0, 0), (-0.15, 0.12), (-0.25, 0.1)], 14, "#3a3038", 0.04), poly([(-0.25, 0.15), (-0.33, 0.1), (-0.25, 0.05)], 14, "#b02828")]}
    made.append(write("Cerberus", driver_beast("Cerberus", "CerberusPresenter", cerb, mass=55)))

    lion_head = [part("Mane", (-0.02, 0.0), circle(0.2, 19, "#a0561e"))] + beast_head(
        "#e0a040", 0.13, snout=((0.11, -0.04), (0.14, 0.09), "#f0c070"),
        ears=[((-0.06, 0.11), [(-0.04, 0), (0.0, 0.07), (0.04, 0)], "#c08030")], pupil="#6a3a10")
    lion = {"length": 0.7, "height": 0.32, "leg": 0.27, "fur": "#e0a040", "belly": "#f0c880", "head": {"parts": lion_head, "dy": 0.15},
            "tail": [line([(0, 0), (-0.15, -0.05), (-0.28, 0.08)], 14, "#c08030", 0.035), circle(0.05, 14, "#a0561e")]}
    made.append(write("Lion", driver_beast("Lion", "LionPresenter", lion, {"_attackBase": ref("Attack")}, attack=True, mass=50,
                                           children=[attack_object("Attack", (0.7, 0.5), 0.4, slash_art(0.45, 0.35, "#ffd08077"))])))

    # Horse and deer: their animators run on a bool and a float.
    horse_head = beast_head("#8a5a34", 0.11, snout=((0.1, -0.06), (0.16, 0.11), "#7a4a28"),
                            ears=[((-0.02, 0.09), [(-0.03, 0), (0.0, 0.09), (0.03, 0)], "#6a3a20")],
                            extra=[part("Mane", (-0.1, -0.05), poly([(0.05, 0.12), (-0.06, 0.06), (-0.14, -0.2), (-0.02, -0.12)], 19, "#3a2010"))])
    horse = {"length": 0.8, "height": 0.34, "leg": 0.42, "fur": "#8a5a34", "belly": "#9a6a44", "paw": "#2a1a10",
             "head": {"parts": horse_head, "dy": 0.3, "dx": 0.0},
             "extra": [part("Neck", (0.36, 0.78), poly([(-0.08, -0.12), (0.06, 0.12), (0.14, 0.06), (0.06, -0.16)], 19, "#8a5a34"))],
             "tail": [poly([(0, 0.05), (-0.14, -0.05), (-0.16, -0.3), (-0.05, -0.1), (0, -0.02)], 14, "#3a2010")]}
    hclips = beast_clips(stride=35) + [beast_death_clip(0.76)]
    made.append(write("Horse", quadruped("Horse", "HorsePresenter", horse, [("isRunning", "Bool"), ("isDead", "Bool")],
                                         [on_bool("isDead", True, "death"), on_bool("isRunning", True, "run", "idle"),
                                          on_bool("isRunning", False, "idle", "run")], ["idle", "run", "death"], hclips,
                                         {"_animator": ref("Model"), "_bloodEffect": ref("Effects"), "_charredPresenter": ref("Model")}, mass=60)))

    antlers = [part("Antlers", (-0.02, 0.1), line([(0, 0), (-0.02, 0.16), (-0.08, 0.24)], 19, "#8a6a40", 0.025),
                    line([(-0.02, 0.12), (0.06, 0.2)], 19, "#8a6a40", 0.02), line([(-0.04, 0.19), (-0.12, 0.2)], 19, "#8a6a40", 0.02))]
    deer_head = beast_head("#c08a50", 0.1, snout=((0.09, -0.04), (0.12, 0.08), "#d09a60"),
                           ears=[((-0.06, 0.06), [(-0.02, 0), (-0.1, 0.08), (0.02, 0.03)], "#a07040")], extra=antlers)
    deer = {"length": 0.66, "height": 0.28, "leg": 0.4, "fur": "#c08a50", "belly": "#f0e0c8", "paw": "#3a2a1a", "legWidth": 0.07,
            "head": {"parts": deer_head, "dy": 0.26, "dx": 0.0},
            "body": [part("Spot" + str(i), (x, 0.06), circle(0.025, 16, "#f4ead8", outline=None)) for i, x in enumerate((-0.15, -0.04, 0.08))],
            "extra": [part("Neck", (0.3, 0.7), poly([(-0.06, -0.1), (0.04, 0.12), (0.1, 0.06), (0.04, -0.14)], 19, "#c08a50"))],
            "tail": [poly([(0, 0.04), (-0.07, 0.08), (-0.05, -0.02)], 14, "#f4ead8")]}
    dclips = beast_clips(stride=35) + [beast_death_clip(0.68)]
    made.append(write("Deer", quadruped("Deer", "DeerPresenter", deer, [("Speed_f", "Float"), ("isDead", "Bool")],
                                        [on_bool("isDead", True, "death"), on_float("Speed_f", True, 0.5, "run", "idle"),
                                         on_float("Speed_f", False, 0.5, "idle", "run")], ["idle", "run", "death"], dclips,
                                        {"_animator": ref("Model"), "_bloodEffect": ref("Effects"), "_charredPresenter": ref("Model")}, mass=40)))

    # Fossil: a small dinosaur skeleton that collapses into a heap of bones.
    bone = "#ece6d2"
    fossil = {"length": 0.62, "height": 0.22, "leg": 0.3, "fur": bone, "belly": "#d8d0b8", "paw": "#c8c0a8", "legWidth": 0.06,
              "body": [part("Ribs", (0.0, 0.0), line([(-0.2, 0.08), (-0.2, -0.08)], 16, "#9a9280", 0.025),
                            line([(-0.07, 0.09), (-0.07, -0.09)], 16, "#9a9280", 0.025), line([(0.06, 0.09), (0.06, -0.09)], 16, "#9a9280", 0.025),
                            line([(0.19, 0.08), (0.19, -0.08)], 16, "#9a9280", 0.025))],
              "head": {"parts": [part("Skull", (0, 0), poly([(-0.1, 0.07), (0.08, 0.1), (0.2, 0.02), (0.18, -0.06), (-0.08, -0.08)], 20, bone)),
                                 part("Jaw", (0.05, -0.08), poly([(-0.12, 0.02), (0.16, 0.02), (0.12, -0.04), (-0.1, -0.03)], 20, bone)),
                                 part("Teeth", (0.07, -0.055), line([(-0.08, 0), (0.12, 0)], 21, "#9a9280", 0.02)),
                                 part("eye", (0.0, 0.02), circle(0.035, 21, "#2a2620", width=0.01))], "dy": 0.22},
              "tail": [poly([(0, 0.06), (-0.35, 0.1), (-0.35, 0.06), (0, -0.04)], 14, bone)]}
    Q = "Art/Pivot"
    fclips = beast_clips(stride=30) + [clip("dead", 0.5, False, [curve(Q, "localScale.y", [(0, 1), (0.5, 0.3)]),
                                                                rot(Q + "/Head", [(0, 0), (0.5, -50)]),
                                                                curve(Q + "/Head", "localPosition.y", [(0, 0.6), (0.5, 0.2)])])]
    t = quadruped("Fossil", "FossilPresenter", fossil, [("Run", "Trigger"), ("Idle", "Trigger"), ("Dead", "Trigger")],
                  [on_trigger("Dead", "dead"), on_trigger("Run", "run"), on_trigger("Idle", "idle")], ["idle", "run", "dead"], fclips,
                  {"_animator": ref("Model"), "_deadCollider": ref("")}, mass=35,
                  collider={"type": "CircleCollider2D", "radius": 0.3, "offset": [0.05, 0.32], "friction": 0},
                  extra_comps=[{"type": "BoxCollider2D", "size": [0.8, 0.16], "offset": [0, 0.08], "friction": 0.5}])
    made.append(write("Fossil", t))
    return made


# --------------------------------------------------------------------------- animals and things of their own

def simple_enemy(name, presenter, fields, mass, collider, art, anim=None, children=None, feet=0.12, effects=0.3, extra_model=None,
                 extra_comps=None, tag="Enemy"):
    comps = ([anim] if anim else []) + [dict(CHARRED)] + (extra_model or [])
    p = {"type": presenter, "_delay": 0, "_invincible": False}
    p.update(fields)
    return {"name": name, "tag": tag, "components": body(mass, collider, [p] + (extra_comps or [])),
            "children": [model(comps, art), feet_sensor(feet), effects_anchor(effects)] + (children or [])}


# The devil's dive, from where it hovers: first down, then across onto its prey.
DIVE = (2.0, 3.0)
DIVE_END = (-DIVE[0], -DIVE[1])


def make_others():
    made = []
    Q = "Art/Pivot"
    animal_fields = {"_animator": ref("Model"), "_bloodEffect": ref("Effects"), "_charredPresenter": ref("Model")}

    # Kangaroo: hops on big feet, leans on its tail.
    fur = "#c07a48"
    roo = [part("Pivot", (0, 0), children=[
        part("Tail", (-0.18, 0.2), poly([(0.05, 0.1), (-0.3, -0.14), (-0.32, -0.19), (0.08, -0.02)], 13, fur)),
        part("LegB", (-0.06, 0.28), box((0.14, 0.3), 12, darker(fur, 0.8), 0.06),
             children=[part("Foot", (0.08, -0.15), box((0.26, 0.06), 12, darker(fur, 0.6), 0.03))]),
        part("Body", (0, 0.45), box((0.32, 0.46), 15, fur, 0.15), children=[
            part("Belly", (0.06, -0.04), box((0.16, 0.3), 16, "#f0c8a0", 0.07, outline=None)),
            part("Pouch", (0.07, -0.1), line([(-0.06, 0), (0.0, -0.04), (0.07, 0)], 16, "#a06030", 0.015))]),
        part("LegF", (0.02, 0.26), box((0.14, 0.28), 17, fur, 0.06),
             children=[part("Foot", (0.1, -0.14), box((0.28, 0.06), 17, darker(fur, 0.6), 0.03))]),
        part("Arm", (0.15, 0.55), line([(0, 0), (0.08, -0.08), (0.12, -0.06)], 18, fur, 0.04)),
        part("Head", (0.1, 0.78), children=beast_head(fur, 0.11, snout=((0.1, -0.02), (0.14, 0.08), "#d08a58"),
                                                       ears=[((-0.04, 0.1), [(-0.03, 0), (-0.02, 0.16), (0.04, 0.0)], darker(fur, 0.8))]))])]
    hop = clip("run", 0.5, True, [curve(Q, "localPosition.y", [(0, 0), (0.25, 0.18), (0.5, 0)]),
                                  rot(Q + "/LegF", [(0, 0), (0.15, -25), (0.35, 10), (0.5, 0)]), rot(Q + "/LegB", [(0, 0), (0.15, -25), (0.35, 10), (0.5, 0)]),
                                  rot(Q + "/Tail", [(0, 0), (0.25, 10), (0.5, 0)])])
    rclips = [clip("idle", 2.0, True, [rot(Q + "/Head", [(0, 0), (1, 6), (2, 0)]), rot(Q + "/Arm", [(0, 0), (1, 10), (2, 0)])]), hop,
              beast_death_clip(0.92)]
    ranim = animator([("Run", "Trigger"), ("Idle", "Trigger"), ("Death", "Trigger")], ["idle", "run", "death"], rclips,
                     [on_trigger("Death", "death"), on_trigger("Run", "run"), on_trigger("Idle", "idle")])
    made.append(write("Kangaroo", simple_enemy("Kangaroo", "KangarooPresenter", animal_fields, 35, capsule(0.4, 0.9), roo, ranim, effects=0.5)))

    # Koala: round, grey, big ears; waddles.
    fur = "#8a8a92"
    koala = [part("Pivot", (0, 0), children=[
        part("LegB", (-0.08, 0.12), box((0.12, 0.16), 12, darker(fur, 0.8), 0.05)),
        part("Body", (0, 0.3), circle(0.22, 15, fur), children=[part("Belly", (0.05, -0.04), circle(0.13, 16, "#d8d8dc", outline=None))]),
        part("LegF", (0.08, 0.12), box((0.12, 0.16), 17, fur, 0.05)),
        part("Arm", (0.12, 0.36), box((0.1, 0.2), 18, fur, 0.05)),
        part("Head", (0.06, 0.62), children=[
            part("EarB", (-0.14, 0.08), circle(0.08, 18, fur), children=[part("In", (0, 0), circle(0.045, 18, "#f0d8e0", outline=None))]),
            part("Skull", (0, 0), circle(0.16, 20, fur)),
            part("EarF", (0.06, 0.13), circle(0.075, 21, fur), children=[part("In", (0, 0), circle(0.04, 21, "#f0d8e0", outline=None))]),
            part("Nose", (0.13, -0.02), box((0.07, 0.09), 22, "#2a2a30", 0.03)),
            part("eye", (0.06, 0.03), circle(0.025, 22, "#1a1a1a", outline=None))])])]
    waddle = clip("run", 0.5, True, [rot(Q, [(0, -6), (0.25, 6), (0.5, -6)]), rot(Q + "/LegF", [(0, 20), (0.25, -20), (0.5, 20)]),
                                     rot(Q + "/LegB", [(0, -20), (0.25, 20), (0.5, -20)])])
    kclips = [clip("idle", 2.0, True, [rot(Q + "/Head", [(0, -3), (1, 3), (2, -3)]), curve(Q + "/Body", "localScale.y", [(0, 1), (1, 1.03), (2, 1)])]),
              waddle, beast_death_clip(0.78)]
    kanim = animator([("Run", "Trigger"), ("Idle", "Trigger"), ("Death", "Trigger")], ["idle", "run", "death"], kclips,
                     [on_trigger("Death", "death"), on_trigger("Run", "run"), on_trigger("Idle", "idle")])
    made.append(write("Koala", simple_enemy("Koala", "KoalaPresenter", animal_fields, 30, capsule(0.44, 0.76), koala, kanim, effects=0.35)))

    # Crab: red shell, eyes on stalks, snapping claws; its animation only stops when it dies.
    red = "#d84a30"
    crab_legs = [part("Leg" + str(i), (x, 0.14), line([(0, 0), (x * 0.6, -0.08), (x * 0.9, -0.14)], 13, darker(red, 0.8), 0.03))
                 for i, x in enumerate((-0.2, -0.12, 0.12, 0.2))]
    crab = [part("Pivot", (0, 0), children=crab_legs + [
        part("Shell", (0, 0.2), box((0.46, 0.2), 15, red, 0.1), children=[part("Shine", (-0.08, 0.04), circle(0.03, 16, "#ff9a80", outline=None))]),
        part("ClawB", (-0.26, 0.3), circle(0.07, 14, red), children=[part("Pincer", (0, 0.05), poly([(-0.03, 0), (0.0, 0.07), (0.03, 0)], 14, red))]),
        part("ClawF", (0.26, 0.3), circle(0.08, 18, red), children=[part("Pincer", (0, 0.06), poly([(-0.035, 0), (0.0, 0.08), (0.035, 0)], 18, red))]),
        part("StalkB", (-0.05, 0.32), line([(0, 0), (0, 0.08)], 16, red, 0.02), children=[part("eye", (0, 0.09), circle(0.035, 17, "#ffffff", width=0.01))]),
        part("StalkF", (0.07, 0.32), line([(0, 0), (0, 0.09)], 16, red, 0.02), children=[
            part("eye", (0, 0.1), circle(0.035, 17, "#ffffff", width=0.01), children=[part("Pupil", (0, 0), circle(0.017, 18, "#1a1a1a", outline=None))])])])]
    snap = [clip("idle", 0.6, True, [rot(Q + "/ClawF", [(0, 0), (0.3, 25), (0.6, 0)]), rot(Q + "/ClawB", [(0, 0), (0.3, -25), (0.6, 0)]),
                                     curve(Q, "localPosition.y", [(0, 0), (0.15, 0.02), (0.3, 0), (0.45, 0.02), (0.6, 0)])])]
    canim = animator([], ["idle"], snap, [])
    crab_fields = {"_bloodEffect": ref("Effects"), "_charredPresenter": ref("Model"), "_animator": ref("Model")}
    made.append(write("Crab", simple_enemy("Crab", "CrabPresenter", crab_fields, 30,
                                           {"type": "CapsuleCollider2D", "size": [0.6, 0.36], "offset": [0, 0.2], "direction": "Horizontal", "friction": 0},
                                           crab, canim, effects=0.2)))

    # Mole: dark velvet, pink nose and digging hands, squinting.
    fur = "#4a3a34"
    mole = [part("Pivot", (0, 0), children=[
        part("Body", (0, 0.2), box((0.5, 0.34), 15, fur, 0.16), children=[part("Belly", (0.05, -0.06), box((0.3, 0.14), 16, "#6a5a50", 0.06, outline=None))]),
        part("HandB", (0.14, 0.08), box((0.14, 0.06), 13, "#f0a8b0", 0.03)),
        part("HandF", (0.2, 0.1), box((0.16, 0.07), 18, "#f0a8b0", 0.03), children=[
            part("Claws", (0.08, 0), line([(0, 0.03), (0.04, 0.03)], 18, "#fff4e0", 0.015), line([(0, -0.02), (0.04, -0.02)], 18, "#fff4e0", 0.015))]),
        part("Nose", (0.27, 0.25), circle(0.05, 19, "#f07a90")),
        part("eye", (0.16, 0.3), line([(-0.03, 0.0), (0.03, 0.0)], 19, "#1a1a1a", 0.015)),
        part("Whisker", (0.26, 0.22), line([(0, 0), (0.08, -0.02)], 19, "#d8c8c0", 0.008), line([(0, 0.02), (0.08, 0.03)], 19, "#d8c8c0", 0.008))])]
    dig = [clip("idle", 0.5, True, [rot(Q + "/HandF", [(0, 20), (0.25, -30), (0.5, 20)]), rot(Q + "/HandB", [(0, -30), (0.25, 20), (0.5, -30)]),
                                    curve(Q + "/Nose", "localScale.x", [(0, 1), (0.25, 1.15), (0.5, 1)])])]
    manim = animator([], ["idle"], dig, [])
    made.append(write("Mole", simple_enemy("Mole", "MolePresenter", crab_fields, 30,
                                           {"type": "CapsuleCollider2D", "size": [0.58, 0.38], "offset": [0, 0.2], "direction": "Horizontal", "friction": 0},
                                           mole, manim, effects=0.2)))

    # Crocodile: long and low, a toothy snout, scutes along the back.
    green = "#4a8a3a"
    croc_legs = [part(n, (x, 0.14), box((0.09, 0.14), o, c, 0.03)) for n, x, o, c in
                 [("LegBB", -0.22, 12, darker(green, 0.75)), ("LegFB", 0.2, 12, darker(green, 0.75)), ("LegBF", -0.16, 17, green), ("LegFF", 0.26, 17, green)]]
    croc = [part("Pivot", (0, 0), children=croc_legs + [
        part("Tail", (-0.3, 0.2), poly([(0.05, 0.08), (-0.42, 0.02), (0.05, -0.07)], 14, green)),
        part("Body", (0, 0.2), box((0.66, 0.18), 15, green, 0.08), children=[
            part("Belly", (0.02, -0.06), box((0.5, 0.06), 16, "#c8d890", 0.03, outline=None)),
            part("Scutes", (0, 0.09), poly([(-0.28, 0), (-0.24, 0.05), (-0.2, 0), (-0.12, 0), (-0.08, 0.05), (-0.04, 0), (0.04, 0), (0.08, 0.05), (0.12, 0), (0.2, 0), (0.24, 0.05), (0.28, 0)], 14, darker(green, 0.7)))]),
        part("Head", (0.42, 0.22), children=[
            part("Jaw", (0.06, -0.04), box((0.34, 0.06), 19, green, 0.03)),
            part("Snout", (0.06, 0.02), box((0.36, 0.08), 20, green, 0.04)),
            part("Teeth", (0.08, -0.015), poly([(-0.12, 0), (-0.1, -0.03), (-0.08, 0), (-0.02, 0), (0.0, -0.03), (0.02, 0), (0.08, 0), (0.1, -0.03), (0.12, 0)], 21, "#ffffff")),
            part("Brow", (-0.08, 0.07), circle(0.05, 20, green)),
            part("eye", (-0.07, 0.08), circle(0.028, 21, "#f0e040", width=0.01), children=[part("Pupil", (0.005, 0), box((0.01, 0.04), 22, "#1a1a1a", outline=None))])])])]
    walk = clip("walk", 0.6, True, [rot(Q + "/LegFF", [(0, 25), (0.3, -25), (0.6, 25)]), rot(Q + "/LegBB", [(0, 25), (0.3, -25), (0.6, 25)]),
                                    rot(Q + "/LegFB", [(0, -25), (0.3, 25), (0.6, -25)]), rot(Q + "/LegBF", [(0, -25), (0.3, 25), (0.6, -25)]),
                                    rot(Q + "/Tail", [(0, 8), (0.3, -8), (0.6, 8)])])
    cclips = [clip("idle", 2.0, True, [rot(Q + "/Head", [(0, 0), (1, 3), (2, 0)]), rot(Q + "/Tail", [(0, -4), (1, 4), (2, -4)])]), walk]
    cranim = animator([("isWalking", "Bool")], ["idle", "walk"], cclips,
                      [on_bool("isWalking", True, "walk", "idle"), on_bool("isWalking", False, "idle", "walk")])
    made.append(write("Crocodile", simple_enemy("Crocodile", "CrocodilePresenter", animal_fields, 50,
                                                {"type": "CapsuleCollider2D", "size": [1.1, 0.32], "offset": [0.1, 0.18], "direction": "Horizontal", "friction": 0},
                                                croc, cranim, effects=0.2)))

    # Scorpion: segmented tail curled over its back with the sting forward.
    dark = "#6a3a2a"
    segs = [(-0.22, 0.22), (-0.28, 0.33), (-0.26, 0.45), (-0.18, 0.54), (-0.07, 0.56)]
    tail = [part("Seg" + str(i), p, circle(0.06 - i * 0.004, 16 + i, dark)) for i, p in enumerate(segs)]
    tail.append(part("Sting", (0.0, 0.53), poly([(-0.03, 0.03), (0.07, -0.03), (-0.02, -0.03)], 21, "#2a1a14")))
    sleg = [part("Leg" + str(i), (x, 0.1), line([(0, 0), (x * 0.4, -0.05), (x * 0.6, -0.1)], 13, darker(dark, 0.8), 0.025))
            for i, x in enumerate((-0.16, -0.08, 0.0, 0.08))]
    scorp = [part("Pivot", (0, 0), children=sleg + [
        part("Body", (0, 0.13), box((0.44, 0.14), 15, dark, 0.07)),
        part("Tail", (0, 0), children=tail),
        part("Claw", (0.26, 0.16), circle(0.06, 18, dark), children=[part("Pincer", (0.05, 0.0), poly([(0, 0.03), (0.07, 0.04), (0.0, -0.03)], 18, dark))]),
        part("eye", (0.18, 0.19), circle(0.02, 19, "#ff4030", outline=None))])]
    sclips = [clip("walk", 0.4, True, [rot(Q + "/Tail", [(0, -4), (0.2, 4), (0.4, -4)]), rot(Q + "/Claw", [(0, 10), (0.2, -10), (0.4, 10)]),
                                       curve(Q, "localPosition.y", [(0, 0), (0.1, 0.015), (0.2, 0), (0.3, 0.015), (0.4, 0)])])]
    sanim = animator([], ["walk"], sclips, [], default="walk")
    made.append(write("Scorpion", simple_enemy("Scorpion", "ScorpionPresenter", animal_fields, 30,
                                               {"type": "CapsuleCollider2D", "size": [0.62, 0.34], "offset": [0, 0.18], "direction": "Horizontal", "friction": 0},
                                               scorp, sanim, effects=0.2)))

    # Car: a red hatchback; a spike sets off an explosion where it struck.
    car = [part("Pivot", (0, 0), children=[
        part("Body", (0, 0.3), box((1.0, 0.26), 15, "#d83030", 0.08)),
        part("Cabin", (-0.06, 0.52), poly([(-0.34, -0.1), (-0.26, 0.12), (0.14, 0.12), (0.3, -0.1)], 14, "#c02828")),
        part("Window", (-0.06, 0.52), poly([(-0.28, -0.07), (-0.22, 0.08), (0.12, 0.08), (0.24, -0.07)], 16, "#a8d8f0", outline="#506070", width=0.012)),
        part("Pillar", (-0.04, 0.52), box((0.04, 0.17), 17, "#c02828", outline=None)),
        part("Light", (0.48, 0.33), box((0.05, 0.07), 17, "#fff0a0", 0.02)),
        part("Bumper", (0.0, 0.18), box((1.04, 0.05), 17, "#6a6a72", 0.02)),
        part("WheelB", (-0.3, 0.13), circle(0.13, 18, "#26262c"), children=[part("Hub", (0, 0), circle(0.05, 19, "#b8b8c0"))]),
        part("WheelF", (0.3, 0.13), circle(0.13, 18, "#26262c"), children=[part("Hub", (0, 0), circle(0.05, 19, "#b8b8c0"))])])]
    made.append(write("Car", simple_enemy("Car", "CarPresenter", {"_charredPresenter": ref("Model"), "_explosionEffect": asset("Prefabs/Effects/BombExplosion")},
                                          60, {"type": "BoxCollider2D", "size": [1.04, 0.6], "offset": [0, 0.33], "friction": 0},
                                          car, None, feet=0.14, effects=0.4)))

    # Coffin: dark wood with a cross; it spins about its upright axis while it walks.
    coffin_art = [part("Pivot", (0, 0), children=[
        part("Skin", (0, 0.5), poly([(-0.14, -0.48), (0.14, -0.48), (0.22, 0.2), (0.12, 0.48), (-0.12, 0.48), (-0.22, 0.2)], 15, "#6a4028", width=0.025),
             children=[part("Lid", (0, 0), poly([(-0.11, -0.42), (0.11, -0.42), (0.17, 0.19), (0.09, 0.42), (-0.09, 0.42), (-0.17, 0.19)], 16, "#7e5034", outline=None)),
                       part("CrossV", (0, 0.08), box((0.05, 0.36), 17, "#d8c090", outline=None)),
                       part("CrossH", (0, 0.16), box((0.2, 0.05), 17, "#d8c090", outline=None))])])]
    t = simple_enemy("Coffin", "CoffinPresenter", {"_skin": ref("Model/Art/Pivot/Skin")}, 40,
                     {"type": "BoxCollider2D", "size": [0.42, 0.96], "offset": [0, 0.5], "friction": 0}, coffin_art, None, effects=0.5)
    made.append(write("Coffin", t))

    # Devil: a red imp with bat wings and a pitchfork; flies its route.
    red = "#c8302a"
    devil_art = [part("Pivot", (0, 0), children=[
        part("WingB", (-0.1, 0.12), poly([(0, 0), (-0.3, 0.22), (-0.24, 0.06), (-0.34, 0.02), (-0.2, -0.06)], 12, "#5a1a24")),
        part("Tail", (-0.12, -0.12), line([(0, 0), (-0.12, -0.08), (-0.2, 0.0)], 13, red, 0.025), children=[
            part("Tip", (-0.2, 0.0), poly([(0, 0.04), (-0.06, -0.02), (0.04, -0.03)], 13, red))]),
        part("Body", (0, 0), circle(0.2, 15, red), children=[part("Belly", (0.05, -0.04), circle(0.11, 16, "#e86050", outline=None))]),
        part("Horns", (0, 0.14), poly([(-0.12, 0.02), (-0.16, 0.16), (-0.06, 0.06)], 14, "#f0e8d0"), poly([(0.06, 0.06), (0.12, 0.18), (0.12, 0.04)], 17, "#f0e8d0")),
        part("eye", (0.1, 0.06), circle(0.04, 18, "#ffe040", width=0.01), children=[part("Pupil", (0.012, 0), box((0.012, 0.045), 19, "#1a1a1a", outline=None))]),
        part("Grin", (0.11, -0.06), poly([(-0.06, 0.02), (0.07, 0.03), (0.0, -0.04)], 18, "#ffffff", outline="#5a1a24", width=0.01)),
        part("WingF", (-0.06, 0.1), poly([(0, 0), (-0.26, 0.3), (-0.2, 0.1), (-0.3, 0.08), (-0.16, -0.04)], 20, "#7a2230")),
        part("Fork", (0.18, -0.02), line([(0.0, -0.25), (0.0, 0.25)], 21, "#5a4030", 0.03), children=[
            part("Prongs", (0, 0.26), line([(-0.06, 0.08), (-0.06, 0.0), (0.06, 0.0), (0.06, 0.08)], 21, "#b8c0c8", 0.022),
                 line([(0, 0), (0, 0.1)], 21, "#b8c0c8", 0.022))]),
        part("Hand", (0.18, 0.0), circle(0.045, 22, red))])]
    flap = [rot(Q + "/WingF", [(0, -15), (0.15, 20), (0.3, -15)]), rot(Q + "/WingB", [(0, 15), (0.15, -20), (0.3, 15)])]
    dclips = [clip("idle", 0.3, True, flap + [curve(Q, "localPosition.y", [(0, 0), (0.15, 0.03), (0.3, 0)])]),
              clip("move", 0.3, True, flap + [rot(Q, [(0, -12), (0.3, -12)])]),
              clip("attack", 0.6, False, flap[:1] + [rot(Q + "/Fork", [(0, 0), (0.3, 30), (0.5, -60), (0.6, -60)]),
                                                    curve(Q + "/Fork", "localPosition.x", [(0, 0.18), (0.5, 0.3), (0.6, 0.3)])])]
    danim = animator([("Move", "Trigger"), ("Attack", "Trigger")], ["idle", "move", "attack"], dclips,
                     [on_trigger("Move", "move"), on_trigger("Attack", "attack")])
    t = {"name": "Devil", "tag": "Enemy",
         "components": [{"type": "Rigidbody2D", "mass": 20, "gravityScale": 0, "constraints": "FreezeRotation", "collisionDetection": "Continuous"},
                        {"type": "CircleCollider2D", "radius": 0.22, "friction": 0},
                        {"type": "DevilPresenter", "_fieldMover": ref(""), "_animator": ref("Model"), "_stickCollider": ref("Model/Art/Pivot/Fork/Stick")},
                        # It dives on what stands DIVE below and to the left of it.
                        {"type": "FieldMoverPresenter", "_routePoints": [ref("Route/Swoop"), ref("Route/Strike")], "_flying": True}],
         "children": [model([danim, dict(CHARRED)], devil_art), effects_anchor(0.0),
                      obj("Route", children=[obj("Swoop", (-DIVE[0] * 0.3, -DIVE[1] * 0.6)), obj("Strike", DIVE_END)])]}
    # The pitchfork's prongs harm too: a collider of the devil's body on the fork.
    fork = next(c for c in t["children"][0]["children"][0]["children"][0]["children"] if c["name"] == "Fork")
    fork["children"].append(obj("Stick", (0, 0.3), comps=[{"type": "CircleCollider2D", "radius": 0.07, "friction": 0}]))
    made.append(write("Devil", t))

    # Cavalry: a knight with a lance on a horse.
    rider = {"shirt": "#8a8a98", "pants": "#5a5a68", "hair": "#5a3a20", "sleeve": "#9a9aa8",
             "head": [part("Helm", (0.0, 0.2), poly([(-0.19, -0.1), (-0.18, 0.12), (0.0, 0.2), (0.17, 0.12), (0.2, -0.02), (0.19, 0.1), (0.02, 0.12), (-0.1, 0.0)], 24, "#a8a8b8")),
                      part("Plume", (-0.1, 0.42), poly([(0, 0), (-0.12, 0.06), (-0.16, -0.06), (-0.04, -0.06)], 24, "#c83030"))],
             "frontHand": [part("Lance", (0, 0), line([(-0.2, 0), (0.6, 0)], 27, "#8a6a40", 0.035),
                                poly([(0.58, 0.045), (0.75, 0.0), (0.58, -0.045)], 27, "#c8d0d8"), rot=(0, 0, -40))]}
    horse_art = beast({"length": 0.8, "height": 0.32, "leg": 0.36, "fur": "#f0ece4", "belly": "#ffffff", "paw": "#5a5a60",
                       "head": {"parts": beast_head("#f0ece4", 0.11, snout=((0.1, -0.06), (0.16, 0.11), "#e8e0d8"),
                                                    ears=[((-0.02, 0.09), [(-0.03, 0), (0.0, 0.09), (0.03, 0)], "#d8d0c8")]), "dy": 0.28, "dx": 0.0},
                       "body": [part("Blanket", (0.0, 0.06), box((0.36, 0.24), 17, "#2a4a9a", 0.03), children=[part("Trim", (0, -0.1), box((0.36, 0.04), 17, "#e0b030", outline=None))])],
                       "extra": [part("Neck", (0.36, 0.7), poly([(-0.08, -0.12), (0.06, 0.12), (0.14, 0.06), (0.06, -0.16)], 19, "#f0ece4"))],
                       "tail": [poly([(0, 0.05), (-0.14, -0.05), (-0.16, -0.3), (-0.05, -0.1), (0, -0.02)], 14, "#d8d0c8")]})
    # The rider sits on the horse's back; its legs hang down the flank.
    rider_art = human(rider)
    rider_art[0]["transform"]["position"] = [0.0, 0.74]
    P = "Art/Pivot"
    cav_clips = [clip("idle", 2.0, True, [rot("Art/spine/Head", [(0, 0), (1, 2), (2, 0)]), rot(P + "/Head", [(0, 0), (1, 4), (2, 0)])]),
                 clip("run", 0.4, True, [rot(P + "/" + n, [(0, s * 35), (0.2, -s * 35), (0.4, s * 35)]) for n, s in
                                         {"LegFF": 1, "LegBB": 1, "LegFB": -1, "LegBF": -1}.items()] +
                      [curve("Art/spine", "localPosition.y", [(0, 0.74), (0.1, 0.79), (0.2, 0.74), (0.3, 0.79), (0.4, 0.74)]),
                       curve(P, "localPosition.y", [(0, 0), (0.1, 0.04), (0.2, 0), (0.3, 0.04), (0.4, 0)])]),
                 clip("attack", 0.8, False, [rot("Art/spine/ArmF", [(0, 40), (0.5, 20), (0.7, 50), (0.8, 50)]),
                                             rot("Art/spine", [(0, 0), (0.5, 8), (0.7, -12), (0.8, -12)])])]
    cav_anim = animator([("Run", "Trigger"), ("Idle", "Trigger"), ("Attack", "Trigger")], ["idle", "run", "attack"], cav_clips,
                        [on_trigger("Run", "run"), on_trigger("Idle", "idle"), on_trigger("Attack", "attack")])
    for leg_name in ("LegB", "LegF"):
        for c in rider_art[0]["children"]:
            if c["name"] == leg_name:
                c["transform"]["rotation"] = [0, 0, 50]
    cmodel = model([cav_anim, {"type": "HumanoidEnemyAnimationPresenter", "_animator": ref("Model")},
                    {"type": "CharacterRagdollPresenter", "_animator": ref("Model"), "_spineRigidBody": ref("Model/Art/spine")},
                    dict(CHARRED)], horse_art + rider_art)
    t = {"name": "Cavalry", "tag": "Enemy",
         "components": body(70, {"type": "BoxCollider2D", "size": [0.9, 1.55], "offset": [0.05, 0.8], "friction": 0},
                            [{"type": "CavalryPresenter", "_delay": 0, "_invincible": False, **ragdoll_fields(), "_attackBase": ref("Attack")}]),
         "children": [cmodel, feet_sensor(0.14), effects_anchor(0.9),
                      attack_object("Attack", (1.5, 0.3), 1.1, slash_art(1.1, 0.5, "#ffffff77"))]}
    made.append(write("Cavalry", t))
    return made


def main():
    os.makedirs(OUT, exist_ok=True)
    made = make_people() + make_beasts() + make_others()
    names = sorted(set(os.path.basename(p) for p in made))
    print("\n".join(names))
    print(len(names), "templates", file=sys.stderr)


if __name__ == "__main__":
    main()
