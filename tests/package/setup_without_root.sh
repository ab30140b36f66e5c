#!/usr/bin/env bash
# scripts/setup.sh for a user who is not root and has no sudo: it must
# say what to install and how, and stop without trying to install.
# Runs the script with stand-ins for id (not root), dpkg-query (nothing
# installed) and apt-get (records a call), and no sudo on the PATH.
set -euo pipefail
setup=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

for tool in bash cat env grep; do
  ln -s "$(command -v "$tool")" "$stubs/$tool"
done
printf '#!%s\necho 1000\n' "$(command -v bash)" > "$stubs/id"
printf '#!%s\nexit 1\n' "$(command -v bash)" > "$stubs/dpkg-query"
printf '#!%s\ntouch "%s/apt-get-called"\n' "$(command -v bash)" "$stubs" > "$stubs/apt-get"
chmod +x "$stubs/id" "$stubs/dpkg-query" "$stubs/apt-get"

status=0
output=$(PATH=$stubs "$stubs/bash" "$setup" 2>&1) || status=$?
echo "$output"

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$status" -ne 0 ] || fail "exit status 0 without installing anything"
[ ! -e "$stubs/apt-get-called" ] || fail "apt-get was run"
grep -q "apt-get update && apt-get install --no-install-recommends .*qt6-base-dev" <<<"$output" \
  || fail "no apt-get command naming the packages"
grep -q "not run as root" <<<"$output" || fail "no reason given"
echo "setup.sh without root and sudo: ok"
