#!/bin/sh
# Instructions per frame, the figure that other work on the machine does not move:
#   bench/callgrind_frame.sh BUILD_DIR title|title-changed|closeup|first-view WxH [--bare]
# runs N frames of one heavy screen (or of its bare SDL loop) under callgrind, counting only
# the frames, and prints the count divided by N.
set -eu
build=$1 scene=$2 size=$3 bare=${4:-}
frames=30
out=$(mktemp)
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --callgrind-out-file="$out" \
  --collect-atstart=no --toggle-collect='*measured*Frames*' \
  "$build/quarvel-bench" --frames "$scene" "$size" "$frames" $bare >/dev/null 2>&1
total=$(sed -n 's/^summary: //p' "$out")
rm -f "$out"
name="callgrind.$scene${bare:+.bare-sdl-loop}.$size"
echo "$name: $((total / frames)) instructions/frame"
