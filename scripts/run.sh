#!/usr/bin/env bash
# Builds the game and runs it on the bundled sample data: in a window when a display is available,
# headless (for a bounded number of frames) otherwise. Extra arguments go to zeph-game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPH_TESTS=OFF >/dev/null
cmake --build "$build" --target zeph-game

args=(--data "$build/package")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    args+=(--headless --frames "${ZEPH_FRAMES:-1200}")
fi
exec "$build/src/zeph-game" "${args[@]}" "$@"
