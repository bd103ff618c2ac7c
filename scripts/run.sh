#!/usr/bin/env bash
# Installs what is missing, builds and runs the client against the local
# table server: the server writes a launch block, logs the player in, seats
# the table and stays idle until the client closes. Extra arguments go to
# the server (for example --scenario FILE). VM_BACKEND=headless with
# VM_RUN_FRAMES=N and VM_SHOT=FILE.png runs without a display.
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
printf 'handshake\nexpect 2 0000\nseat\nexpect_closed 86400000\n' > "$run/room.scn"
python3 "$root/tools/table_server/table_server.py" --scenario "$run/room.scn" \
  --write-launch PLAYER --launch-dir "$run/vellmora" --timeout 3600 "$@" > "$run/server.out" &
server=$!
for _ in $(seq 50); do grep -q LISTENING "$run/server.out" 2>/dev/null && break; sleep 0.1; done
XDG_RUNTIME_DIR="$run" "$bin/vellmora" PLAYER
