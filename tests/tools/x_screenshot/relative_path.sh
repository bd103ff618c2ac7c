#!/usr/bin/env bash
# x_screenshot given a relative name writes the picture below the folder
# it runs in (the person's folder), not below the program's own folder.
# Runs on an Xvfb display of its own; skipped (77) without Xvfb.
set -euo pipefail
tool="$1"
[[ -x /usr/bin/Xvfb ]] || { echo "Xvfb is not installed (scripts/deps.sh installs it)"; exit 77; }
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The server writes its display number once it takes clients.
/usr/bin/Xvfb -displayfd 3 -screen 0 320x200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 1 300); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb gave no display"; exit 1; }
mkdir "$work/here"
cd "$work/here"
mkdir sub
DISPLAY=":$(head -n1 "$work/display")" "$tool" sub/shot.png
[[ -s sub/shot.png ]] || { echo "no picture at $work/here/sub/shot.png"; exit 1; }
[[ "$(head -c 4 sub/shot.png | tail -c 3)" == "PNG" ]] || { echo "sub/shot.png is no PNG"; exit 1; }
echo "relative path written in the working folder"
