#!/usr/bin/env bash
# Runs a command that must refuse to start: it has to exit non-zero and say why on stderr.
# usage: expect_refusal.sh TEXT COMMAND...
set -uo pipefail
expected=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
said=$(XDG_DATA_HOME=$home "$@" 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || { echo "exited 0; said: $said"; exit 1; }
grep -qF -- "$expected" <<<"$said" || { echo "exit $status without \"$expected\"; said: $said"; exit 1; }
grep -qF -- "$expected" "$home/QuarvelStation/quarvel/quarvel.log" || { echo "the log does not say \"$expected\""; exit 1; }
