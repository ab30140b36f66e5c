#!/usr/bin/env bash
# Installs the Debian packages that building, testing, benchmarking and
# running Quorx need. Only packages that are missing are installed, so a
# machine that already has everything is left alone and no network is used.
set -euo pipefail

packages=(
  g++ clang libclang-rt-dev cmake ninja-build pkg-config
  clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qemu-user g++-aarch64-linux-gnu g++-s390x-linux-gnu googletest
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  xvfb xauth
  python3 python3-xlib openbox
  weston xwayland qt6-wayland
  appstream
  python3-pyatspi at-spi2-core dbus xclip
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
  dpkg-dev debhelper lintian desktop-file-utils man-db groff-base x11-utils xz-utils
  blhc diffoscope-minimal autopkgtest debootstrap
  x11-xserver-utils wmctrl qt6-gtk-platformtheme gnome-themes-extra
)

# The screen-reader scenarios hear Orca speak German, as a German user does.
locale_missing() {
  ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ] && ! locale_missing; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cat >&2 <<EOF
Quorx needs these Debian packages, which are not installed:
  ${missing[*]}
This script is not run as root and there is no sudo to install them with.
As root, run:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
then run this script again.
EOF
    exit 1
  fi
  sudo=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if locale_missing; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo[@]}" locale-gen
fi
