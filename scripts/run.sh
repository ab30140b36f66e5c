#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorx and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset release
cmake --build --preset release --target quorx
exec ./build/release/quorx "$@"
