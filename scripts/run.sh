#!/usr/bin/env bash
# Installs what is missing, builds and runs the program.
# Until the client exists this runs the newest engine demo program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" normal
prog="$(cat "$root/scripts/run-target" 2>/dev/null || echo engine_demo)"
exe="$(find "$root/build/normal" -type f -name "$prog" -perm -u+x | head -n1)"
[[ -n "$exe" ]] || { echo "no program $prog was built" >&2; exit 1; }
exec "$exe" "$@"
