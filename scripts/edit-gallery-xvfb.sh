#!/usr/bin/env bash
# Types into the gallery's "edit" scene with real X input: runs ui_gallery
# live (the sdl back end) on a virtual X display, clicks into its first
# edit, presses End and types Chinese (one character from the GBK
# extension among it) with xdotool, then compares the text the edit holds,
# as GBK bytes, with what was expected. The gallery writes the focused
# edit's text back as it changes: the click shows as the first edit's text,
# and each character is typed once the one before it has arrived. Exits 77
# (skipped) when Xvfb or xdotool is missing: nothing in CI needs them.
#   edit-gallery-xvfb.sh [path/to/ui_gallery]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gallery="${1:-$root/build/normal/bin/ui_gallery}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: skipped"; exit 77; }
source "$root/scripts/xvfb-session.sh"
work="$(mktemp -d)"
run=""
trap 'kill $run $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb_start 1024x768x24
typed=(中 丂 文 o k)
all="$(printf '%s' "${typed[@]}")"
bind_keys "$all"
VM_BACKEND=sdl ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$gallery" --scene edit --live --text "$work/text" &
run=$!

gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK | od -An -tx1 | tr -d ' \n'; }
held() { od -An -tx1 "$work/text" 2>/dev/null | tr -d ' \n'; }
holds() { [[ "$(held)" == "$1" ]]; }
wait_text() { wait_until "$1 (expected GBK $(gbk "$2"))" holds "$(gbk "$2")"; }
xvfb_on_fail() { echo "the edit holds GBK $(held)" >&2; }

window="$(wait_window "^Scene$")"
focus_window "$window"
read -r ox oy < <(window_origin "$window")
# The first edit sits at (20, 16) in the scene (tools/ui_gallery/EditScene.h).
text="麻将 Vellmora 欢迎你"
xdotool mousemove $((ox + 30)) $((oy + 20)) click 1
wait_text "the click to focus the first edit" "$text"
xdotool key End
for c in "${typed[@]}"; do
  xdotool type "$c"
  text+="$c"
  wait_text "\"$c\" to arrive after End" "$text"
done
kill -TERM "$run"
status=0
wait "$run" || status=$?
run=""
[[ $status == 0 ]] || xvfb_fail "ui_gallery ended with status $status"
echo "edit gallery: typed \"$all\" arrived as GBK $(held)"
