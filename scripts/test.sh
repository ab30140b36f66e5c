#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorx and passes every test:
# the format and static checks, the optimised build's suites (the desktop
# scenarios among them, in parallel as users run them, each once), the same
# suites under AddressSanitizer and UndefinedBehaviorSanitizer, the logic's
# and the engine's tests on a baseline x86-64 processor and on arm64 and
# s390x under emulation, the fuzz targets for a bounded time each
# (QUORX_FUZZ_SECONDS, 30 by default), and the Debian package: built,
# checked by blhc and lintian, its extracted program started, built again
# to the same bytes, and its installed-package tests passed with
# autopkgtest in a throwaway Debian root (scripts/package.sh).
# The program is also built without X11, as it builds off Linux desktops.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset release
cmake --build --preset release
scripts/static_checks.sh build/release
cmake --preset no-x11
cmake --build --preset no-x11
ctest --preset release -j "$(nproc)"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
scripts/test-architectures.sh

scripts/fuzz.sh
scripts/package.sh
