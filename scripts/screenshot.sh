#!/usr/bin/env bash
# Builds the game, runs it in a window on a virtual display for a number of frames and saves the last
# frame it showed as a PNG picture.
#   scripts/screenshot.sh [OUTPUT.png] [FRAMES]     (defaults: boot.png, 90 frames)
# ZEPH_BUILD names another build folder than the one scripts/run.sh uses.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-boot.png}")"
frames="${2:-90}"
"$root/scripts/deps.sh"

build="${ZEPH_BUILD:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPH_TESTS=OFF >/dev/null
cmake --build "$build" --target zeph-game

# A run of its own: no saves or settings of an earlier one change what the boot shows.
persistent="$(mktemp -d)"
trap 'rm -rf "$persistent"' EXIT
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/src/zeph-game" --data "$build/package" --persistent "$persistent" --frames "$frames" --screenshot "$out"
echo "$out"
