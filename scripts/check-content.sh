#!/usr/bin/env bash
# Makes the content again from its scripts in a copy of the tree and fails on any difference
# from what is committed: a hand edit of a generated file, or a script changed without its
# output. The play scripts of tools/walkthrough are left out: their board search takes a minute,
# and the round-trip test holds each one to what its generator makes.
set -euo pipefail
cd "$(dirname "$0")/.."
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r assets docs src tools "$copy"/
(
  cd "$copy"
  while read -r script; do python3 "tools/art/$script.py"; done < tools/art/order.txt
  python3 tools/sound/make_sounds.py
  python3 tools/pages/walkthrough_page.py
) > "$copy.log" 2>&1 || { cat "$copy.log"; rm -f "$copy.log"; exit 1; }
rm -f "$copy.log"
status=0
for made in assets docs; do
  diff -r -q "$made" "$copy/$made" || status=1
done
if [ "$status" -ne 0 ]; then
  echo "The content above differs from what its scripts make (README: How the content is made)." >&2
fi
exit "$status"
