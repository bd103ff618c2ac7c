#!/usr/bin/env bash
# Installs what is missing, builds the client, its data set and the tools
# the play needs (not the tests and benchmarks: scripts/test.sh builds
# everything) and runs the client against the local table server in its
# play mode: the server takes a free port, writes the launch block once it
# listens, logs the player in, seats three scripted players and, once the
# start button (开始) is pressed, deals hand after hand; closing the window
# ends the server too. It exits non-zero,
# saying so, when the server stopped with a fault (scripts/play-session.sh).
#
#   bash scripts/run.sh [SERVER OPTION...]
#
# The options go to the table server (`run.sh --help` lists them all):
#   --seed N          the same walls every run
#   --pace SECONDS    how long a scripted player takes per move (default 1-2)
#   --turn-seconds N  the person's turn clock (default 15); a discard turn
#                     that runs out puts the seat in trust
#   --match           a short tournament instead of endless hands
#   --hands N         leave after N hands
# VM_BACKEND=headless with VM_RUN_FRAMES=N and VM_SHOT=FILE.png runs without
# a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ " $* " == *" --help "* || " $* " == *" -h "* ]]; then
  sed -n '2,/^set -e/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
  python3 "$root/tools/table_server/table_server.py" --help
  exit 0
fi
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" normal vellmora data_set vmaudio fan_score
exec bash "$root/scripts/play-session.sh" "$root/build/normal/bin" "$@"
