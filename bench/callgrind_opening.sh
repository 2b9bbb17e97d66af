#!/bin/sh
# Instructions the drawing thread spends on opening a close-up, the figure that other work on
# the machine does not move:
#   bench/callgrind_opening.sh BUILD_DIR VIEW_FRAME WxH
# opens every close-up of the view on that frame of the main timeline, counting only the taps
# and the frames until each settles, and prints the count divided by the openings.
set -eu
build=$1 view=$2 size=$3
out=$(mktemp)
opened=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --callgrind-out-file="$out" \
  --collect-atstart=no --toggle-collect='*measuredOpening*' \
  "$build/quarvel-bench" --openings "$view" "$size" 2>/dev/null)
total=$(sed -n 's/^summary: //p' "$out")
rm -f "$out"
echo "callgrind.close-up-opening.view-$view.$size: $((total / opened)) instructions/opening over $opened"
