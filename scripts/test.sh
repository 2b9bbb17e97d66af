#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# builds the game as scripts/play.sh does (so both stay buildable), runs every test headless, and
# checks that the game's Debian package installs and starts (scripts/check-package.sh). Then it
# builds the site (scripts/web.sh) and plays it in the browser (tests/web/run.mjs), whose title
# is held to the desktop's. First of all, the content must be what its scripts make
# (scripts/check-content.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-content.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQS_TESTS=OFF
cmake --build build/release -j "$(nproc)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQS_SANITIZE=ON
cmake --build build/test -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
scripts/check-package.sh build/release
scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund)
node tests/web/run.mjs
