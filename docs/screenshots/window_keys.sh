#!/usr/bin/env bash
# Pictures of the match played by keys in a real window: the key hints on the
# drawn controls, the pause window reached by Escape with a focused button,
# and the controls page. Needs Xvfb, xdotool and ImageMagick's import.
#   docs/screenshots/window_keys.sh [OUT_DIR]   (default /tmp/window_keys)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:-/tmp/window_keys}"
mkdir -p "$out"
data="$(mktemp -d)"
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
export DISPLAY="$display"
# A store that has seen the match lessons, so play starts at once.
"$root/build/bin/soccer" --headless --data-dir "$data" --script - >/dev/null <<'SCRIPT'
pref set is_match_start int 1
pref set is_Quickmatch int 1
pref set isHalfTime string False
pref set flag_oplayer_no int 5
pref set MatchTutorial int 0
SCRIPT
"$root/build/bin/soccer" --data-dir "$data" --scene GamePlay >/dev/null 2>&1 &
game=$!
sleep 8
win="$(xdotool search --sync --name Soccer | head -1)"
xdotool windowfocus --sync "$win" || true
shot() { sleep "${2:-1.5}"; import -window root "$out/$1.png"; }

xdotool keydown Right; shot window_hints 1.2; xdotool keyup Right
xdotool key Escape; shot window_pause
xdotool key Down; shot window_pause_focus
xdotool key Return; shot window_controls
xdotool key Escape; sleep 0.5; xdotool key Escape; shot window_resumed
echo "pictures in $out"
