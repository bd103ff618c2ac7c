#!/usr/bin/env bash
# Types into the gallery's "edit" scene with real X input: runs ui_gallery
# live (the sdl back end) on a virtual X display, clicks into its first
# edit, presses End and types Chinese (one character from the GBK
# extension among it) with xdotool, then compares the text the edit holds,
# as GBK bytes, with what was expected. Exits 77 (skipped) when Xvfb or
# xdotool is missing: nothing in CI needs them.
#   edit-gallery-xvfb.sh [path/to/ui_gallery]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gallery="${1:-$root/build/normal/bin/ui_gallery}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: skipped"; exit 77; }
work="$(mktemp -d)"
xvfb="" run=""
trap 'kill $run $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# A free display, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
typed="中丂文ok"
VM_BACKEND=sdl ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$gallery" --scene edit --live 6000 --text "$work/text" &
run=$!
window="$(xdotool search --sync --name "^Scene$" | head -n1)"
read -r ox oy < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
sleep 0.5
# The first edit sits at (20, 16) in the scene (tools/ui_gallery/EditScene.h).
xdotool mousemove $((ox + 30)) $((oy + 20)); sleep 0.2
xdotool click 1; sleep 0.2
xdotool key End; sleep 0.2
xdotool type --delay 120 "$typed"; sleep 0.3
wait $run
run=""
want="$(printf '%s' "麻将 Vellmora 欢迎你$typed" | iconv -f UTF-8 -t GBK | od -An -tx1 | tr -d ' \n')"
got="$(od -An -tx1 "$work/text" 2>/dev/null | tr -d ' \n')"
if [[ "$got" == "$want" ]]; then
  echo "edit gallery: typed \"$typed\" arrived as GBK $got"
else
  echo "edit gallery: expected GBK $want, the edit holds $got" >&2
  exit 1
fi
