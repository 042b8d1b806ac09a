#!/usr/bin/env bash
# The sound mix of a whole deathmatch, measured where it leaves the game: the autopilot plays it in
# the window at the fixed frame time, flat out and so faster than real time, and SDL's disk audio
# driver writes what the mixer sends to the speakers (32-bit floats, 2 channels) into a file. Prints
# the share of samples at full scale and exits 1 when it passes 0.1 % (77 when no window can open).
#
# Usage: scripts/measure-mix.sh TANKARENA_BINARY [FRAMES] [SEED]   (default 5400 frames: 90 s of play)
# Needs a display (DISPLAY, e.g. Xvfb) or SDL_VIDEODRIVER=offscreen.
set -euo pipefail

game="$1"
frames="${2:-5400}"
seed="${3:-1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mix.raw" ASAN_OPTIONS=detect_leaks=0 \
  "$game" --seed "$seed" --data-dir "$work/data" --log-level warn \
  play --mode deathmatch --autopilot --width 640 --height 360 --frames "$frames" >"$work/out.txt" 2>&1 || {
    cat "$work/out.txt" >&2
    # No OpenGL here at all: nothing to measure (77 tells ctest the test was skipped).
    if grep -q "cannot open the game window" "$work/out.txt"; then exit 77; fi
    echo "measure-mix: the game failed" >&2
    exit 2
  }
[ -s "$work/mix.raw" ] || { echo "measure-mix: no sound was written" >&2; exit 2; }

od -An -v -f -w4 "$work/mix.raw" | awk '
  { s = $1 < 0 ? -$1 : $1; n++; if (s >= 0.999) full++; if (s >= 0.8899) pinned++; if (s > 1e-6) heard++; if (s > peak) peak = s }
  END {
    share = n ? full / n : 0
    printf "samples %d (%.1f s), heard %.1f %%, peak %.4f, at the limiter ceiling %.3f %%, at full scale %d (%.4f %%)\n",
           n, n / 88200, n ? 100 * heard / n : 0, peak, n ? 100 * pinned / n : 0, full, 100 * share
    if (heard == 0) { print "measure-mix: the battle made no sound" > "/dev/stderr"; exit 2 }
    exit share > 0.001 ? 1 : 0
  }'
