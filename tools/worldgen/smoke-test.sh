#!/usr/bin/env bash
# Runs both zelvan-worldgen commands on the sample inputs twice with one seed and fails unless
# each run succeeds and the two runs give the same output and the same picture.
# Usage: smoke-test.sh PROGRAM SAMPLES_DIR WORK_DIR
set -euo pipefail
program="$1" samples="$2" work="$3"
rm -rf "$work" && mkdir -p "$work"
for run in 1 2; do
    "$program" place "$samples/area.png" "$samples/objects.json" --seed 7 --out "$work/placement-$run.png" \
        | sed "s|$work/placement-$run.png|PICTURE|" >"$work/place-$run.txt"
    "$program" tiles "$samples/setup.json" "$samples/area.png" --seed 7 >"$work/tiles-$run.txt"
done
cmp "$work/place-1.txt" "$work/place-2.txt"
cmp "$work/placement-1.png" "$work/placement-2.png"
cmp "$work/tiles-1.txt" "$work/tiles-2.txt"
grep -q '^Gate: (' "$work/place-1.txt"
grep -q '^same-neighbour rate: ' "$work/tiles-1.txt"
echo "zelvan-worldgen smoke test passed"
