#!/usr/bin/env bash
# The built client against the local table server in its play mode (the
# second half of run.sh, after its build):
#
#   bash scripts/play-session.sh BIN [SERVER OPTION...]
#
# BIN is the folder of the built client and its fan_score tool. The server
# takes a free port and writes the launch block once it listens; the client
# plays until its window closes; the server then ends by itself, once the
# client's link has closed, and says its verdict. Exits with the client's
# status, or non-zero with a line saying so when the server stopped with a
# fault (its own last lines are above it). VM_TABLE_SERVER names another
# server program (tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:?usage: play-session.sh BIN [SERVER OPTION...]}"
shift
server="${VM_TABLE_SERVER:-$root/tools/table_server/table_server.py}"
[[ -x "$bin/vellmora" ]] || { echo "no vellmora in $bin" >&2; exit 1; }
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
# The server's end follows the client's close within moments (its page
# site and fan tool closed, its verdict said); one that is still there
# after half a minute is stopped.
for ((tenths = 0; tenths < 300; tenths++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
stopped=""
if kill -0 "$pid" 2>/dev/null; then
  stopped=1
  kill "$pid" 2>/dev/null || true
fi
server_status=0
wait "$pid" || server_status=$?
pid=""
# The hands the server dealt and how they ended.
grep -E '^(HAND|PLAYED)' "$run/server.out" || true
if [[ -n "$stopped" ]]; then
  # Its status is that of the stop the script made, not one of its own.
  echo "the table server did not end within 30 seconds of the client's close; stopped it (a fault of the server)" >&2
  exit 1
fi
if [[ $server_status -ne 0 ]]; then
  echo "the table server stopped with status $server_status: the game ended on a fault of the server" >&2
  exit "$server_status"
fi
exit "$status"
