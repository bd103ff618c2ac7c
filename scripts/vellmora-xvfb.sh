#!/usr/bin/env bash
# Runs the client with the SDL back end on a virtual X display against the
# local table server (logged in, seated, idle), maximises it from the title
# bar, restores it with a double click on the title bar, closes it with its
# close button and saves screenshots of the screen after each step
# (default build/normal/vellmora_xvfb_{start,max,restored}.png). It clicks
# where the client's automation channel says the buttons are, and each step
# waits for its effect: the players seated and the title bar shown, the
# window's size changed, the program ended. Needs xvfb and
# xdotool; the server's transcript shows the single leave at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/normal/vellmora_xvfb}"
bin="$root/build/normal"
export VM_CIPHER_KEY="${VM_CIPHER_KEY:-000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f}"
export VM_CIPHER_IV="${VM_CIPHER_IV:-a0a1a2a3a4a5a6a7a8a9aaabacadaeaf}"
source "$root/scripts/xvfb-session.sh"
run="$(mktemp -d)"
client="" server=""
trap 'kill $client $server $xvfb 2>/dev/null || true; rm -rf "$run"' EXIT
# The server waits for the close as long as the script may run.
printf 'handshake\nexpect 2 0000\nseat\nexpect_closed %d\n' $((${VM_XVFB_SECONDS:-180} * 1000)) > "$run/room.scn"
python3 "$root/tools/table_server/table_server.py" --scenario "$run/room.scn" --transcript "$run/transcript.json" \
  --write-launch XVFB --launch-dir "$run/vellmora" > "$run/server.out" &
server=$!
xvfb_start 1280x1024x24
listening() { grep -q LISTENING "$run/server.out"; }
wait_until "the table server" listening
XDG_RUNTIME_DIR="$run" VM_BACKEND=sdl VM_AUDIO_DEVICE=null VM_AUTOMATION="$run/channel/vm.sock" \
  "$bin/bin/vellmora" XVFB &
client=$!
shot() { "$bin/tools/x_screenshot/x_screenshot" "${out}_$1.png"; }
ask() { python3 "$root/tools/table_server/automation.py" "$run/channel/vm.sock" "$@" 2>/dev/null; }
shown() { ask "dump $1" | grep -qx "visible $1 1"; }
# The centre of a control on the screen, as the channel reports it.
centre() { ask "rect $1" | awk '/^ok/{print $2 + int($4 / 2), $3 + int($5 / 2)}'; }
click_at() { xdotool mousemove "$1" "$2" click "${@:3}" 1; }
size() { xdotool getwindowgeometry --shell "$window" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}'; }
# The client has laid itself out for the window's size: the frame's
# background fills the window.
laid_out() { [[ "$(size)" == "$(ask "rect KW_FW_BACK" | awk '/^ok/{print $4 "x" $5}')" ]]; }
resized() { [[ "$(size)" != "$1" ]] && laid_out; }
sized() { [[ "$(size)" == "$1" ]] && laid_out; }
# Seated: the server sent the four players (three records each), and the
# title bar is on the screen.
seated() {
  (($(grep -c '"cmd": 11200' "$run/transcript.json" 2>/dev/null || true) >= 12)) && shown KW_TITLE_BAR_BTN_CLOSE
}
window="$(wait_window "Vellmora")"
wait_until "the players seated on the screen" seated
# A window that starts maximised is first restored, so that the run starts
# from the normal size.
if shown KW_TITLE_BAR_BTN_RESTORE; then
  before="$(size)"
  click_at $(centre KW_TITLE_BAR_BTN_RESTORE)
  wait_until "the window restored from its start" resized "$before"
fi
start="$(size)"
shot start
click_at $(centre KW_TITLE_BAR_BTN_MAXIMIZE)
wait_until "the window maximised" resized "$start"
shot max
# A double click on the title bar, left of its buttons, restores it.
read -r tx ty tw _ < <(ask "rect KW_TITLE_BAR" | awk '/^ok/{print $2, $3, $4, $5}')
click_at $((tx + tw / 3)) $((ty + 12)) --repeat 2 --delay 80
wait_until "the window restored" sized "$start"
shot restored
click_at $(centre KW_TITLE_BAR_BTN_CLOSE)
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_until "the client to end after its close button" ended "$client"
wait "$client"
client=""
wait_until "the table server to end" ended "$server"
wait "$server" && echo "table server: the client logged in, idled and left once"
