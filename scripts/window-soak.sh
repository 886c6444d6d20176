#!/usr/bin/env bash
# Plays the game in a real window under Xvfb with xdotool, as a person would, and reports the frame
# times (from --frame-stats) and the resident memory over the run.
#
#   scripts/window-soak.sh play    SECONDS [BINARY]   clears stages 1 and 2, then draws and retries stage 3
#   scripts/window-soak.sh retries COUNT   [BINARY]   taps Retry COUNT times, drawing a stroke every tenth
#
# Output goes to $SOAK_DIR (default: a new folder under /tmp): frames.csv, rss.csv (seconds,retries,kB)
# and a summary on stdout. Needs xvfb, xauth and xdotool (scripts/install-deps.sh).
set -euo pipefail

mode=${1:?play or retries}
amount=${2:?seconds or retry count}
here=$(cd "$(dirname "$0")/.." && pwd)
binary=${3:-$here/build/release/vellumcrest}
out=${SOAK_DIR:-$(mktemp -d /tmp/vc-soak.XXXXXX)}
mkdir -p "$out"
display=${SOAK_DISPLAY:-:$((60 + RANDOM % 200))}

Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$binary" --assets "$here/assets" --data-dir "$out/data" --frame-stats "$out/frames.csv" >"$out/game.log" 2>&1 &
game=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --pid "$game" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window"; exit 1; }
sleep 2  # the launch and the title
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
# The camera shows 10 world units of height, centred.
px() { awk -v x="$1" -v X="$X" -v W="$WIDTH" -v H="$HEIGHT" 'BEGIN{printf "%d", X + W/2 + x*H/10}'; }
py() { awk -v y="$1" -v Y="$Y" -v H="$HEIGHT" 'BEGIN{printf "%d", Y + H/2 - y*H/10}'; }
tap_world() { xdotool mousemove "$(px "$1")" "$(py "$2")" click 1; }
# A stroke through world points x1 y1 x2 y2 ..., ten pointer moves a segment, as a finger drags.
stroke() {
  local p=("$@")
  xdotool mousemove "$(px "${p[0]}")" "$(py "${p[1]}")" mousedown 1
  for ((i = 2; i < ${#p[@]}; i += 2)); do
    for k in 1 2 3 4 5 6 7 8 9 10; do
      xdotool mousemove "$(px "$(awk -v a="${p[i-2]}" -v b="${p[i]}" -v k=$k 'BEGIN{print a+(b-a)*k/10}')")" \
        "$(py "$(awk -v a="${p[i-1]}" -v b="${p[i+1]}" -v k=$k 'BEGIN{print a+(b-a)*k/10}')")"
      sleep 0.016
    done
  done
  xdotool mouseup 1
}
# Buttons, in world units of the 9:16 play area: Next on the result, Retry at the top right.
next_button() { tap_world 0 -0.6; }
retry_button() { tap_world 1.9 4.45; }

start=$(date +%s)
retries=0
sample() { echo "$(($(date +%s) - start)),$retries,$(awk '/VmRSS/{print $2}' "/proc/$game/status")" >>"$out/rss.csv"; }
echo "seconds,retries,rss_kb" >"$out/rss.csv"
sample
tap_world 0 1  # leave the title
sleep 1
stroke -0.75 -2.45 -0.75 -1.2 0.75 -1.2 0.75 -2.45  # stage 1: an arch over the girl
sleep 18
next_button
sleep 3
stroke -0.9 -0.98 0.9 -0.98  # stage 2: a roof
sleep 18
next_button
sleep 3
sample
if [ "$mode" = play ]; then
  while [ $(($(date +%s) - start)) -lt "$amount" ]; do
    stroke -1.0 2.0 -0.3 2.0 0.4 1.6  # stage 3: a stroke that saves no one
    sleep 3
    retry_button
    retries=$((retries + 1))
    sleep 1.5
    sample
  done
else
  while [ "$retries" -lt "$amount" ]; do
    [ $((retries % 10)) -eq 0 ] && stroke -1.0 2.0 -0.3 2.0
    retry_button
    retries=$((retries + 1))
    sleep 1.1
    [ $((retries % 25)) -eq 0 ] && sample
  done
fi
sample
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "output: $out"
awk -F, 'NR>1{print $5}' "$out/frames.csv" | sort -g |
  awk '{t[NR]=$1} END{printf "frames %d  p50 %.3f ms  p99 %.3f ms  max %.3f ms\n", NR, t[int(NR*.5)+1], t[int(NR*.99)+1], t[NR]}'
awk -F, 'NR>1 && $6==0 {n++; if ($5>m) m=$5; if ($5>16.7) over++} END{printf "outside scene loads: %d frames, max %.3f ms, %d over 16.7 ms\n", n, m, over}' "$out/frames.csv"
awk -F, 'NR==2{first=$3} NR>1{last=$3; if ($3>max) max=$3} END{printf "rss first %d kB, last %d kB, max %d kB\n", first, last, max}' "$out/rss.csv"
