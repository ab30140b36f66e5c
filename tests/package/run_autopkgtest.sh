#!/usr/bin/env bash
# Runs the package's installed-package tests (debian/tests) as Debian's CI
# runs them, with autopkgtest, but in a throwaway Debian root and never on
# this machine: debootstrap makes a minimal root of this machine's release
# from the package mirror this machine's apt uses, autopkgtest installs the
# built packages and each test's dependencies into it and runs the tests
# there (its chroot backend), and the root is removed afterwards.
#
#   run_autopkgtest.sh WORK_DIR SOURCE.dsc PACKAGE.deb...
#
# The source package is unpacked here, and autopkgtest takes its
# debian/tests and the test files they use into the root. WORK_DIR gets the
# unpacked source, the root while it lasts, autopkgtest's log and its
# results (results/: the summary, each test's output and artifacts). Needs root, for debootstrap and chroot
# (sudo where there is one). Everything mounted for the root is mounted in
# a mount namespace of the run's own, and so gone with it.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "run_autopkgtest.sh needs root (debootstrap, chroot) and there is no sudo" >&2
    exit 1
  fi
  exec sudo --preserve-env=PATH -- "$0" "$@"
fi

work="$(realpath -m "$1")"
dsc="$(realpath "$2")"
source_tree="$work/source"
shift 2
debs=()
for deb in "$@"; do
  debs+=("$(realpath "$deb")")
done
root="$work/root"
results="$work/results"
log="$work/autopkgtest.log"

# --- In the run's own mount and process namespace (below): the root, its
# mounts and autopkgtest.
if [ "${QUORX_AUTOPKGTEST_NAMESPACE:-}" = 1 ]; then
  . /etc/os-release
  release="$VERSION_CODENAME"

  # The mirror this machine's apt takes this release from, whichever way its
  # sources are written, and the suites it takes beside it.
  targets="$(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | sort -u)"
  mirror="$(awk -v r="$release" '$1 == "deb" && $3 == r { print $2; exit }' <<<"$targets")"
  if [ -z "$mirror" ]; then
    echo "apt on this machine takes no $release packages from any mirror; its sources:" >&2
    echo "$targets" >&2
    exit 1
  fi
  # How apt reaches the mirror (a proxy; a mirror whose Release files may be
  # past their Valid-Until date) holds for the root and for debootstrap too.
  reach="$(apt-config dump |
    grep -E '^Acquire::(https?::Proxy|Check-Valid-Until|Check-Date) ' || true)"
  proxy="$(apt-config dump --format '%v' Acquire::http::Proxy)"
  if [ -n "$proxy" ]; then
    export http_proxy="$proxy"
  fi

  echo "debootstrap: $release from $mirror"
  if ! debootstrap --variant=minbase --include=apt-utils "$release" "$root" "$mirror" \
      >"$work/debootstrap.log" 2>&1; then
    echo "debootstrap failed:" >&2
    cat "$work/debootstrap.log" >&2
    if [ -f "$root/debootstrap/debootstrap.log" ]; then
      tail -n 100 "$root/debootstrap/debootstrap.log" >&2
    fi
    exit 1
  fi

  awk -v r="$release" '$1 == "deb" && ($3 == r || $3 == r "-updates" || $3 == r "-security") {
      components[$2 " " $3] = components[$2 " " $3] " " $4 }
    END { for (source in components) print "deb " source components[source] }' \
    <<<"$targets" | sort >"$root/etc/apt/sources.list"
  if [ -n "$reach" ]; then
    echo "$reach" >"$root/etc/apt/apt.conf.d/00mirror"
  fi
  # As in a build daemon's root: no service starts from a package installed
  # into it, dpkg does not wait for each file to reach the disk (a root
  # that a crash loses is lost anyway), and apt fetches no translations.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
  echo 'Acquire::Languages "none";' >"$root/etc/apt/apt.conf.d/00no-translations"

  # The devices, terminals, shared memory and kernel views the tests' X
  # server and programs need, as autopkgtest's unshare backend gives them.
  mount -t proc proc "$root/proc"
  for device in null zero full random urandom tty; do
    [ -e "$root/dev/$device" ] || touch "$root/dev/$device"
    mount --bind "/dev/$device" "$root/dev/$device"
  done
  mkdir -p "$root/dev/pts" "$root/dev/shm" "$root/sys"
  mount -t devpts -o noexec,nosuid,newinstance,gid=5,mode=620,ptmxmode=666 devpts "$root/dev/pts"
  ln -sfT /dev/pts/ptmx "$root/dev/ptmx"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount --rbind /sys "$root/sys"

  # --apt-upgrade: the root brought up to date first, as Debian's CI does.
  status=0
  autopkgtest --apt-upgrade --output-dir "$results" --log-file "$log" \
    "${debs[@]}" "$source_tree/" -- chroot "$root" >/dev/null 2>&1 || status=$?
  exit "$status"
fi

# --- Here, on the machine: the namespace, and the cleaning up after it.
rm -rf "$work"
mkdir -p "$work"
if ! dpkg-source --extract "$dsc" "$source_tree" >"$work/dpkg-source.log" 2>&1; then
  cat "$work/dpkg-source.log" >&2
  exit 1
fi
# The packages under test were built from this source: its debian/files
# names them, as after dpkg-buildpackage. autopkgtest then takes the tree
# as built and its tests as they are, instead of installing dpkg-dev into
# the root to prepare an unbuilt one.
for deb in "${debs[@]}"; do
  echo "$(basename "$deb") $(dpkg-deb --field "$deb" Section) $(dpkg-deb --field "$deb" Priority)"
done >"$source_tree/debian/files"
remove_root() {
  # Nothing is mounted below the root out here; the check guards against a
  # mount that leaked all the same, whose files rm would remove.
  if findmnt --list --noheadings --output TARGET | grep -q "^$root/"; then
    echo "not removing $root: something is mounted in it" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}
trap remove_root EXIT

status=0
QUORX_AUTOPKGTEST_NAMESPACE=1 unshare --mount --propagation private --pid --fork --kill-child \
  --mount-proc -- "$0" "$work" "$dsc" "${debs[@]}" || status=$?
remove_root
trap - EXIT

if [ -n "${SUDO_UID:-}" ]; then
  chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$work"
fi
if [ -f "$results/summary" ]; then
  echo "autopkgtest summary:"
  cat "$results/summary"
fi
if [ "$status" -ne 0 ]; then
  echo "autopkgtest failed (exit $status)." >&2
  if [ -f "$log" ]; then
    echo "Its log, $log:" >&2
    cat "$log" >&2
  fi
  exit "$status"
fi
