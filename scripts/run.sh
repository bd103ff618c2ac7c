#!/usr/bin/env bash
# Installs what is missing, builds and runs the client against the local
# table server in its play mode: the server takes a free port, writes the
# launch block, logs the player in, seats three scripted players and deals
# hand after hand; closing the window stops the server. Extra arguments go to
# the server (for example --seed N; `table_server.py --help` states the
# scoring). VM_BACKEND=headless with VM_RUN_FRAMES=N and VM_SHOT=FILE.png
# runs without a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" normal
bin="$root/build/normal/bin"
[[ -x "$bin/vellmora" ]] || { echo "no vellmora was built" >&2; exit 1; }
# The data set's own cipher values (its Config.ini [SETTINGS]).
export VM_CIPHER_KEY="${VM_CIPHER_KEY:-000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f}"
export VM_CIPHER_IV="${VM_CIPHER_IV:-a0a1a2a3a4a5a6a7a8a9aaabacadaeaf}"
run="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null || true; rm -rf "$run"' EXIT
python3 "$root/tools/table_server/table_server.py" --play \
  --write-launch PLAYER --launch-dir "$run/vellmora" "$@" > "$run/server.out" &
server=$!
# Until the server listens (Python starts slowly on a busy machine) or has gone.
until grep -q LISTENING "$run/server.out" 2>/dev/null || ! kill -0 "$server" 2>/dev/null; do sleep 0.1; done
status=0
XDG_RUNTIME_DIR="$run" "$bin/vellmora" PLAYER || status=$?
# The hands the server dealt and how they ended.
grep -E '^(HAND|PLAYED)' "$run/server.out" || true
exit "$status"
