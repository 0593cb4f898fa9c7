#!/usr/bin/env bash
# Builds the game, runs it in a window on a virtual display for a number of frames and saves the last
# frame it showed as a PNG picture.
#   scripts/screenshot.sh [OUTPUT.png] [FRAMES]     (defaults: boot.png, 90 frames)
# ZEPH_BUILD names another build folder than the one scripts/run.sh uses.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-boot.png}")"
frames="${2:-90}"
"$root/scripts/xvfb-game.sh" --frames "$frames" --screenshot "$out"
echo "$out"
