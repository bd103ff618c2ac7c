#!/usr/bin/env bash
# Plays the README's run command as a person would, on a virtual X display:
# scripts/run.sh (install, build, the server's play mode, the client with
# SDL) with the client's automation channel on, while
# tools/table_server/x_person.py clicks with xdotool where the channel says
# the controls are: the start button the table waits with before the first
# hand, then two hands (the first hand's first discard offers a chow
# three ways, --chow-offer: its choices; the first pung offered, a win when
# offered, the end panel, the start button, the next deal), then a tour of the
# screens worth a look (chat tab, quick-phrase menu, player menu, tips,
# a prop used, the players tab, the blog dialog, maximised and restored,
# at each size the trust button above the raised side panel and trust taken
# there),
# then the window's close button, which stops the server. Screenshots go to the folder given
# (default build/normal/play_xvfb/). The display is 1280x1024 unless
# VM_XVFB_SCREEN says otherwise (WxH or WxHxDEPTH): the window opens at its
# own size, shrunk to the display. Needs xvfb and xdotool.
#
# With --match first it plays `run.sh --match` instead: tournaments of one
# hand a round until the rest clock (the round's end banners in front of the
# settlement in the restored window first), the diploma and the failure panel
# have each been on the screen (the first result left by 报名 under it, the
# next tournament then shown at once; the others by 继续), then the leave
# button (x_person.py --match).
#
# With --countdown first it plays two short runs that end in the client's
# close countdown: `run.sh --hands 1` (the settlement while the client
# counts down, then a chat line sent in the countdown and the chat saying it
# was not sent, x_person.py --countdown), then `run.sh --drop-link 2` (the
# server drops the link on the person's second turn; the table then and two
# seconds on, x_person.py --lost-link).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
match=""
countdown=""
if [[ "${1:-}" == "--match" ]]; then match=1; shift; fi
if [[ "${1:-}" == "--countdown" ]]; then countdown=1; shift; fi
out="${1:-$root/build/normal/play_xvfb}"
source "$root/scripts/xvfb-session.sh"
run="$(mktemp -d)"
# run.sh builds what the play needs; the screenshots need their tool too.
bash "$root/scripts/build.sh" normal x_screenshot
runner=""
trap 'kill $runner $xvfb 2>/dev/null || true; rm -rf "$run"' EXIT
screen="${VM_XVFB_SCREEN:-1280x1024}"
[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] && screen+="x24"
xvfb_start "$screen"
shots="$root/build/normal/tools/x_screenshot/x_screenshot"
status=0
if [[ -n "$countdown" ]]; then
  VM_AUTOMATION="$run/channel/vm.sock" VM_AUDIO_DEVICE=null bash "$root/scripts/run.sh" --seed 3 --hands 1 \
    --pace 0.3 --turn-seconds 60 > "$run/run.out" 2>&1 &
  runner=$!
  python3 "$root/tools/table_server/x_person.py" "$run/channel/vm.sock" "$out" --hands 1 --countdown \
    --screenshot "$shots" || status=$?
  wait "$runner" || status=$?
  runner=""
  rm -f "$run/channel/vm.sock"
  VM_AUTOMATION="$run/channel/vm.sock" VM_AUDIO_DEVICE=null bash "$root/scripts/run.sh" --seed 3 --drop-link 2 \
    --pace 0.3 --turn-seconds 60 >> "$run/run.out" 2>&1 &
  runner=$!
  python3 "$root/tools/table_server/x_person.py" "$run/channel/vm.sock" "$out" --hands 99 --lost-link \
    --screenshot "$shots" || status=$?
elif [[ -n "$match" ]]; then
  VM_AUTOMATION="$run/channel/vm.sock" VM_AUDIO_DEVICE=null bash "$root/scripts/run.sh" --match --match-hands 1 \
    --rest-seconds 30 --seed 3 --pace 0.3 --turn-seconds 60 > "$run/run.out" 2>&1 &
  runner=$!
  python3 "$root/tools/table_server/x_person.py" "$run/channel/vm.sock" "$out" --match 8 --seconds 1800 \
    --screenshot "$shots" || status=$?
else
  VM_AUTOMATION="$run/channel/vm.sock" VM_AUDIO_DEVICE=null bash "$root/scripts/run.sh" --seed 3 --turn-seconds 60 --chow-offer > "$run/run.out" 2>&1 &
  runner=$!
  python3 "$root/tools/table_server/x_person.py" "$run/channel/vm.sock" "$out" --hands 2 --close \
    --tour --screenshot "$shots" || status=$?
fi
wait "$runner" || status=$?
grep -E '^(HAND|PLAYED)' "$run/run.out" || true
# A failed run shows the end of what the run command said.
[[ $status -eq 0 ]] || tail -n 20 "$run/run.out"
exit "$status"
