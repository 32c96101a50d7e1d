#!/usr/bin/env python3
"""The peer benchmark: our engine beside LÖVE on the same scene.

For each N (sprites), runs our `peer_scene` and `love bench/peer` in turn,
alternating which goes first, on the same X display and GL driver (a
virtual X server of its own when none is given: xvfb-run), and reports the
median frame time of each and the ratio ours / LÖVE per pair, as the median
over the repetitions with its range.

    bench/peer/run.py [--runs R] [--sizes 500,2000,5000] [--program PATH]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def frame_ms(cmd):
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    for line in out.stdout.splitlines():
        if line.startswith("median_ms "):
            return float(line.split()[1])
    sys.exit(f"peer: no figure from {' '.join(cmd)}:\n{out.stdout}{out.stderr}")


def spread(values, fmt):
    return f"{fmt.format(statistics.median(values))} ({fmt.format(min(values))}–{fmt.format(max(values))})"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--runs", type=int, default=5, help="repetitions of each pair (default 5)")
    ap.add_argument("--sizes", default="500,2000,5000")
    ap.add_argument("--frames", default="120,300", help="warm-up and measured frames (default 120,300)")
    ap.add_argument("--program", default=os.path.join(HERE, "..", "..", "build", "release", "bench", "peer_scene"))
    args = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            sys.exit("peer: no DISPLAY and no xvfb-run (Debian's xvfb package)")
        os.execv(xvfb, [xvfb, "-a", "-s", "-screen 0 1024x1100x24", sys.executable] + sys.argv)
    love = shutil.which("love")
    if not love:
        sys.exit("peer: LÖVE is not installed (Debian's love package; the test setup installs it)")
    if not os.access(args.program, os.X_OK):
        sys.exit(f"peer: no program at {args.program}; build the release preset first")
    warmup, measured = args.frames.split(",")
    env_note = subprocess.run([love, "--version"], capture_output=True, text=True).stdout.strip()
    print(f"peer: {env_note}; display {os.environ['DISPLAY']}; {args.runs} pairs a size", file=sys.stderr)

    print("| sprites | ours, median frame | LÖVE, median frame | ours / LÖVE |")
    print("|---|---|---|---|")
    for n in [int(s) for s in args.sizes.split(",")]:
        ours_ms, love_ms, ratios = [], [], []
        for i in range(args.runs):
            ours = [args.program, str(n), warmup, measured]
            peer = [love, HERE, str(n), warmup, measured]
            if i % 2 == 0:
                a, b = frame_ms(ours), frame_ms(peer)
            else:
                b, a = frame_ms(peer), frame_ms(ours)
            ours_ms.append(a)
            love_ms.append(b)
            ratios.append(a / b)
            print(f"peer: N {n} pair {i + 1}: ours {a:.2f} ms, LÖVE {b:.2f} ms", file=sys.stderr)
        print(f"| {n} | {spread(ours_ms, '{:.2f}')} ms | {spread(love_ms, '{:.2f}')} ms | "
              f"{spread(ratios, '{:.3f}')} |")


if __name__ == "__main__":
    main()
