#!/bin/sh
# The start menu left open for an hour, headless on the fast (Release) game, over several seeds:
# the demo's four tanks still fight at the end, none of them took damage, and the scene holds no
# more objects at its fullest than in its first minute, give or take what one meteorite shower
# and a few shells add (so nothing piles up: a leak of one object every 90 s fails).
# Usage: demo-hour-sweep.sh TANKARENA FIRST_SEED LAST_SEED
set -eu
game=$1 seed=$2 last=$3
hour=3600 minute=60
slack=40

[ -x "$game" ] || { echo "no game at $game" >&2; exit 1; }
# The value of "NAME":N in a sim line.
field() { printf '%s\n' "$2" | sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p"; }
failed=0
while [ "$seed" -le "$last" ]; do
    first=$("$game" --seed "$seed" --log-level warn sim --scene StartScene --seconds "$minute")
    long=$("$game" --seed "$seed" --log-level warn sim --scene StartScene --seconds "$hour")
    tanks=$(field demo_tanks "$long") damage=$(field demo_damage "$long")
    early=$(field max_objects "$first") most=$(field max_objects "$long")
    echo "seed $seed: demo_tanks $tanks, demo_damage $damage, max_objects $early in a minute, $most in an hour"
    if [ "$tanks" != 4 ] || [ "$damage" != 0 ] || [ "$most" -gt $((early + slack)) ]; then
        echo "seed $seed: the demo did not last the hour as it should: $long" >&2
        failed=1
    fi
    seed=$((seed + 1))
done
exit "$failed"
