#!/usr/bin/env bash
# Installs the Debian packages the game and its tests build with, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libgtest-dev
  file  # CPack reads the game's library needs with it when it makes the Debian package
  fonts-dejavu-core  # the faces the content names
  lintian appstream  # the package check holds the package to Debian's rules and the software centres'
  python3  # the scripts that make the content, which CI makes again to compare (scripts/check-content.sh)
  # The game in the browser (scripts/web.sh) and its tests (tests/web/run.mjs): the compiler, the
  # source packages of the libraries, the music's and the fonts' tools for the site, the browser.
  emscripten dpkg-dev vorbis-tools python3-fonttools chromium
)
# The browser tests install their driver with npm; a node that brings its own npm needs no other.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
