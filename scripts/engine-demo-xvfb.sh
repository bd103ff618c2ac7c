#!/usr/bin/env bash
# Runs the engine demo with the SDL back end on a virtual X display, clicks
# into its edit box, types Chinese with real X input (xdotool), presses the
# button and saves a screenshot of the screen (default
# build/normal/engine_demo_xvfb.png). Fails unless the demo's log shows the
# typed text arriving. Needs xvfb and xdotool.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/normal/engine_demo_xvfb.png}"
typed="${VM_DEMO_TEXT:-麻将ok}"
bin="$root/build/normal/tools"
display=":${VM_XVFB_DISPLAY:-78}"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
demo=""
trap 'kill $demo $xvfb 2>/dev/null || true' EXIT
export DISPLAY="$display"
sleep 1
log="$bin/engine_demo/engine_demo~0.log"
rm -f "$bin"/engine_demo/engine_demo~*.log
VM_BACKEND=sdl "$bin/engine_demo/engine_demo" &
demo=$!
sleep 1.5
read -r ox oy < <(xdotool search --sync --name "Vellmora" getwindowgeometry --shell | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
xdotool mousemove $((ox + 200)) $((oy + 180)); sleep 0.2
xdotool click 1; sleep 0.2
xdotool type --delay 80 "$typed"; sleep 0.3
xdotool mousemove $((ox + 398)) $((oy + 180)); sleep 0.2
xdotool click 1; sleep 0.5
"$bin/x_screenshot/x_screenshot" "$out"
if iconv -f GBK -t UTF-8 "$log" | grep -qF "你输入了：$typed"; then
  echo "engine demo: typed \"$typed\" arrived; screenshot $out"
else
  echo "engine demo: the typed text did not arrive (see $log)" >&2
  exit 1
fi
