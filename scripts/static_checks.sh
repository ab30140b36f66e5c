#!/usr/bin/env bash
# Checks, without changing anything, that every C++ file of the tree is
# formatted as .clang-format says, that src/ keeps to its layers
# (scripts/check_layers.py) and passes the checks of .clang-tidy, compiled
# as a configured build compiles it (its compile_commands.json;
# build/release unless a build folder is given).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

if [ ! -f "$build/compile_commands.json" ]; then
  echo "static_checks: no $build/compile_commands.json; configure first (cmake --preset release)" >&2
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h')
fi
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

python3 scripts/check_layers.py

# The units of src/ as the build lists them; their headers come with them.
# Moc and resource code generated into the build folder is not ours.
echo "clang-tidy: the units of src/"
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$PWD/src/" >"$build/clang-tidy.log" 2>&1 || {
  grep -E -A3 'warning:|error:' "$build/clang-tidy.log" >&2 || cat "$build/clang-tidy.log" >&2
  echo "static_checks: clang-tidy found the above (full output: $build/clang-tidy.log)" >&2
  exit 1
}
echo "static checks passed"
