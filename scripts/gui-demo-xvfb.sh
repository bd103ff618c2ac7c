#!/usr/bin/env bash
# Runs the GUI demo with the SDL back end on a virtual X display, clicks the
# button and drags the panel with real X input, and saves a screenshot of
# the screen (default build/normal/gui_demo_xvfb.png). Needs xvfb and xdotool.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/normal/gui_demo_xvfb.png}"
bin="$root/build/normal/tools"
display=":${VM_XVFB_DISPLAY:-77}"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $demo $xvfb 2>/dev/null || true' EXIT
export DISPLAY="$display"
sleep 1
VM_BACKEND=sdl "$root/build/normal/bin/gui_demo" &
demo=$!
sleep 1.5
read -r ox oy < <(xdotool search --sync --name "GUI demo" getwindowgeometry --shell | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
xdotool mousemove $((ox + 100)) $((oy + 305)); sleep 0.2
xdotool click 1; sleep 0.2
xdotool mousemove $((ox + 330)) $((oy + 130)); sleep 0.2
xdotool mousedown 1; sleep 0.1
for _ in 1 2 3 4 5 6 7; do xdotool mousemove_relative 10 9; sleep 0.05; done
xdotool mouseup 1; sleep 0.2
xdotool mousemove $((ox + 100)) $((oy + 305)); sleep 0.5
"$bin/x_screenshot/x_screenshot" "$out"
