#!/usr/bin/env python3
"""The play-through benchmark: the whole game as one headless session.

The scene scripts listed in bench/playthrough/order.txt are played in that
order as one session of the `splishmoor` program, headless through the
OpenGL path (or, with --renderer recording, drawing nothing: the engine's own
cost). Each run writes the program's --frame-times file; this reads it and
reports per scene the frame-time distribution, the frames over 16.7 ms and
the engine's own update time, and per run the cold start (from starting the
program to its first presented frame) and the peak resident memory.

Runs alternate between the process pinned to two cores (taskset -c 0,1) and
unpinned, so both see the same state of a shared machine; figures are
medians over the runs, with the range where it matters. Each --variant
(a label and the program options it adds) is run in turn within the same
rounds, so a change is measured before and after under the same load; the
frames over the budget are listed with their update, draw and present times.

    bench/playthrough.py [--program PATH] [--runs N] [--renderer gl|recording]
                         [--variant 'LABEL=OPTIONS' ...]
    bench/playthrough.py --variant 'preload on=' --variant 'preload off=--preload off'
"""

import argparse
import math
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUDGET_MS = 1000.0 / 60.0


def session_script(folder):
    """The scene scripts of order.txt, one after the other."""
    parts = []
    with open(os.path.join(folder, "order.txt")) as order:
        for line in order:
            name = line.split("#", 1)[0].strip()
            if name:
                with open(os.path.join(folder, name)) as f:
                    parts.append(f"# --- {name}\n" + f.read())
    return "\n".join(parts)


def quantile(values, q):
    """Nearest rank, as the program's own summary."""
    if not values:
        return 0.0
    v = sorted(values)
    if q >= 1:
        return v[-1]
    return v[max(1, math.ceil(q * len(v))) - 1]


def run_once(program, script, pinned, renderer, workdir, extra):
    frames_file = os.path.join(workdir, "frames.tsv")
    cmd = [program, "--headless", "--script", script, "--frame-times", frames_file] + extra
    if renderer == "recording":
        cmd += ["--renderer", "recording"]
    if pinned:
        cmd = ["taskset", "-c", "0,1"] + cmd
    start_ns = time.monotonic_ns()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"playthrough: the program failed:\n{err}")
    scenes, order, first_ns, slow = {}, [], None, []
    with open(frames_file) as f:
        next(f)  # the header line
        for line in f:
            if line.startswith("# first frame presented at steady-clock ns "):
                first_ns = int(line.rsplit(" ", 1)[1])
                continue
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            scene = cols[2]
            if scene not in scenes:
                scenes[scene] = {"frame": [], "update": []}
                order.append(scene)
            scenes[scene]["update"].append(float(cols[3]))
            scenes[scene]["frame"].append(float(cols[6]))
            if float(cols[6]) > BUDGET_MS:
                slow.append((scene, float(cols[1]), float(cols[3]), float(cols[4]), float(cols[5]), float(cols[6])))
    cold_ms = (first_ns - start_ns) / 1e6 if first_ns else float("nan")
    # ru_maxrss: kilobytes on Linux.
    return {"scenes": scenes, "order": order, "cold_ms": cold_ms, "rss_mib": usage.ru_maxrss / 1024.0,
            "slow": slow}


def spread(values, fmt="{:.1f}"):
    med = statistics.median(values)
    if len(values) == 1 or min(values) == max(values):
        return fmt.format(med)
    return f"{fmt.format(med)} ({fmt.format(min(values))}–{fmt.format(max(values))})"


def report(label, runs):
    print(f"\n### {label}: {len(runs)} runs\n")
    print(f"cold start to the first title frame: {spread([r['cold_ms'] for r in runs], '{:.0f}')} ms; "
          f"peak resident memory: {spread([r['rss_mib'] for r in runs], '{:.0f}')} MiB\n")
    print("| scene | frames | median ms | p99 ms | max ms | frames over 16.7 ms | update median ms | update p99 ms |")
    print("|---|---|---|---|---|---|---|---|")
    order = runs[0]["order"]
    for scene in order + ["all"]:
        per = []
        for r in runs:
            if scene == "all":
                frame = [x for s in r["scenes"].values() for x in s["frame"]]
                update = [x for s in r["scenes"].values() for x in s["update"]]
            else:
                frame, update = r["scenes"][scene]["frame"], r["scenes"][scene]["update"]
            per.append((len(frame), quantile(frame, 0.5), quantile(frame, 0.99), max(frame),
                        sum(1 for x in frame if x > BUDGET_MS), quantile(update, 0.5), quantile(update, 0.99)))
        col = list(zip(*per))
        print(f"| {scene} | {col[0][0]} | {spread(col[1], '{:.3f}')} | {spread(col[2], '{:.2f}')} | "
              f"{spread(col[3], '{:.1f}')} | {spread(col[4], '{:.0f}')} | {spread(col[5], '{:.3f}')} | "
              f"{spread(col[6], '{:.3f}')} |")
    print("\nframes over 16.7 ms, run by run (scene, session time s: update + draw + present = frame ms):\n")
    for i, r in enumerate(runs):
        listed = "; ".join(f"{sc} {t:.2f}: {u:.1f} + {d:.1f} + {pr:.1f} = {f:.1f}" for sc, t, u, d, pr, f in r["slow"])
        print(f"- run {i + 1}: {listed or 'none'}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--program", default=os.path.join(HERE, "..", "build", "release", "hosts", "desktop", "splishmoor"))
    ap.add_argument("--runs", type=int, default=3, help="runs of each placement (default 3)")
    ap.add_argument("--renderer", choices=["gl", "recording"], default="gl")
    ap.add_argument("--scripts", default=os.path.join(HERE, "playthrough"), help="folder of the scene scripts")
    ap.add_argument("--variant", action="append", metavar="LABEL=OPTIONS",
                    help="a labelled set of program options, run in turn with the others (repeatable)")
    args = ap.parse_args()
    variants = []
    for v in args.variant or ["="]:
        label, eq, opts = v.partition("=")
        if not eq:
            sys.exit(f"playthrough: --variant takes LABEL=OPTIONS, not {v!r}")
        variants.append((label.strip(), shlex.split(opts)))
    if not os.access(args.program, os.X_OK):
        sys.exit(f"playthrough: no program at {args.program}; build the release preset first")
    pin = shutil.which("taskset") is not None
    if not pin:
        print("playthrough: taskset not found, the pinned runs are left out", file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="playthrough-") as work:
        script = os.path.join(work, "session.txt")
        with open(script, "w") as f:
            f.write(session_script(args.scripts))
        placements = [True, False] if pin else [False]
        results = {(p, v): [] for p in placements for v in range(len(variants))}
        for i in range(args.runs):
            for p in placements:
                for v, (label, extra) in enumerate(variants):
                    print(f"playthrough: run {i + 1}/{args.runs}, {'2 cores' if p else 'unpinned'}"
                          f"{', ' + label if label else ''}", file=sys.stderr)
                    results[(p, v)].append(run_once(args.program, script, p, args.renderer, work, extra))
    what = "the OpenGL path (llvmpipe)" if args.renderer == "gl" else "the recording renderer (no pixels)"
    for p in placements:
        for v, (label, _) in enumerate(variants):
            report(f"{what}, {'taskset -c 0,1' if p else 'unpinned'}{', ' + label if label else ''}", results[(p, v)])


if __name__ == "__main__":
    main()
