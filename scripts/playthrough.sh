#!/usr/bin/env bash
# Builds the game and plays the sample's first day in a window on a virtual display with the keys of
# scripts/playthrough.keys, saving a picture of each map and screen it meets.
#   scripts/playthrough.sh [OUTPUT_FOLDER]     (default: playthrough/)
# Environment as for scripts/xvfb-game.sh (ZEPH_GAME, ZEPH_BUILD).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-playthrough}")"
mkdir -p "$out"

# The frames the key script leads to (see its comments), each picture named after what it shows.
shots=(
    100:logo          # the first logo fully shown
    540:title         # the title, before Return starts a new game
    830:opening       # the opening's first line over its picture
    1130:street       # day one on the street, the player in front of the bookshop
    1192:window-icon  # the bookshop window's icon as she comes up to it
    1262:topic        # the topic panel asking who was in the shop
    1358:street-line  # her line on the street after the thunder
    1635:stairs-icon  # the stairs' icon at the end of her walk
    1800:home         # at home, where the stairs led, walking in from the right
    2022:door-icon    # the home door's icon
    2062:note         # the note's line at the door
    2300:next-day     # the next day's card
    2650:home-day-two # the next morning at home
    2690:walk-a 2696:walk-b 2702:walk-c 2708:walk-d  # walking right, a few frames apart
    2750:run-a 2754:run-b 2758:run-c 2762:run-d      # running right
    2880:right-end-a 2900:right-end-b                # pushing against the room's right end
    3260:left-end-a 3280:left-end-b                  # and against its left end
    3380:idle                                        # standing idle after the walk
)
args=()
for shot in "${shots[@]}"; do args+=(--screenshot-at "${shot%%:*}:$out/${shot#*:}.png"); done
"$root/scripts/xvfb-game.sh" --keys "$root/scripts/playthrough.keys" --frames 3400 "${args[@]}"
echo "$out"
