#!/usr/bin/env bash
# Writes the content a site carries into OUT: the game's content as it is, except that each long
# sound (the music) is compressed with Vorbis, which the browser decodes, where the desktop keeps
# plain PCM in its package. Needs oggenc (Debian's vorbis-tools).
# Usage: scripts/web/stage-content.sh OUT
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "$1")
command -v oggenc >/dev/null || { echo "oggenc is missing: apt-get install vorbis-tools" >&2; exit 1; }
# Short effects shrink by a few kilobytes at most and would start a little late in some decoders.
long_sound_bytes=100000

rm -rf "$out"
mkdir -p "$out"
cp -r assets/. "$out/"
for wav in "$out"/sounds/*.wav; do
  (( $(stat -c %s "$wav") > long_sound_bytes )) || continue
  # A fixed stream number makes the same file from the same sound every time.
  oggenc --quiet --quality 2 --serial 1 -o "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done
