#!/usr/bin/env bash
# build.sh [normal|sanitize] [TARGET...] - configures and builds into
# build/<kind>: everything, or only the targets named (and what they need).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:-normal}"
shift || true
jobs="${VM_JOBS:-$(nproc)}"
case "$kind" in
  # Line tables (-g1) give backtraces and a debugger's lines at a good part
  # less compile time than full debug information; the test programs are
  # not optimised (the code they test is): most of their compile time was
  # the optimiser's, on code that mostly waits on the code it tests.
  normal)   opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
                  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DVM_TEST_COMPILE_OPTIONS=-O0) ;;
  # Line tables are all a sanitizer's stack trace needs; the test programs
  # themselves are built without optimisation (the code they test keeps -O1).
  sanitize) opts=(-DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON -DVM_BENCH=OFF -DCMAKE_CXX_FLAGS=-O1
                  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVM_TEST_COMPILE_OPTIONS=-O0) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$kind" -G Ninja "${opts[@]}" >/dev/null
targets=()
[[ $# -gt 0 ]] && targets=(--target "$@")
cmake --build "$root/build/$kind" -j "$jobs" "${targets[@]}"
