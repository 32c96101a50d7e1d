#!/usr/bin/env bash
# The long monkey: EVENTS events in all, split over SHARDS runs in parallel,
# each with its own seed (FIRST, FIRST + 1, ...), in the debug build
# (AddressSanitizer, UndefinedBehaviorSanitizer with float-cast-overflow,
# leak checks at exit). Each shard's output goes to OUT/shard-SEED.out; at
# the end the events of every shard are added up per scene, with the wall
# time and the events a second. Exit status 1 if any shard failed (its
# output names the seed and the smallest script that fails).
#   scripts/monkey.sh [SHARDS] [EVENTS] [FIRST] [OUT]     (default 6 1000000 101 build/monkey-long)
set -euo pipefail
cd "$(dirname "$0")/.."

shards=${1:-6}
events=${2:-1000000}
first=${3:-101}
out=${4:-build/monkey-long}
if ! (( shards > 0 && events >= shards && first >= 0 )); then
  echo "usage: scripts/monkey.sh [SHARDS] [EVENTS] [FIRST] [OUT]" >&2
  exit 2
fi

cmake --build --preset debug --target splishmoor-monkey >/dev/null
monkey=build/debug/tools/monkey/splishmoor-monkey
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"

per=$(( events / shards ))
echo "monkey.sh: $events events in $shards shards of $per, seeds $first to $(( first + shards - 1 )), output in $out"
started=$(date +%s)
pids=()
for (( i = 0; i < shards; ++i )); do
  seed=$(( first + i ))
  n=$per
  (( i == shards - 1 )) && n=$(( events - per * (shards - 1) ))
  "$monkey" --events "$n" --seed "$seed" --size 96x128 --out "$out/seed-$seed" >"$out/shard-$seed.out" 2>&1 &
  pids+=($!)
done
failed=0
for (( i = 0; i < shards; ++i )); do
  if ! wait "${pids[$i]}"; then
    echo "monkey.sh: seed $(( first + i )) FAILED, see $out/shard-$(( first + i )).out"
    failed=$(( failed + 1 ))
  fi
done
wall=$(( $(date +%s) - started ))

# Every shard ends with "monkey: N events in S s, R events/s, seed K" and a
# line a scene: "monkey:   NAME   N events  P %".
cat "$out"/shard-*.out | awk -v wall="$wall" -v failed="$failed" -v shards="$shards" '
  / events in .* events\/s, seed / { total += $2; rate += $(NF - 3) }
  /^monkey:   / && / events / { n = $(NF - 3); $1 = ""; $(NF - 3) = ""; $(NF - 2) = ""; $(NF - 1) = ""; $NF = "";
                                 gsub(/^ +| +$/, ""); scene[$0] += n }
  END {
    printf "monkey.sh: %d events, %d shards, %d failed, %d s wall, %.0f events/s in all (%.0f a shard)\n",
           total, shards, failed, wall, wall ? total / wall : 0, shards ? rate / shards : 0
    for (s in scene) printf "monkey.sh:   %-20s %9d events %5.1f %%\n", s, scene[s], total ? 100 * scene[s] / total : 0
  }' | { IFS= read -r header; echo "$header"; sort; }
exit $(( failed > 0 ))
