#!/usr/bin/env bash
# Builds the game and plays the start of the sample story in a window on a virtual display with the keys
# of scripts/playthrough.keys, saving pictures on chosen frames of the run.
#   scripts/playthrough.sh [OUTPUT_FOLDER]     (default: playthrough/)
# Environment as for scripts/xvfb-game.sh (ZEPH_GAME, ZEPH_BUILD).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-playthrough}")"
mkdir -p "$out"

# The frames the key script leads to: the first logo fully shown, the title before Return is pressed,
# the opening's first line, and the street once the opening has led there.
"$root/scripts/xvfb-game.sh" --keys "$root/scripts/playthrough.keys" --frames 1620 \
    --screenshot-at "100:$out/logo.png" --screenshot-at "540:$out/title.png" \
    --screenshot-at "830:$out/line.png" --screenshot-at "1600:$out/street.png"
echo "$out"
