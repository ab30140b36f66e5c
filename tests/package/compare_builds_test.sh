#!/usr/bin/env bash
# compare_builds.sh on two small builds: the same package in both, one
# whose contents differ and one the second build lacks. It must name each,
# fail, and pass once only the same package is left.
#
#   compare_builds_test.sh COMPARE_BUILDS.sh
set -euo pipefail
compare=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A package named NAME with a file holding TEXT, in the folder OUT.
package() {
  local out=$1 name=$2 text=$3
  local tree="$work/tree-$name"
  rm -rf "$tree"
  mkdir -p "$tree/DEBIAN" "$tree/usr/share/$name" "$out"
  printf 'Package: %s\nVersion: 1\nArchitecture: all\nMaintainer: Test <test@packages.invalid>\nDescription: test\n' \
    "$name" >"$tree/DEBIAN/control"
  echo "$text" >"$tree/usr/share/$name/file"
  SOURCE_DATE_EPOCH=0 dpkg-deb --root-owner-group --build "$tree" "$out/${name}_1_all.deb" >/dev/null
}

package "$work/first" same "text"
package "$work/first" changed "one text"
package "$work/first" missing "text"
package "$work/second" same "text"
package "$work/second" changed "another text"
{
  echo "Format: 1.8"
  echo "Files:"
  for deb in same changed missing; do
    echo " 0123 456 games optional ${deb}_1_all.deb"
  done
  echo "Checksums-Sha256:"
} >"$work/first/test.changes"

status=0
output=$(bash "$compare" "$work/first/test.changes" "$work/second" 2>&1) || status=$?
echo "$output"
[ "$status" -ne 0 ] || fail "exit status 0 with one package changed and one missing"
grep -q "^same: same_1_all.deb sha256 [0-9a-f]\{64\}$" <<<"$output" || fail "the same package not named"
grep -q "^FAIL: changed_1_all.deb differs" <<<"$output" || fail "the changed package not named"
# diffoscope shows the changed line; without it, cmp names the first byte.
grep -q "^.*+another text$" <<<"$output" || grep -q " differ: byte " <<<"$output" ||
  fail "the difference not shown"
grep -q "^FAIL: the second build made no missing_1_all.deb" <<<"$output" || fail "the missing package not named"

sed -i '/changed\|missing/d' "$work/first/test.changes"
bash "$compare" "$work/first/test.changes" "$work/second" || fail "identical packages called different"
echo "compare_builds.sh: ok"
