#!/usr/bin/env bash
# Pictures of what lies over the table, taken without a display: the README's
# run command with the client headless and its automation channel on, and a
# table server whose four seats keep saying the longest quick phrase
# (--chatter), so a speech bubble shows at every seat. At each window size
# of the screen lint the own turn with the side panel lowered and raised,
# at 1024x738 the first claim offer, trust on and the emotion picker, then
# the settlement of the first hand at each size; the window's own frame is
# saved, one PNG each, into the folder given (default
# build/normal/overlap_shots/).
#
# With --match first it runs a tournament instead (one hand a round, the
# person's seat played by the server, an 8-second rest left to run out) and
# saves the round's end and the rest's end banners over the settlement.
#
#   bash scripts/overlap-shots.sh [--match] [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
match=()
if [[ "${1:-}" == "--match" ]]; then match=(--match); shift; fi
out="$(realpath -m "${1:-$root/build/normal/overlap_shots}")"
mkdir -p "$out"
run="$(mktemp -d)"
runner=""
# The run (the server, the client) in a process group of its own, ended
# whole when the pictures are taken.
trap '[[ -n "$runner" ]] && kill -- -"$runner" 2>/dev/null || true; rm -rf "$run"' EXIT
if [[ ${#match[@]} -gt 0 ]]; then
  options=(--match --match-hands 1 --rest-seconds 8 --seed 3 --pace 0 --turn-seconds 1)
else
  options=(--seed 3 --pace 0.3 --turn-seconds 255 --claim-offer --chatter 1)
fi
VM_BACKEND=headless VM_AUDIO_DEVICE=null VM_AUTOMATION="$run/vm.sock" \
  setsid bash "$root/scripts/run.sh" "${options[@]}" > "$run/run.out" 2>&1 &
runner=$!
status=0
python3 "$root/tools/table_server/overlap_shots.py" "$run/vm.sock" "$out" "${match[@]}" || status=$?
[[ $status -eq 0 ]] || tail -n 20 "$run/run.out"
exit "$status"
