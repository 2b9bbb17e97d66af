#!/usr/bin/env bash
# Fetches Debian's source packages of the libraries the browser build links, into CACHE/sources,
# through a private apt configuration: its deb-src lines are derived from this machine's own apt
# sources, so nothing is installed or changed system-wide and no archive is named here.
# Usage: scripts/web/fetch-sources.sh CACHE
set -euo pipefail
cache=$(realpath -m "$1")
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
sources="$cache/sources"
if [[ -f "$sources/.complete" ]]; then exit 0; fi

apt_root="$cache/apt"
mkdir -p "$apt_root/sources.list.d" "$apt_root/lists/partial" "$apt_root/archives/partial" "$sources"
rm -f "$apt_root/sources.list.d/"*

# The machine's binary sources, turned into the matching source-package sources.
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$apt_root/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f "$f" ]] || continue
  sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" > "$apt_root/sources.list.d/$(basename "$f")"
done

apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_root/sources.list.d"
  -o Dir::State::Lists="$apt_root/lists" -o Dir::Cache::Archives="$apt_root/archives"
  -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="" -o Debug::NoLocking=1)
apt-get "${apt_options[@]}" -qq update
cd "$sources"
apt-get "${apt_options[@]}" -qq source --download-only "${packages[@]}"
for dsc in *.dsc; do
  dpkg-source -x "$dsc" >/dev/null
done
touch .complete
