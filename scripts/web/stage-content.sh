#!/usr/bin/env bash
# Writes the content a site carries into OUT: the game's content as it is, except that each long
# sound (the music) is compressed with Vorbis, which the browser decodes, where the desktop keeps
# plain PCM in its package, and the fonts keep only the characters the game shows (listed in
# assets/fonts/characters.txt, which a test holds every text of the game to). Needs oggenc
# (Debian's vorbis-tools) and Debian's python3-fonttools.
# Usage: scripts/web/stage-content.sh OUT
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "$1")
command -v oggenc >/dev/null || { echo "oggenc is missing: apt-get install vorbis-tools" >&2; exit 1; }
# Debian's own interpreter, which has Debian's font tools, whatever else comes first on PATH.
python=/usr/bin/python3
"$python" -c "import fontTools.subset" 2>/dev/null || { echo "the font tools are missing: apt-get install python3-fonttools" >&2; exit 1; }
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
for font in "$out"/fonts/*.ttf; do
  # The text is drawn without a shaper, which reads kerning from the old table alone.
  "$python" -m fontTools.subset "$font" --text-file=assets/fonts/characters.txt --legacy-kern --drop-tables+=FFTM \
    --output-file="$font.subset"
  mv "$font.subset" "$font"
done
rm "$out/fonts/characters.txt"
