#!/usr/bin/env bash
# Installs what is missing, builds the client, its data set and the tools
# the play needs (not the tests and benchmarks: scripts/test.sh builds
# everything) and runs the client against the local table server in its
# play mode: the server takes a free port, writes the launch block once it
# listens, logs the player in, seats three scripted players and deals hand
# after hand; closing the window stops the server.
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
server="$root/tools/table_server/table_server.py"
if [[ " $* " == *" --help "* || " $* " == *" -h "* ]]; then
  sed -n '2,/^set -e/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
  python3 "$server" --help
  exit 0
fi
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" normal vellmora data_set vmaudio fan_score
bin="$root/build/normal/bin"
[[ -x "$bin/vellmora" ]] || { echo "no vellmora was built" >&2; exit 1; }
# The data set's own cipher values (its Config.ini [SETTINGS]).
export VM_CIPHER_KEY="${VM_CIPHER_KEY:-000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f}"
export VM_CIPHER_IV="${VM_CIPHER_IV:-a0a1a2a3a4a5a6a7a8a9aaabacadaeaf}"
run="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; rm -rf "$run"' EXIT
python3 "$server" --play --fan-score "$bin/fan_score" \
  --write-launch PLAYER --launch-dir "$run/vellmora" "$@" > "$run/server.out" &
pid=$!
# The launch block is written once the server listens; wait for it however
# slowly Python starts on a busy machine, or until the server has gone.
until grep -q '^LAUNCH ' "$run/server.out" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
grep -q '^LAUNCH ' "$run/server.out" || { echo "the table server did not start" >&2; wait "$pid" || true; exit 1; }
status=0
XDG_RUNTIME_DIR="$run" "$bin/vellmora" PLAYER || status=$?
# The hands the server dealt and how they ended.
grep -E '^(HAND|PLAYED)' "$run/server.out" || true
exit "$status"
