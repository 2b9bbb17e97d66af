#!/usr/bin/env bash
# Makes the Debian package from a release build (build/release unless given), checks what it
# holds and what it depends on, holds it to lintian and its metainfo to appstreamcli, installs
# it, plays the installed game headless for a few seconds and removes it again. Needs root or
# sudo, as scripts/setup.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
fail() { echo "package check: $*" >&2; exit 1; }

rm -f "$build"/quarvel_*.deb
log=$(cd "$build" && cpack -G DEB 2>&1) || fail "cpack failed: $log"
debs=("$build"/quarvel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single quarvel_*.deb in $build"
deb=$(realpath "${debs[0]}")

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}')
metainfo=usr/share/metainfo/station.quarvel.quarvel.metainfo.xml
for f in usr/games/quarvel usr/share/applications/quarvel.desktop "$metainfo" \
         usr/share/icons/hicolor/scalable/apps/quarvel.svg usr/share/icons/hicolor/48x48/apps/quarvel.png \
         usr/share/quarvel/assets/library.json usr/share/quarvel/assets/pictures/app/icon.svg \
         usr/share/quarvel/assets/pages/walkthrough.html usr/share/man/man6/quarvel.6.gz \
         usr/share/doc/quarvel/copyright usr/share/doc/quarvel/changelog.gz; do
  grep -qxF "./$f" <<<"$files" || fail "$f is not in the package"
done
stray=$(grep -v -E '^\./usr/(games/quarvel|share/(quarvel|applications|icons|metainfo|man/man6|doc/quarvel|lintian/overrides)/)' <<<"$files" || true)
[ -z "$stray" ] || fail "unexpected files in the package: $stray"
! grep -q '\.ttf$' <<<"$files" || fail "the package bundles fonts that fonts-dejavu-core brings"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

# Every tag lintian has, down to the pedantic ones; the one the package overrides says why in
# packaging/debian/lintian-overrides. Run as root, lintian only warns that it is.
lintian_said=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" 2>&1 |
  grep -v '^running with root privileges is not recommended!$' || true)
[ -z "$lintian_said" ] || fail "lintian: $lintian_said"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstream_said=$(appstreamcli validate --no-net --pedantic "$unpacked/$metainfo" 2>&1) ||
  fail "appstreamcli: $appstream_said"

apt() { out=$(DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -qq "$@" 2>&1) || fail "apt-get $*: $out"; }
installed_before=$(dpkg-query -W -f='${Status}' quarvel 2>/dev/null | grep -c 'install ok installed' || true)
# A home of its own, so the player's saved game and window size stay as they were.
home=$(mktemp -d)
cleanup() {
  rm -rf "$home" "$unpacked"
  [ "$installed_before" -gt 0 ] || apt remove quarvel
}
trap cleanup EXIT
apt install --no-install-recommends "$deb"

[ "$(/usr/games/quarvel --version)" = "quarvel $(dpkg-deb -f "$deb" Version)" ] || fail "--version says $(/usr/games/quarvel --version)"
XDG_DATA_HOME=$home QUARVEL_LOG=info SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/games/quarvel --quit-after 3000 \
  2>"$home/stderr" || fail "the installed game failed: $(cat "$home/stderr")"
expected="quarvel info: playing the content in /usr/share/quarvel/assets"
[ "$(cat "$home/stderr")" = "$expected" ] || fail "the installed game said: $(cat "$home/stderr")"
saved=$home/QuarvelStation/quarvel
[ "$(cat "$saved/quarvel.log" 2>/dev/null)" = "$expected" ] || fail "the installed game's log in $saved is not its stderr"
[ -f "$saved/window.json" ] || fail "the installed game did not remember its window size in $saved"
echo "package check: $(basename "$deb") installs, passes lintian and appstreamcli, plays and closes cleanly"
