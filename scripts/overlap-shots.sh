#!/usr/bin/env bash
# Pictures of what lies over the table, taken without a display: the README's
# run command with the client headless and its automation channel on, and a
# table server whose four seats keep saying the longest quick phrase
# (--chatter), so a speech bubble shows at every seat. At each window size
# of the screen lint the own turn with the side panel lowered and raised,
# then the settlement of the first hand; the window's own frame is saved,
# one PNG each, into the folder given (default build/normal/overlap_shots/).
#
#   bash scripts/overlap-shots.sh [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/normal/overlap_shots}")"
mkdir -p "$out"
run="$(mktemp -d)"
runner=""
# The run (the server, the client) in a process group of its own, ended
# whole when the pictures are taken.
trap '[[ -n "$runner" ]] && kill -- -"$runner" 2>/dev/null || true; rm -rf "$run"' EXIT
VM_BACKEND=headless VM_AUDIO_DEVICE=null VM_AUTOMATION="$run/vm.sock" \
  setsid bash "$root/scripts/run.sh" --seed 3 --pace 0.3 --turn-seconds 255 --claim-offer --chatter 1 \
  > "$run/run.out" 2>&1 &
runner=$!
status=0
python3 "$root/tools/table_server/overlap_shots.py" "$run/vm.sock" "$out" || status=$?
[[ $status -eq 0 ]] || tail -n 20 "$run/run.out"
exit "$status"
