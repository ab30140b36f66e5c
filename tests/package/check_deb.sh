#!/usr/bin/env bash
# Checks a built quorx .deb as a user's Debian would take it, without
# installing it: its files are where policy puts them, apt resolves its
# dependencies against this machine's package lists, its desktop entry,
# metainfo and manual page validate, and the program it carries opens its
# window on an X server.
#
#   check_deb.sh PACKAGE.deb
set -euo pipefail

deb="$(realpath "$1")"
work="$(mktemp -d)"
root="$work/root"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

passes=0
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() {
  echo "ok: $*"
  passes=$((passes + 1))
}

dpkg-deb -x "$deb" "$root"

# --- The files, where Debian policy puts them.
app_id=de.quorx.Quorx
missing=()
for file in \
    usr/games/quorx \
    usr/share/man/man6/quorx.6.gz \
    usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/quorx.png \
    usr/share/icons/hicolor/32x32/apps/quorx.png \
    usr/share/icons/hicolor/48x48/apps/quorx.png \
    usr/share/icons/hicolor/scalable/apps/quorx.svg \
    usr/share/doc/quorx/copyright \
    usr/share/doc/quorx/changelog.Debian.gz; do
  [ -f "$root/$file" ] || missing+=("$file")
done
if [ ${#missing[@]} -eq 0 ]; then
  pass "every file in its place"
else
  fail "not in the package: ${missing[*]}"
fi

# --- The dependencies resolve on this system, and nothing has to go.
if output="$(apt-get install --simulate --no-install-recommends "$deb" 2>&1)"; then
  if grep -q '^Remv ' <<<"$output"; then
    fail "installing would remove packages:"$'\n'"$output"
  else
    pass "apt resolves the dependencies: $(dpkg-deb -f "$deb" Depends)"
  fi
else
  fail "apt cannot install the package:"$'\n'"$output"
fi

# --- What desktops and software centres read.
if output="$(desktop-file-validate "$root/usr/share/applications/$app_id.desktop" 2>&1)" &&
    [ -z "$output" ]; then
  pass "desktop entry"
else
  fail "desktop-file-validate:"$'\n'"$output"
fi
if output="$(appstreamcli validate-tree --no-net --explain "$root" 2>&1)"; then
  pass "metainfo with the desktop entry and the icon it names"
else
  fail "appstreamcli validate-tree:"$'\n'"$output"
fi
if output="$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z \
      "$root/usr/share/man/man6/quorx.6.gz" 2>&1 >/dev/null)" && [ -z "$output" ]; then
  pass "manual page"
else
  fail "man --warnings:"$'\n'"$output"
fi

# --- The program opens its window: an X window named "Quorx" that is
# viewable, on an X server of its own.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
xvfb=$!
deadline=$((SECONDS + 30))
while [ ! -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
  sleep 0.1
done
window=""
if [ ! -s "$work/display" ]; then
  fail "Xvfb did not start:"$'\n'"$(cat "$work/xvfb.log")"
else
  display=":$(head -n 1 "$work/display")"
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" \
    "$root/usr/games/quorx" >"$work/quorx.log" 2>&1 &
  pids+=($!)
  quorx=$!
  deadline=$((SECONDS + 30))
  while [ -z "$window" ] && kill -0 "$quorx" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    for id in $(DISPLAY="$display" xwininfo -root -tree 2>/dev/null |
                  sed -n 's/^ *\(0x[0-9a-f]*\) "Quorx": .*/\1/p'); do
      if DISPLAY="$display" xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        window="$id"
      fi
    done
    [ -n "$window" ] || sleep 0.1
  done
  if [ -n "$window" ]; then
    pass "the window \"Quorx\" shows: $(DISPLAY="$display" xwininfo -id "$window" |
      sed -n 's/^ *-geometry //p')"
  else
    state="still running after 30 s"
    kill -0 "$quorx" 2>/dev/null || { wait "$quorx" && state="ended (exit 0)" || state="ended (exit $?)"; }
    fail "no viewable window \"Quorx\"; the program $state." \
      $'\n'"The program said:"$'\n'"$(cat "$work/quorx.log")" \
      $'\n'"The X server said:"$'\n'"$(cat "$work/xvfb.log")" \
      $'\n'"Its windows:"$'\n'"$(DISPLAY="$display" xwininfo -root -tree 2>&1)"
  fi
fi

echo "package checks: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
