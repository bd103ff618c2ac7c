#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and a build with AddressSanitizer and UBSan. Arguments go to ctest.
#
# The normal tests spend much of their time waiting on programs that run in
# real time (the client against the table server), so the sanitizer build
# runs beside them at a low priority, taking only the processor time the
# tests leave. Its output goes to build/sanitize/build.log, shown when it
# fails. The benchmarks are not built here (scripts/build.sh normal
# benchmarks builds them): on two processors their build took the whole
# run past its 40 minutes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
jobs="${VM_JOBS:-$(nproc)}"
# Two tests per processor: the longest tests mostly wait on a program that
# runs in real time, and with one test per processor the processors stood
# half idle while they ran.
test_jobs=$((2 * jobs))

echo "== normal build"
bash "$root/scripts/build.sh" normal

mkdir -p "$root/build/sanitize"
log="$root/build/sanitize/build.log"
echo "== sanitize build (beside the normal tests; output in $log)"
# In a process group of its own, stopped whole if this script ends first.
setsid nice -n 10 bash "$root/scripts/build.sh" sanitize > "$log" 2>&1 < /dev/null &
build_pid=$!
trap 'kill -- "-$build_pid" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "== normal tests"
normal=0
(cd "$root/build/normal" && ctest --output-on-failure -j "$test_jobs" "$@") || normal=$?

build=0
wait "$build_pid" || build=$?
trap - EXIT INT TERM
if ((build != 0)); then
  cat "$log"
  echo "the sanitize build failed" >&2
  exit "$build"
fi
tail -n 1 "$log"
((normal == 0)) || exit "$normal"

echo "== sanitize tests"
cd "$root/build/sanitize" && ctest --output-on-failure -j "$test_jobs" "$@"
