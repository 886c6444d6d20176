#!/usr/bin/env python3
"""Process start to the first presented frame, as the game logs it.

Reads the monotonic clock just before each spawn and subtracts it from the time in the game's
"Game: first frame shown at ... s (monotonic clock)" line. Prints the median, min and max.

  scripts/start-time.py [--runs 20] [--window] BINARY [game options...]

Headless by default (--headless --screenshot, which runs on to the title); --window runs 30 frames
in a window (start Xvfb and set DISPLAY first). A data folder of its own is made once and kept over the runs, as a returning player's is.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

LINE = re.compile(r"first (scene )?frame shown at ([0-9.]+) s")


def one_run(command, env):
    start = time.clock_gettime(time.CLOCK_MONOTONIC)
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    shown = {}
    for match in LINE.finditer(done.stdout):
        shown["scene" if match.group(1) else "frame"] = float(match.group(2)) - start
    if "frame" not in shown:
        sys.exit(f"no 'first frame shown' line (exit {done.returncode}):\n{done.stdout[-2000:]}")
    return shown


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--window", action="store_true")
    parser.add_argument("binary")
    parser.add_argument("rest", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    data = tempfile.mkdtemp(prefix="vc-start-")
    shot = os.path.join(data, "shot.png")
    mode = ["--frames", "30"] if args.window else ["--headless", "--screenshot", shot]
    command = [args.binary, *mode, "--data-dir", data, *args.rest]
    env = dict(os.environ)
    one_run(command, env)  # the first run settles the data folder (consent, first saves)
    runs = [one_run(command, env) for _ in range(args.runs)]
    for what, label in (("frame", "first frame"), ("scene", "first scene frame")):
        times = [r[what] * 1e3 for r in runs if what in r]
        if times:
            print(f"{label}: median {statistics.median(times):.1f} ms, min {min(times):.1f},"
                  f" max {max(times):.1f} over {len(times)} runs")


if __name__ == "__main__":
    main()
