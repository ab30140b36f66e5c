#!/usr/bin/env bash
# Builds the Debian package from a scratch copy of the work tree, checks it
# with lintian (no error and no warning may remain) and checks that it
# works (tests/package/check_deb.sh). dpkg-buildpackage writes its outputs
# beside the tree it builds, so the copy lives in build/package/ and they
# land there too:
#
#   build/package/quorx_<version>_<arch>.deb, .changes, .buildinfo
#   build/package/quorx_<version>.dsc, .debian.tar.xz (the source package)
#
# Installs nothing into the system.
set -euo pipefail
cd "$(dirname "$0")/.."

version="$(dpkg-parsechangelog -S Version)"
upstream="${version%-*}"
upstream="${upstream#*:}"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"
out="build/package"
tree="$out/quorx-$upstream"

# Each step's time, for the summary at the end.
started=$SECONDS
timings=()
step_name=""
end_step() {
  if [ -n "$step_name" ]; then
    timings+=("$step_name: $((SECONDS - step_started)) s")
  fi
}
step() {
  end_step
  step_name="$1"
  step_started=$SECONDS
  echo "== $1"
}

step "scratch copy in $tree"
rm -rf "$out"
mkdir -p "$tree"
# What the work tree holds, changes not yet committed included, but nothing
# git ignores (no build trees).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      [ -e "$file" ] && printf '%s\0' "$file"
    done |
    tar --null --files-from=- -cf - | tar -xf - -C "$tree"
else
  tar --exclude=./build -cf - . | tar -xf - -C "$tree"
fi

# The source package, for lintian's checks of debian/ itself; the
# upstream tarball is the tree without its debian/.
step "source package"
tar -C "$out" --exclude="quorx-$upstream/debian" --sort=name --owner=0 --group=0 \
  -cJf "$out/quorx_$upstream.orig.tar.xz" "quorx-$upstream"
(cd "$out" && dpkg-source --build "quorx-$upstream")

step "dpkg-buildpackage"
(cd "$tree" && dpkg-buildpackage -us -uc -b -j2)

# Every tag is shown but errors and warnings alone fail. Overridden tags
# stay hidden: shown, lintian 2.116 counts them towards --fail-on.
step "lintian"
lintian --fail-on error,warning --display-info --pedantic --display-experimental \
  "$out/quorx_${version}_${arch}.changes" "$out/quorx_$version.dsc"
echo "lintian: no error, no warning"

step "package checks"
bash tests/package/check_deb.sh "$out/quorx_${version}_${arch}.deb"

end_step
echo
printf '%s\n' "${timings[@]}"
echo "package: $((SECONDS - started)) s in all"
