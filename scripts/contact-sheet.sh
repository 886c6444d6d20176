#!/usr/bin/env bash
# Contact sheets for reviewing content by eye (the PNGs are for looking at, never committed):
#   scripts/contact-sheet.sh FROM-TO OUT.png [Stages|ChallengeStages|SpecialStages]
#       renders each stage of the range headless, as the game shows it 1 s after loading, and tiles
#       them with their numbers, 40 to a sheet: OUT.png, or OUT-<first>-<last>.png per sheet when the
#       range is longer
#   scripts/contact-sheet.sh backgrounds OUT.png
#       tiles every background theme's backdrop, labelled with its kind and its surface colour
# Needs a developer build (VC_BUILD, default build/dev) with vellumcrest and tool_contactsheet.
set -euo pipefail

usage() { echo "usage: $0 FROM-TO OUT.png [Stages|ChallengeStages|SpecialStages] | $0 backgrounds OUT.png" >&2; exit 2; }
[[ $# -ge 2 ]] || usage
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VC_BUILD:-$root/build/dev}
sheet=$build/tool_contactsheet
[[ -x $sheet ]] || { echo "$0: $sheet not built (cmake --build --preset dev)" >&2; exit 1; }
out=$2

if [[ $1 == backgrounds ]]; then
    mapfile -t files < <(python3 - "$root/assets" <<'PY'
import json, sys
assets = sys.argv[1]
sprites = json.load(open(assets + "/BackgroundsHolder.json"))["Backgrounds"]
materials = {m["Kind"]: m["Material"]["$asset"] for m in json.load(open(assets + "/StageMaterialHolder.json"))["StaegMaterials"]}
for entry in sprites:
    swatch = ""
    if entry["Kind"] in materials:
        swatch = "#" + json.load(open("%s/%s.json" % (assets, materials[entry["Kind"]])))["color"].lstrip("#")[:6]
    print("%s/%s.png%s" % (assets, entry["Spirte"]["$asset"], swatch))
PY
)
    exec "$sheet" --columns 8 --shrink 4 "$out" "${files[@]}"
fi

[[ $1 =~ ^([0-9]+)-([0-9]+)$ ]] || usage
from=${BASH_REMATCH[1]} to=${BASH_REMATCH[2]} folder=${3:-Stages}
case $folder in Stages|ChallengeStages|SpecialStages) ;; *) usage ;; esac
(( from <= to )) || usage

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A data folder of its own, so that the run never touches a player's progress.
"$build/vellumcrest" --headless --data-dir "$work/data" --screenshots "$from-$to" "$work/shots" \
    --stage-folder "$folder" > "$work/log.txt" 2>&1 || { cat "$work/log.txt" >&2; echo "$0: the screenshot run failed" >&2; exit 1; }
grep -E "stage template not found|error" "$work/log.txt" >&2 || true

per=40
for (( first = from; first <= to; first += per )); do
    last=$(( first + per - 1 < to ? first + per - 1 : to ))
    files=()
    for (( n = first; n <= last; ++n )); do files+=("$work/shots/stage$n.png"); done
    name=$out
    (( to - from + 1 > per )) && name="${out%.png}-$first-$last.png"
    "$sheet" --columns 8 --shrink 4 "$name" "${files[@]}"
    echo "$name"
done
