#!/usr/bin/env bash
# Builds the game and plays the sample story to both its endings in a window on a virtual display with the
# keys of scripts/playthrough.keys, saving a picture of each map and screen it meets.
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
    1130:guide        # the guide of talking to people, opened by the juice-shop keeper's head
    1205:street       # day one on the street, the player in front of the bookshop
    1380:bubble-a 1590:bubble-b 1800:bubble-c        # the keeper's three speech bubbles
    2033:window-icon  # the bookshop window's icon as she comes up to it
    2103:topic        # the topic panel asking who was in the shop
    2199:street-line  # her line on the street after the thunder
    2300:duel-invite  # the shopkeeper's invitation to a card duel
    2630:duel-board   # the duel board on her first turn, the marker moving
    4600:duel-won     # the duel won
    4935:stairs-icon  # the stairs' icon at the end of her walk
    5100:home         # at home, where the stairs led, walking in from the right
    5322:door-icon    # the home door's icon
    5362:note         # the note's line at the door
    5600:next-day     # the next day's card
    5950:home-day-two # the next morning at home
    5990:walk-a 5996:walk-b 6002:walk-c 6008:walk-d  # walking right, a few frames apart
    6050:run-a 6054:run-b 6058:run-c 6062:run-d      # running right
    6180:right-end-a 6200:right-end-b                # pushing against the room's right end
    6560:left-end-a 6580:left-end-b                  # and against its left end
    6680:idle                                        # standing idle after the walk
)
# Then the shots of the script's recorded rest, written with it; the run ends just after the last.
while read -r shot; do
    case "$shot" in '' | '#'*) ;; *) shots+=("$shot") ;; esac
done <"$root/scripts/playthrough.shots"
args=()
frames=0
for shot in "${shots[@]}"; do
    args+=(--screenshot-at "${shot%%:*}:$out/${shot#*:}.png")
    frames=$((${shot%%:*} > frames ? ${shot%%:*} : frames))
done
"$root/scripts/xvfb-game.sh" --keys "$root/scripts/playthrough.keys" --frames $((frames + 1)) "${args[@]}"
echo "$out"
