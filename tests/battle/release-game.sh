#!/bin/sh
# Brings the Release build of the game in FOLDER up to date, for the sweeps that run on it.
# `make test` builds it before the tests, so here it is usually a check that finds nothing to do.
# Usage: release-game.sh SOURCE FOLDER
set -eu
source=$1 folder=$2
[ -f "$folder/CMakeCache.txt" ] || cmake -S "$source" -B "$folder" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$folder" -j 3 --target tankarena
