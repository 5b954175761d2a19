#!/usr/bin/env bash
# Runs the zelvan-worldgen commands on the sample inputs twice with one seed and fails unless
# each run succeeds and the two runs give the same output and the same picture.
# Usage: smoke-test.sh PROGRAM SAMPLES_DIR WORK_DIR
set -euo pipefail
program="$1" samples="$2" work="$3"
rm -rf "$work" && mkdir -p "$work"
for run in 1 2; do
    "$program" place "$samples/area.png" "$samples/objects.json" --seed 7 --out "$work/placement-$run.png" \
        | sed "s|$work/placement-$run.png|PICTURE|" >"$work/place-$run.txt"
    "$program" tiles "$samples/setup.json" "$samples/area.png" --seed 7 >"$work/tiles-$run.txt"
    mkdir -p "$work/regions-$run"
    "$program" regions "$samples/world.json" --seed 7 --out "$work/regions-$run" \
        | sed "s|$work/regions-$run|FOLDER|" >"$work/regions-$run.txt"
done
cmp "$work/place-1.txt" "$work/place-2.txt"
cmp "$work/placement-1.png" "$work/placement-2.png"
cmp "$work/tiles-1.txt" "$work/tiles-2.txt"
cmp "$work/regions-1.txt" "$work/regions-2.txt"
for picture in regions land-types biomes; do
    cmp "$work/regions-1/$picture.png" "$work/regions-2/$picture.png"
done
! grep -q '^error: ' "$work/regions-1.txt"
# Both of the sample's links are welded with a passage, so neither keeps the unset cell.
[ "$(grep -c '^connection ' "$work/regions-1.txt")" -eq 2 ]
! grep -q '^connection .*: (0, 0)$' "$work/regions-1.txt"
grep -q '^Gate: (' "$work/place-1.txt"
grep -q '^same-neighbour rate: ' "$work/tiles-1.txt"
echo "zelvan-worldgen smoke test passed"
