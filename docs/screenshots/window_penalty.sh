#!/usr/bin/env bash
# Pictures of a shoot-out played by the autoplay bot in a real window, one
# every five seconds for a minute: both cameras, dives, the result window and
# the next shoot-out. Needs Xvfb and ImageMagick's import.
#   docs/screenshots/window_penalty.sh [OUT_DIR]   (default /tmp/window_penalty)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:-/tmp/window_penalty}"
mkdir -p "$out"
data="$(mktemp -d)"
display=":$((80 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
export DISPLAY="$display"
"$root/build/bin/soccer" --autoplay --scene Penalty --data-dir "$data" >"$out/game.log" 2>&1 &
game=$!
sleep 6
for i in $(seq -w 1 12); do
  import -window root "$out/shot_$i.png"
  sleep 5
done
kill "$game"
wait "$game" 2>/dev/null || true
tail -1 "$out/game.log"
