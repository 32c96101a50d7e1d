#!/usr/bin/env bash
# The game in a real window on a virtual X server, driven by real input
# events: the window opens, a click reaches the game, the back key ends it,
# real samples come out of the mixer, the window's picture is not blank,
# and the recording of the session replays headless to the same trace.
# Usage: live_window.sh PROGRAM WORKDIR
set -euo pipefail
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

source "$(dirname "$0")/in_xvfb.sh"

# A window on X brings in the desktop's libraries (D-Bus and the like), whose
# own allocations at exit are not ours to chase.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
"$program" --size 768x1024 --seed 5 --trace "$work/live.jsonl" --record "$work/session.txt" \
  >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

win=$(xdotool search --sync --onlyvisible --name '^Splishmoor$' | head -1)
[[ -n "$win" ]] || fail "no window"
sleep 2
xdotool mousemove --window "$win" 700 100 click 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove 0 0
ffmpeg -loglevel error -y -f x11grab -video_size "${WIDTH}x${HEIGHT}" -i "$DISPLAY+$X,$Y" -frames:v 1 \
  "$work/window.png"
xdotool key --window "$win" Escape

for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the back key on the title screen did not end the game"
wait $pid || fail "the program failed: $(cat "$work/program.log")"
trap - EXIT

grep -q '"ev":"scene","name":"MainScreen"' "$work/live.jsonl" || fail "no title scene in the trace"
grep -q '"ev":"quit"' "$work/live.jsonl" || fail "no quit in the trace"
grep -q '^tap 700 924$' "$work/session.txt" || fail "the click was not recorded: $(cat "$work/session.txt")"

# Real samples: the music plays while the title shows.
[[ -s "$work/audio.raw" ]] || fail "no audio output"
nonzero=$(od -An -v -tx1 -w1 "$work/audio.raw" | grep -vc ' 00$' || true)
(( nonzero > 10000 )) || fail "the audio output is silent"

# The window's picture is the game, not an empty frame.
range=$(ffprobe -loglevel error -f lavfi -i "movie=$work/window.png,signalstats" \
  -show_entries frame_tags=lavfi.signalstats.YMIN,lavfi.signalstats.YMAX -of csv=p=0 | head -1)
[[ -n "$range" ]] || fail "no screenshot of the window"
(( ${range#*,} - ${range%,*} > 40 )) || fail "the window shows a flat picture ($range)"

SDL_AUDIODRIVER=dummy "$program" --headless --size 768x1024 --seed 5 --script "$work/session.txt" \
  --trace "$work/replay.jsonl"
# HTTP answers are outside input that a script does not carry: the live
# window asked the network, the replay does not, so their completions and the
# log lines about them are left out of the comparison.
strip() { grep -v -e '"ev":"http-done"' -e '"ev":"log"' "$1"; }
diff <(strip "$work/live.jsonl") <(strip "$work/replay.jsonl") ||
  fail "the recording does not replay to the same trace"
echo "live window: ok"
