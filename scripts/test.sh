#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorx and passes every test:
# the optimised build's suites, then the same suites under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the fuzz targets for a bounded time
# each (QUORX_FUZZ_SECONDS, 30 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset release
cmake --build --preset release
ctest --preset release --label-exclude desktop
# The desktop tests drive a real X server through XTest, which on a machine
# busy with other work now and then loses an event; a scenario that fails
# gets one more run on a fresh server, and fails the command only if that
# fails too. Every other suite gets no second chance.
ctest --preset release --label-regex desktop --repeat until-pass:2

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
scripts/test-architectures.sh

scripts/fuzz.sh
