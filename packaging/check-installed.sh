#!/usr/bin/env bash
# Checks an installed Splishmoor: the program plays a headless session from
# its installed pack (the title, then character selection, nothing missing).
# Usage:
#   packaging/check-installed.sh [PROGRAM]   (default: splishmoor on PATH, or /usr/games/splishmoor)
set -euo pipefail
program=${1:-$(command -v splishmoor || echo /usr/games/splishmoor)}
[[ -x $program ]] || { echo "check-installed: no program at $program" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$program" --version
printf 'wait 2\ntap 390 292\nwait 3\nscreenshot %s/select.png\n' "$work" >"$work/session.txt"
"$program" --headless --script "$work/session.txt" --trace "$work/trace.jsonl" ||
  fail "the session did not play"
grep -q '"ev":"scene","name":"MainScreen"' "$work/trace.jsonl" || fail "no title screen"
grep -q '"ev":"scene","name":"SelectCharacter"' "$work/trace.jsonl" || fail "play did not lead to character selection"
if grep -q '"ev":"asset-missing"' "$work/trace.jsonl"; then
  fail "files missing from the installed pack: $(grep '"ev":"asset-missing"' "$work/trace.jsonl")"
fi
[[ -s $work/select.png ]] || fail "no screenshot"
echo "check-installed: $program plays from its installed pack"
