#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQS_TESTS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/quarvel "$@"
