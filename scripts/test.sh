#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorx and passes every test:
# the format and static checks, the optimised build's suites (the desktop
# scenarios among them, in parallel as users run them, each once), then the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, then
# the fuzz targets for a bounded time each (QUORX_FUZZ_SECONDS, 30 by
# default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset release
cmake --build --preset release
scripts/static_checks.sh build/release
ctest --preset release -j "$(nproc)"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
scripts/test-architectures.sh

scripts/fuzz.sh
scripts/package.sh
