#!/usr/bin/env bash
# Builds the game for the browser and writes the site to build/web/site: index.html, the game
# built twice (threads/ for pages with cross-origin isolation, single/ for the rest), the web app
# manifest, the icons and a service worker that keeps the build a page plays for offline play.
# The libraries come from Debian's source packages, built once into .web-cache/ (QS_WEB_CACHE).
# Serve the folder with any static server, e.g. `python3 -m http.server -d build/web/site 8000`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=$(realpath -m "${QS_WEB_CACHE:-.web-cache}")
site="$root/build/web/site"
jobs=${QS_JOBS:-$(nproc)}
# Debian's emscripten runs its JavaScript parts with node and looks for their modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

scripts/web/fetch-sources.sh "$cache"
content="$root/build/web/content"
scripts/web/stage-content.sh "$content"
rm -rf "$site"
mkdir -p "$site"
# The two builds share nothing but the content and the sources: they are made side by side.
build_variant() {  # VARIANT
  local variant=$1 prefix="$cache/$1" flags=""
  [[ $variant == threads ]] && flags="-pthread"
  QS_JOBS=$jobs scripts/web/build-libraries.sh "$cache" "$variant"
  # The game reports bad input by exceptions it catches: the page must catch them too. Debian's
  # clang 14 deletes a defaulted == over a member without one where newer compilers do not
  # look: that comparison is never used in the game.
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S . -B "build/web/$variant" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DQS_TESTS=OFF -DQS_WEB_THREADS=$([[ $variant == threads ]] && echo ON || echo OFF) \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DQS_ASSETS_DIR="$content" \
    -DCMAKE_CXX_FLAGS="-fexceptions -Wno-defaulted-function-deleted $flags" -DCMAKE_EXE_LINKER_FLAGS="-fexceptions" >/dev/null
  # The content is packed when the game is linked, and the link does not see the content change.
  rm -f "build/web/$variant/quarvel.js"
  cmake --build "build/web/$variant" -j "$jobs" --target quarvel
}
pids=()
for variant in threads single; do
  { build_variant "$variant" 2>&1 | sed -u "s/^/[$variant] /"; } & pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
(( failed == 0 )) || { echo "the site was not written: a build failed (above)" >&2; exit 1; }
for variant in threads single; do
  mkdir -p "$site/$variant"
  cp "build/web/$variant"/quarvel.{js,wasm} "$site/$variant/"
  # Both builds pack the same content the same way: the site keeps it once.
  if [[ -f "$site/quarvel.data" ]]; then cmp -s "build/web/$variant/quarvel.data" "$site/quarvel.data"
  else cp "build/web/$variant/quarvel.data" "$site/quarvel.data"; fi
  [[ -f "build/web/$variant/quarvel.worker.js" ]] && cp "build/web/$variant/quarvel.worker.js" "$site/$variant/"
done

# The pages the game links to, the icon and the page around the game.
mkdir -p "$site/assets"
cp -r assets/pages "$site/assets/"
cp assets/pictures/app/icon.svg "$site/icon.svg"
cp web/index.html web/start.js web/manifest.webmanifest "$site/"
# The service worker keeps the files of this site under a name made from their contents, so a
# new site replaces the old one whole; of the builds, only the one a page plays.
quoted() { printf '"%s",' "$@" | sed 's/,$//'; }
files=$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
shared=$(quoted ./ $(grep -v -E '^(threads|single)/' <<<"$files"))
builds=""
for variant in threads single; do
  builds+="$variant: [$(quoted $(grep "^$variant/" <<<"$files"))], "
done
sed -e "s|@VERSION@|$version|" -e "s|@SHARED@|$shared|" -e "s|@BUILDS@|${builds%, }|" web/sw.js > "$site/sw.js"
echo "site written to $site ($(du -sh "$site" | cut -f1))"
