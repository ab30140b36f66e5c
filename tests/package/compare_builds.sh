#!/usr/bin/env bash
# Compares two builds of the package: every .deb that the first build's
# .changes lists must be in the second build's folder with the same bytes.
# A difference is shown: with diffoscope where it is installed, else with
# cmp and the two packages' file lists and control files side by side.
#
#   compare_builds.sh FIRST.changes SECOND_DIR
set -euo pipefail

changes="$1"
first="$(dirname "$changes")"
second="$2"

debs="$(sed -n '/^Files:/,/^[^ ]/s/^ .* \([^ ]*\.deb\)$/\1/p' "$changes")"
if [ -z "$debs" ]; then
  echo "$changes lists no .deb" >&2
  exit 1
fi

differ=0
for deb in $debs; do
  a="$first/$deb"
  b="$second/$deb"
  if [ ! -f "$b" ]; then
    echo "FAIL: the second build made no $deb" >&2
    differ=1
    continue
  fi
  sum_a="$(sha256sum <"$a" | cut -d' ' -f1)"
  sum_b="$(sha256sum <"$b" | cut -d' ' -f1)"
  if [ "$sum_a" = "$sum_b" ]; then
    echo "same: $deb sha256 $sum_a"
    continue
  fi
  differ=1
  echo "FAIL: $deb differs: sha256 $sum_a (first) and $sum_b (second)" >&2
  if command -v diffoscope >/dev/null 2>&1; then
    diffoscope --text - "$a" "$b" >&2 || true
  else
    cmp "$a" "$b" >&2 || true
    diff -u <(dpkg-deb --contents "$a") <(dpkg-deb --contents "$b") >&2 || true
    diff -u <(dpkg-deb --info "$a") <(dpkg-deb --info "$b") >&2 || true
  fi
done
exit "$differ"
