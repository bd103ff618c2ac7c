#!/usr/bin/env bash
# Runs the GUI demo with the SDL back end on a virtual X display, clicks the
# button and drags the panel with real X input, and saves a screenshot of
# the screen (default build/normal/gui_demo_xvfb.png). The demo prints each
# click and where the panel was dropped; each step waits for its line.
# Needs xvfb and xdotool.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/normal/gui_demo_xvfb.png}"
bin="$root/build/normal/tools"
source "$root/scripts/xvfb-session.sh"
work="$(mktemp -d)"
demo=""
trap 'kill $demo $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb_start 1024x768x24
VM_BACKEND=sdl "$root/build/normal/bin/gui_demo" > "$work/demo.out" &
demo=$!
printed() { grep -q "$1" "$work/demo.out"; }
xvfb_on_fail() { echo "the demo printed:" >&2; cat "$work/demo.out" >&2; }

window="$(wait_window "GUI demo")"
read -r ox oy < <(window_origin "$window")
xdotool mousemove $((ox + 100)) $((oy + 305)) click 1
wait_until "the button's click" printed "^click 1$"
# The panel's title bar, held and moved by (70, 63) in seven steps.
xdotool mousemove $((ox + 330)) $((oy + 130)) mousedown 1
for _ in 1 2 3 4 5 6 7; do xdotool mousemove_relative 10 9; done
xdotool mouseup 1
wait_until "the panel's drop" printed "^panel dropped at"
xdotool mousemove $((ox + 100)) $((oy + 305))
"$bin/x_screenshot/x_screenshot" "$out"
echo "gui demo: $(grep 'panel dropped' "$work/demo.out"); screenshot $out"
