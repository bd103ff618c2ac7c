#!/usr/bin/env bash
# Runs the client with the SDL back end on a virtual X display against the
# local table server (logged in, seated, idle), maximises it from the title
# bar, restores it with a double click on the title bar, closes it with its
# close button and saves screenshots of the screen after each step
# (default build/normal/vellmora_xvfb_{start,max,restored}.png). Needs xvfb
# and xdotool; the server's transcript shows the single leave at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/normal/vellmora_xvfb}"
bin="$root/build/normal"
display=":${VM_XVFB_DISPLAY:-78}"
export VM_CIPHER_KEY="${VM_CIPHER_KEY:-000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f}"
export VM_CIPHER_IV="${VM_CIPHER_IV:-a0a1a2a3a4a5a6a7a8a9aaabacadaeaf}"
run="$(mktemp -d)"
printf 'handshake\nexpect 2 0000\nseat\nexpect_closed 60000\n' > "$run/room.scn"
python3 "$root/tools/table_server/table_server.py" --scenario "$run/room.scn" --transcript "$run/transcript.json" \
  --write-launch XVFB --launch-dir "$run/vellmora" > "$run/server.out" &
server=$!
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $client $server $xvfb 2>/dev/null || true; rm -rf "$run"' EXIT
export DISPLAY="$display"
sleep 1
XDG_RUNTIME_DIR="$run" VM_BACKEND=sdl VM_AUDIO_DEVICE=null "$bin/bin/vellmora" XVFB &
client=$!
sleep 3
shot() { "$bin/tools/x_screenshot/x_screenshot" "${out}_$1.png"; }
read -r ox oy w < <(xdotool search --sync --name "Vellmora" getwindowgeometry --shell |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} END{print x, y, w}')
shot start
xdotool mousemove $((ox + w - 54)) $((oy + 14)) click 1; sleep 1.5
shot max
xdotool mousemove 400 14 click --repeat 2 --delay 80 1; sleep 1.5
shot restored
# Restored: the window is back where it started.
xdotool mousemove $((ox + w - 18)) $((oy + 14)) click 1
wait "$client"
wait "$server" && echo "table server: the client logged in, idled and left once"
