# Sourced by the scripts that drive a window on a virtual X display. They
# wait for what they need to see, never for a fixed time; one deadline for
# the whole run ($VM_XVFB_SECONDS, default 180: a machine under heavy load
# starts Python and the programs slowly) is reached only by a fault.
#
#   xvfb_start WxHxD        starts Xvfb on :$VM_XVFB_DISPLAY, else on a free
#                           display, waits until it takes clients and
#                           exports DISPLAY; its pid is $xvfb
#   wait_until WHAT CMD...  runs CMD until it succeeds; at the deadline the
#                           run fails, naming WHAT
#   wait_window NAME        prints the id of the first viewable window whose
#                           name matches (the engine shows its windows once
#                           their screen is built)
#   focus_window ID         gives the window the keyboard focus and waits
#                           until the server says it has it
#   window_origin ID        prints the window's screen position "X Y"
#   bind_keys TEXT          binds the characters of TEXT to keys, so that
#                           xdotool types them without remapping a key
#                           under the program's feet (x-bind-keys.py)

xvfb_scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
xvfb_name="$(basename "$0")"
xvfb_deadline=$((SECONDS + ${VM_XVFB_SECONDS:-180}))
xvfb=""
# A step that fails under set -e says which it was.
trap 'echo "$xvfb_name: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# A script may define xvfb_on_fail to say more (what it saw last).
xvfb_fail() {
  echo "$xvfb_name: $*" >&2
  if declare -F xvfb_on_fail >/dev/null; then xvfb_on_fail; fi
  exit 1
}

wait_until() {
  local what="$1"
  shift
  until "$@"; do
    ((SECONDS < xvfb_deadline)) || xvfb_fail "gave up waiting for $what"
    sleep 0.05
  done
}

xvfb_start() {
  local ready display=()
  ready="$(mktemp)"
  [[ -n "${VM_XVFB_DISPLAY:-}" ]] && display=(":$VM_XVFB_DISPLAY")
  # -displayfd: the server writes its display number once it takes
  # clients; -noreset keeps the keyboard map between clients.
  Xvfb "${display[@]}" -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$ready" >/dev/null 2>&1 &
  xvfb=$!
  xvfb_ready() {
    kill -0 "$xvfb" 2>/dev/null || xvfb_fail "Xvfb ${display[*]} did not start (display taken?)"
    [[ -s "$ready" ]]
  }
  wait_until "the X server" xvfb_ready
  DISPLAY=":$(head -n1 "$ready")"
  export DISPLAY
  rm -f "$ready"
}

xvfb_found=""
xvfb_window_named() {
  xvfb_found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)"
  [[ -n "$xvfb_found" ]]
}

wait_window() {
  wait_until "a window named \"$1\"" xvfb_window_named "$1"
  echo "$xvfb_found"
}

xvfb_focused_on() {
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

focus_window() {
  xdotool windowfocus "$1"
  wait_until "the keyboard focus on window $1" xvfb_focused_on "$1"
}

window_origin() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

bind_keys() {
  python3 "$xvfb_scripts/x-bind-keys.py" "$1"
}
