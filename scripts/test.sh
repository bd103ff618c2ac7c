#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and a build with AddressSanitizer and UBSan. Arguments go to ctest.
#
# The tests spend much of their time waiting on programs that run in real
# time (the client against the table server), so a build runs beside each
# test run at a low priority, taking only the processor time the tests
# leave: the sanitizer build beside the normal tests, and the benchmarks
# (built, not run: they must keep building) beside the sanitizer tests.
# A build's output goes to build/<kind>/<what>.log, shown when it fails.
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

build_pid=
build_log=
# start_background_build LOG KIND [TARGET...]: scripts/build.sh at a low
# priority, in a process group of its own, stopped whole if this script
# ends first.
start_background_build() {
  build_log="$1"
  shift
  mkdir -p "$(dirname "$build_log")"
  setsid nice -n 10 bash "$root/scripts/build.sh" "$@" > "$build_log" 2>&1 < /dev/null &
  build_pid=$!
  trap 'kill -- "-$build_pid" 2>/dev/null || true' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
# finish_background_build WHAT: waits for it; on a failure shows its log and
# ends the script.
finish_background_build() {
  local rc=0
  wait "$build_pid" || rc=$?
  trap - EXIT INT TERM
  if ((rc != 0)); then
    cat "$build_log"
    echo "the $1 build failed" >&2
    exit "$rc"
  fi
  tail -n 1 "$build_log"
}

echo "== normal build"
bash "$root/scripts/build.sh" normal

echo "== sanitize build (beside the normal tests; output in $root/build/sanitize/build.log)"
start_background_build "$root/build/sanitize/build.log" sanitize
echo "== normal tests"
normal=0
(cd "$root/build/normal" && ctest --output-on-failure -j "$test_jobs" "$@") || normal=$?
finish_background_build sanitize
((normal == 0)) || exit "$normal"

echo "== benchmarks build (beside the sanitize tests; output in $root/build/normal/benchmarks.log)"
start_background_build "$root/build/normal/benchmarks.log" normal benchmarks
echo "== sanitize tests"
sanitize=0
(cd "$root/build/sanitize" && ctest --output-on-failure -j "$test_jobs" "$@") || sanitize=$?
finish_background_build benchmarks
exit "$sanitize"
