#!/usr/bin/env python3
"""Writes the hazard templates (assets/Prefabs/Hazards/*.json) from the built-in stages that first drew
each hazard: the art, the colliders and effect children, without the presenter, whose timing and
targets every stage sets on its own instance (the stage generator, tools/stagegen, places them).
Run from the repository root; edit here, not in the written files."""
import copy
import json

# template name -> (stage, object name, children kept)
SOURCES = {
    "RainCloud": (1, "RainCloud", ["Art"]),
    "Cannon": (3, "Cannon", ["Barrel", "Carriage", "Wheel", "Hub", "Smoke"]),
    "Fountain": (6, "Fountain", ["Basin", "Water", "Pillar", "Nozzle", "Spray"]),
    "Popcorn": (7, "Popcorn", ["Cart", "Stripe", "Glass", "Heap", "Roof", "Sign"]),
    "Dynamite": (4, "Dynamite", ["Skin", "Burst"]),
}
# Components that stay on the template's root (the dynamite's body); presenters are left to the stage.
KEPT_ROOT_COMPONENTS = {"Rigidbody2D", "PolygonCollider2D", "BoxCollider2D", "CircleCollider2D"}


def main():
    for name, (stage, source, kept) in SOURCES.items():
        with open("assets/Stages/stage%d.json" % stage) as f:
            tree = json.load(f)
        obj = next(c for c in tree["children"] if c["name"] == source)
        out = {"name": name}
        if "tag" in obj:
            out["tag"] = obj["tag"]
        comps = [copy.deepcopy(c) for c in obj.get("components", []) if c["type"] in KEPT_ROOT_COMPONENTS]
        if comps:
            out["components"] = comps
        out["children"] = [copy.deepcopy(c) for c in obj.get("children", []) if c["name"] in kept]
        with open("assets/Prefabs/Hazards/%s.json" % name, "w") as f:
            json.dump(out, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
