#!/usr/bin/env bash
# The logic's and the engine's tests beyond this machine's processor:
#
# - the optimised build's test programs under qemu-user on a baseline
#   x86-64 processor (qemu64: no SSE4.1, no POPCNT), the one the build
#   targets;
# - a cross build for arm64 and one for s390x (big-endian) with Debian's
#   cross compilers (the presets of the same names), their test programs
#   run under qemu-user; the long ones are left out.
#
# Each run must give the same draws as the table recorded on x86-64. Part
# of scripts/test.sh; on its own it sets up and builds what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

targets=(quorx_logic_tests quorx_engine_tests)
programs=(tests/logic/quorx_logic_tests tests/engine/quorx_engine_tests)
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target "${targets[@]}"

summary=()
failed=0

# Effect: runs a test step, times it and notes the outcome. (Within the
# step, errexit is off: each function below returns its own failure.)
step() {
  local name="$1"
  shift
  local start=$SECONDS status=0
  echo "== $name"
  "$@" || status=$?
  local line="$name: $((SECONDS - start)) s"
  if [ "$status" -eq 0 ]; then
    summary+=("$line: ok")
  else
    summary+=("$line: FAILED (exit $status)")
    failed=1
  fi
}

# Effect: runs every test program of a build under the emulator, each as
# one process (much faster under emulation than one per test case).
run_programs() {
  local build="$1" program status=0
  shift
  for program in "${programs[@]}"; do
    "$@" "$build/$program" --gtest_brief=1 || status=1
  done
  return "$status"
}

step "x86-64 baseline (qemu64)" run_programs build/release qemu-x86_64 -cpu qemu64

# Effect: configures and builds a cross preset, then runs its test
# programs under qemu-user with the target's libraries (Debian's cross
# packages under /usr/<triplet>), as its toolchain file has CTest do.
cross() {
  local preset="$1" triplet="$2" qemu="$3"
  cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" --parallel 2 --target "${targets[@]}" &&
    run_programs "build/$preset" "$qemu" -L "/usr/$triplet"
}

step "arm64 under qemu-aarch64" cross arm64 aarch64-linux-gnu qemu-aarch64
step "s390x under qemu-s390x" cross s390x s390x-linux-gnu qemu-s390x

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
