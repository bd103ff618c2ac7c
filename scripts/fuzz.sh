#!/usr/bin/env bash
# fuzz.sh [target [seconds]] - builds the libFuzzer targets (and only what
# they need) with clang into build/fuzz; with a target name, runs it for the
# given time (default 120 s) under the memory ceiling for hostile input
# (512 MB resident, and no single allocation above it; VM_FUZZ_RSS_MB
# changes it). A run starts from the target's seeds (seeds/<target>/
# beside its sources, read only) and the corpus of earlier runs
# (build/fuzz/corpus/<target>, where new inputs go).
# VM_FUZZ_NO_BUILD=1 runs what is built (for runs side by side).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -z "${VM_FUZZ_NO_BUILD:-}" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_FUZZ=ON -DVM_TESTS=ON -DVM_BENCH=OFF >/dev/null
  cmake --build "$root/build/fuzz" -j "${VM_JOBS:-$(nproc)}" --target fuzz_targets
fi
if [[ $# -ge 1 ]]; then
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  # AddressSanitizer holds freed memory back (256 MB by default) to catch a
  # late use of it; over millions of runs that alone nears the ceiling, so a
  # smaller hold keeps the ceiling a measure of what one input takes.
  export ASAN_OPTIONS="quarantine_size_mb=32${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  exe="$(find "$root/build/fuzz" -type f -name "$1" -perm -u+x | head -n1)"
  [[ -n "$exe" ]] || { echo "no fuzz target $1 was built" >&2; exit 2; }
  seeds="$(find "$root/tests" "$root/tools" -type d -path "*/seeds/$1" | head -n1)"
  [[ -n "$seeds" ]] || { echo "fuzz target $1 has no seeds" >&2; exit 2; }
  mkdir -p "$root/build/fuzz/corpus/$1"
  "$exe" -max_total_time="${2:-120}" -rss_limit_mb="${VM_FUZZ_RSS_MB:-512}" -print_final_stats=1 \
    "$root/build/fuzz/corpus/$1" "$seeds"
fi
