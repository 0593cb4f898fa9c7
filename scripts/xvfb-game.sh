#!/usr/bin/env bash
# Runs zeph-game in a window on a virtual display of full-HD size, from a fresh persistent folder so that
# no saves or settings of an earlier run change what it shows. Arguments go to zeph-game.
# The Release binary is built first (after the dependency script) unless ZEPH_GAME names a built one;
# ZEPH_BUILD names another build folder than the one scripts/run.sh uses.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ -n "${ZEPH_GAME:-}" ]; then
    game="$ZEPH_GAME"
else
    "$root/scripts/deps.sh"
    build="${ZEPH_BUILD:-$root/build/release}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPH_TESTS=OFF >/dev/null
    cmake --build "$build" --target zeph-game
    game="$build/src/zeph-game"
fi

persistent="$(mktemp -d)"
trap 'rm -rf "$persistent"' EXIT
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$game" --persistent "$persistent" "$@"
