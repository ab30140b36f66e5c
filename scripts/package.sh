#!/usr/bin/env bash
# Builds the Debian package from a scratch copy of the work tree and proves
# it as Debian proves its own: the build log shows every hardening flag
# (blhc), lintian finds no error and no warning, the package's files and
# program check out (tests/package/check_deb.sh), a second build from
# another copy gives the same bytes, and the installed-package tests
# (debian/tests) pass with autopkgtest in a throwaway Debian root
# (tests/package/run_autopkgtest.sh). dpkg-buildpackage writes its outputs
# beside the tree it builds, so the copy lives in build/package/ and they
# land there too:
#
#   build/package/quorx_<version>_<arch>.deb, .changes, .buildinfo, .build
#   build/package/quorx_<version>.dsc, .debian.tar.xz (the source package)
#   build/package/reproduced/: the second build
#   build/package/autopkgtest/: autopkgtest's log and results
#
# Installs nothing into the system; the throwaway root, under
# build/package/autopkgtest/, is removed after the tests.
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

# A copy of what the work tree holds, changes not yet committed included,
# but nothing git ignores (no build trees). Extra arguments go to the tar
# that writes the copy.
copy_work_tree() {
  local dest="$1"
  shift
  mkdir -p "$dest"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do
        [ -e "$file" ] && printf '%s\0' "$file"
      done |
      tar --null --files-from=- -cf - | tar -xf - -C "$dest" "$@"
  else
    tar --exclude=./build -cf - . | tar -xf - -C "$dest" "$@"
  fi
}

step "scratch copy in $tree"
rm -rf "$out"
copy_work_tree "$tree"

# The source package, for lintian's checks of debian/ itself; the
# upstream tarball is the tree without its debian/.
step "source package"
tar -C "$out" --exclude="quorx-$upstream/debian" --sort=name --owner=0 --group=0 \
  -cJf "$out/quorx_$upstream.orig.tar.xz" "quorx-$upstream"
(cd "$out" && dpkg-source --build "quorx-$upstream")

# The build's log, as a build daemon keeps it, for blhc.
build_log="$out/quorx_${version}_${arch}.build"
step "dpkg-buildpackage"
(cd "$tree" && dpkg-buildpackage -us -uc -b -j2) 2>&1 | tee "$build_log"

# Every compiler and linker call in the log has every hardening flag,
# position-independent executables and immediate binding included (--all).
step "blhc"
if ! blhc --all "$build_log"; then
  echo "blhc: flags missing in $build_log (above)" >&2
  exit 1
fi
echo "blhc: every compiler and linker call has the hardening flags"

# Every tag is shown but errors and warnings alone fail. Overridden tags
# stay hidden: shown, lintian 2.116 counts them towards --fail-on.
step "lintian"
lintian --fail-on error,warning --display-info --pedantic --display-experimental \
  "$out/quorx_${version}_${arch}.changes" "$out/quorx_$version.dsc"
echo "lintian: no error, no warning"

step "package checks"
bash tests/package/check_deb.sh "$out/quorx_${version}_${arch}.deb"

# The same source built again, later, from another copy in another folder
# whose files carry the time of copying, with another umask, locale and time
# zone, and without the tests (which must not change what is built), gives
# the same bytes.
step "second build, for reproducibility"
again="$out/reproduced/elsewhere"
copy_work_tree "$again/quorx-$upstream" --touch
other_umask=0002
[ "$(umask)" != 0002 ] || other_umask=0022
other_locale=de_DE.UTF-8
[ "${LC_ALL:-${LANG:-}}" != de_DE.UTF-8 ] || other_locale=C.UTF-8
echo "umask $other_umask, LC_ALL=$other_locale, TZ=<+14>-14 (was umask $(umask)," \
  "LC_ALL=${LC_ALL:-} LANG=${LANG:-} TZ=${TZ:-})"
(cd "$again/quorx-$upstream" && umask "$other_umask" &&
  env LC_ALL="$other_locale" LANG="$other_locale" TZ='<+14>-14' \
    DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b -j2) >"$again/build.log" 2>&1 || {
  cat "$again/build.log" >&2
  echo "the second build failed (its log above)" >&2
  exit 1
}
bash tests/package/compare_builds.sh "$out/quorx_${version}_${arch}.changes" "$again"

step "autopkgtest in a throwaway root"
bash tests/package/run_autopkgtest.sh "$out/autopkgtest" "$out/quorx_$version.dsc" \
  "$out/quorx_${version}_${arch}.deb"

end_step
echo
printf '%s\n' "${timings[@]}"
echo "package: $((SECONDS - started)) s in all"
