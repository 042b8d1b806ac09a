#!/bin/sh
# The long sweep of the idle-player rule on the fast (Release) game: over many seeds, every round
# a standing player's tank plays on ARENA ends (the competitors find it), and the competitors win
# more of those rounds than the player (who wins only when they wipe each other out).
# Usage: idle-player-sweep.sh TANKARENA ARENA FIRST_SEED LAST_SEED
set -eu
game=$1 arena=$2 seed=$3 last=$4
# Simulated seconds from a round's start. Such a round nearly always ends within a minute (over
# 300 seeds on every arena, 7 of 8,400 rounds took 61 to 78 s); one past a minute and a half
# means the competitors lost the player.
round_limit=90
battle_limit=600    # five rounds of a minute, their pauses and the skill pick, with room to spare

[ -x "$game" ] || { echo "no game at $game" >&2; exit 1; }
lost=0 won=0 failed=0
while [ "$seed" -le "$last" ]; do
    status=0
    out=$("$game" --seed "$seed" --log-level warn sim --mode deathmatch --arena "$arena" \
        --max-seconds "$battle_limit") || status=$?
    if [ "$status" -ne 0 ]; then
        echo "seed $seed: the battle did not end (exit $status)"
        failed=1
    fi
    # One line per round: {"event":"round","round":R,"result":"win"|"lose","seconds":S}
    tally=$(printf '%s\n' "$out" | awk -v seed="$seed" -v limit="$round_limit" '
        /"event":"round"/ {
            match($0, /"round":[0-9]+/); r = substr($0, RSTART + 8, RLENGTH - 8) + 0
            match($0, /"seconds":[0-9.]+/); s = substr($0, RSTART + 10, RLENGTH - 10) + 0
            if (s > limit) printf "seed %d round %d on the arena went on for %.3f s\n", seed, r, s > "/dev/stderr"
            if (s > limit) bad = 1
            if ($0 ~ /"result":"win"/) w++; else l++
        }
        END { printf "%d %d %d\n", l + 0, w + 0, bad + 0 }')
    set -- $tally
    lost=$((lost + $1)) won=$((won + $2))
    [ "$3" -eq 0 ] || failed=1
    seed=$((seed + 1))
done
echo "$arena: rounds lost $lost, won $won"
if [ "$lost" -le "$won" ]; then
    echo "a standing player won as many rounds as the competitors" >&2
    failed=1
fi
exit "$failed"
