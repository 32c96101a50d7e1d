#!/usr/bin/env bash
# The window's comforts on a virtual X server: the icon and the minimum size
# reach the window manager's hints, F11 and Alt+Enter switch full screen and
# the choice is kept in the settings file, the settings options are kept.
# Usage: window_comforts.sh PROGRAM WORKDIR
set -euo pipefail
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

source "$(dirname "$0")/in_xvfb.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
settings=$work/config/splishmoor/settings.conf

"$program" --size 384x512 --music-volume 60 >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(xdotool search --sync --onlyvisible --name '^Splishmoor$' | head -1)
[[ -n "$win" ]] || fail "no window"
grep -qx 'music-volume = 60' "$settings" || fail "the option was not kept: $(cat "$settings")"

hints=$(xprop -id "$win" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 192 by 256"* ]] || fail "no minimum size: $hints"
icon=$(xprop -id "$win" -notype -f _NET_WM_ICON 32c _NET_WM_ICON)
icon=${icon:0:200}
[[ $icon == *"_NET_WM_ICON = 256, 256"* ]] || fail "no window icon: $icon"

wait_for() {  # wait_for LINE: the settings file comes to hold LINE
  for _ in $(seq 50); do grep -qx "$1" "$settings" && return 0; sleep 0.1; done
  fail "the settings never held '$1': $(cat "$settings")"
}
xdotool key --window "$win" F11
wait_for 'fullscreen = yes'
xdotool key --window "$win" alt+Return
wait_for 'fullscreen = no'
xdotool key --window "$win" Escape
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid || fail "the program failed: $(cat "$work/program.log")"
trap - EXIT
echo "window comforts: ok"
