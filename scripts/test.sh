#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and a build with AddressSanitizer and UBSan. Arguments go to ctest.
#
# The normal build's tests spend most of their time waiting on programs that
# run in real time (the client against the table server), so they run while
# the sanitizer build compiles at a low priority: the compiler takes
# only the processor time the tests leave. The build's output goes to
# build/sanitize/build.log, shown when it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
jobs="${VM_JOBS:-$(nproc)}"

echo "== normal build"
# The benchmarks too: they are not run here, but they must keep building.
bash "$root/scripts/build.sh" normal all benchmarks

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
(cd "$root/build/normal" && ctest --output-on-failure -j "$jobs" "$@") || normal=$?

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
cd "$root/build/sanitize" && ctest --output-on-failure -j "$jobs" "$@"
