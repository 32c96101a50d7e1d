#!/usr/bin/env bash
# Runs one fuzz target (libFuzzer, clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for a set time, from a corpus seeded with the
# target's seeds, the files of the asset pack it reads and the inputs that
# once failed. Crashes land in build/fuzz/crashes/TARGET/; copy each into
# fuzz/regressions/TARGET/ once it is mended, and the debug tests replay it.
#   scripts/fuzz.sh TARGET [SECONDS] [JOBS]     (default 300 s, 1 job)
#   scripts/fuzz.sh --list
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(promo_answer session_script particle_plist image_file font_file sound_file)
pack_files() {
  case "$1" in
    particle_plist) echo "*.plist" ;;
    image_file) echo "*.png" ;;
    font_file) echo "*.ttf" ;;
    sound_file) echo "*.m4a *.mp3" ;;
  esac
}

if [[ "${1:-}" == "--list" || $# -lt 1 ]]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS] [JOBS]; targets: ${targets[*]}"
  [[ "${1:-}" == "--list" ]] && exit 0 || exit 2
fi
target=$1
seconds=${2:-300}
jobs=${3:-1}
if [[ ! " ${targets[*]} " == *" $target "* ]]; then
  echo "fuzz: no target '$target'; targets: ${targets[*]}" >&2
  exit 2
fi
command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed (scripts/setup.sh test installs it)" >&2; exit 1; }

# Several runs may start at once: one builds at a time.
mkdir -p build
exec 9>build/.fuzz-build.lock
flock 9
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" assets
flock -u 9

build=build/fuzz
corpus=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$corpus" "$crashes"
for dir in fuzz/seeds/$target fuzz/regressions/$target; do
  [[ -d $dir ]] && cp -n "$dir"/* "$corpus"/ 2>/dev/null || true
done
for pattern in $(pack_files "$target"); do
  for f in $build/assets/$pattern; do [[ -f $f ]] && cp -n "$f" "$corpus"/; done
done
echo "fuzz: $target for $seconds s, $(ls "$corpus" | wc -l) inputs in $corpus"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=262144
      -artifact_prefix="$crashes/" -print_final_stats=1)
if (( jobs > 1 )); then args+=(-jobs="$jobs" -workers="$jobs"); fi
"$build/fuzz/fuzz_$target" "${args[@]}" "$corpus"
