#!/usr/bin/env bash
# What a frame of the bath costs in instructions, with the renderer's
# shortcuts (opaque batches unblended, nearest sampling where exact) on and
# off: valgrind's cachegrind counts every instruction of the process, with
# llvmpipe rasterising on the main thread (LP_NUM_THREADS=0) so the count is
# the same on every run. The bath's share is bench/instructions/bath.txt
# less bench/instructions/to_bath.txt (the same session up to the bath's
# arrival). Slow: four runs under valgrind, two at a time.
#
#     bench/instructions.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
prog=${1:-build/release/hosts/desktop/splishmoor}
[ -x "$prog" ] || { echo "instructions: no program at $prog; build the release preset first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "instructions: valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {  # shortcuts script -> instructions
    LP_NUM_THREADS=0 valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file="$work/$1.$2.out" \
        "$prog" --headless --render-shortcuts "$1" --script "bench/instructions/$2.txt" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$work/$1.$2.out" > "$work/$1.$2"
}
frames() {  # script -> frames it runs
    "$prog" --headless --renderer recording --script "bench/instructions/$1.txt" --frame-times "$work/f.tsv" \
        >/dev/null 2>&1
    grep -c '^[0-9]' "$work/f.tsv"
}

echo "instructions: counting under valgrind (several minutes)" >&2
for script in bath to_bath; do
    count on "$script" & count off "$script" & wait
done
n=$(( $(frames bath) - $(frames to_bath) ))
on=$(( $(cat "$work/on.bath") - $(cat "$work/on.to_bath") ))
off=$(( $(cat "$work/off.bath") - $(cat "$work/off.to_bath") ))
awk -v n="$n" -v on="$on" -v off="$off" 'BEGIN {
    printf "bath frames: %d\n", n
    printf "shortcuts off: %.1f M instructions a frame\n", off / n / 1e6
    printf "shortcuts on:  %.1f M instructions a frame (%+.1f %%)\n", on / n / 1e6, (on - off) * 100 / off
}'
