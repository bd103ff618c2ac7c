#!/usr/bin/env bash
# Runs the engine demo with the SDL back end on a virtual X display, clicks
# into its edit box, types Chinese with real X input (xdotool), presses the
# button and saves a screenshot of the screen (default
# build/normal/engine_demo_xvfb.png). Fails unless the demo's log shows the
# typed text arriving: Enter in the edit box submits it as the button does,
# so after the click and after each character Enter makes the demo log what
# the box holds, and the next key waits for that line. Needs xvfb and
# xdotool.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/normal/engine_demo_xvfb.png}"
typed="${VM_DEMO_TEXT:-麻将ok}"
bin="$root/build/normal/tools"
source "$root/scripts/xvfb-session.sh"
demo=""
trap 'kill $demo $xvfb 2>/dev/null || true' EXIT
xvfb_start 1024x768x24
mapfile -t chars < <(LC_ALL=C.UTF-8 grep -o . <<<"$typed")
bind_keys "$typed"
log="$bin/engine_demo/engine_demo~0.log"
rm -f "$bin"/engine_demo/engine_demo~*.log
VM_BACKEND=sdl "$bin/engine_demo/engine_demo" &
demo=$!

# How many times the demo has logged the box's text as TEXT.
logged() {
  iconv -f GBK -t UTF-8 "$log" 2>/dev/null | sed 's/^\[[^]]*\] //; s/\r$//' |
    grep -cxF -- "Demo => 你输入了：$1" || true
}
# Does what the rest of the line says, then waits for the demo to log the
# box's text as TEXT once more.
logs_after() {
  local text="$1" before
  shift
  before="$(logged "$text")"
  "$@"
  more() { (($(logged "$text") > before)); }
  wait_until "the box's text \"$text\" in the log after $*" more
}
xvfb_on_fail() { echo "the demo's log ends:" >&2; iconv -f GBK -t UTF-8 "$log" 2>/dev/null | tail -n3 >&2; }

window="$(wait_window "Vellmora")"
focus_window "$window"
read -r ox oy < <(window_origin "$window")
xdotool mousemove $((ox + 200)) $((oy + 180)) click 1
logs_after "（空）" xdotool key Return
text=""
for c in "${chars[@]}"; do
  xdotool type "$c"
  text+="$c"
  logs_after "$text" xdotool key Return
done
# The button submits the same text once more.
logs_after "$text" xdotool mousemove $((ox + 398)) $((oy + 180)) click 1
"$bin/x_screenshot/x_screenshot" "$out"
echo "engine demo: typed \"$typed\" arrived; screenshot $out"
