#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and a build with AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for kind in normal sanitize; do
  echo "== $kind build"
  bash "$root/scripts/build.sh" "$kind"
  (cd "$root/build/$kind" && ctest --output-on-failure -j "${VM_JOBS:-$(nproc)}" "$@")
done
