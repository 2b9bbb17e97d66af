#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_image, SDL2_ttf and SDL2_mixer from the unpacked Debian sources in
# CACHE/sources as static wasm libraries, into CACHE/VARIANT (VARIANT: threads or single), with
# only the parts the game uses. A finished prefix is kept; delete it to build again.
# Usage: scripts/web/build-libraries.sh CACHE VARIANT
set -euo pipefail
cache=$(realpath -m "$1")
variant=$2
prefix="$cache/$variant"
[[ -f "$prefix/.complete" ]] && exit 0

# The code is made at the Release configuration's -O3, which comes after the common flags (an -Os
# there never counted). The common flags are also what each of SDL's 166 configure checks links
# its test program with: without an -O the link runs no optimizer and a check takes a third of
# the time.
case "$variant" in
  threads) flags="-pthread" threads=ON ;;
  single) flags="" threads=OFF ;;
  *) echo "unknown variant $variant (threads or single)" >&2; exit 2 ;;
esac
source_of() { find "$cache/sources" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }
build() {  # NAME SOURCE CMAKE-ARGUMENTS...
  local name=$1 source=$2
  shift 2
  emcmake cmake -S "$source" -B "$cache/build-$variant/$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" >/dev/null
  cmake --build "$cache/build-$variant/$name" -j "${QS_JOBS:-6}" >/dev/null
  cmake --install "$cache/build-$variant/$name" >/dev/null
}

# The page has no joystick, haptics, sensors, battery or locale the game asks for, and loads no
# shared library.
sdl2() {
  build sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_PTHREADS=$threads -DSDL_THREADS=ON -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_LOADSO=OFF
}
freetype() {
  build freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
sdl2_image() {
  build sdl2-image "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=OFF
}
sdl2_ttf() {
  build sdl2-ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}
sdl2_mixer() {
  build sdl2-mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS=STB
}
# A configure runs on one core: the libraries that do not need each other are built side by side.
side_by_side() {  # FUNCTION...
  local pids=() pid failed=0
  for f in "$@"; do "$f" & pids+=($!); done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return $failed
}
side_by_side sdl2 freetype
side_by_side sdl2_image sdl2_ttf sdl2_mixer
# SDL's companion libraries write a pkg-config file only when built shared: these say the same
# for the static ones.
write_pc() {  # NAME SOURCE-PACKAGE REQUIRES
  local version
  version=$(basename "$(source_of "$2")" | sed -E 's/^.*-([0-9][0-9.]*).*$/\1/')
  cat > "$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, static, for the browser
Version: $version
Requires: $3
Libs: -L\${libdir} -l$1
Cflags: -I\${includedir}/SDL2
PC
}
write_pc SDL2_image libsdl2-image sdl2
write_pc SDL2_ttf libsdl2-ttf "sdl2 freetype2"
write_pc SDL2_mixer libsdl2-mixer sdl2
# The JSON library is headers alone: Debian's own copy serves, beside the others so the build
# finds it without looking at the machine's system headers.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
touch "$prefix/.complete"
