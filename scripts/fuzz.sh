#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang 14, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for FUZZ_SECONDS seconds (default 60), then prints
# per target the executions, the coverage (libFuzzer's cov: edges, ft: features) and the
# findings (crashes, sanitizer reports, time-outs over 10 s, leaks, allocations over 1 GB).
#
# Usage: fuzz.sh [NAME...]   only the targets named (e.g. SceneDocument FogFile); default all
#   FUZZ_SECONDS=N   how long each target runs (default 60)
#   FUZZ_JOBS=N      how many targets run side by side, one core each (default 1)
#   JOBS=N           build jobs (default: the number of cores)
#
# Each target runs from build/fuzz/work/<Name>/corpus, a copy of its seeds and kept findings
# that later runs go on from, so the repository's corpus is never flooded; findings land in
# build/fuzz/work/<Name>/findings. Exits 1 when any target found something.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${FUZZ_SECONDS:-60}"
parallel="${FUZZ_JOBS:-1}"

test -f build/fuzz/build.ninja || cmake --preset fuzz
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target fuzz_targets

list=build/fuzz/fuzz-targets.txt
work=build/fuzz/work
selected=("$@")

wanted() {
    [ ${#selected[@]} -eq 0 ] && return 0
    local name
    for name in "${selected[@]}"; do [ "$name" = "$1" ] && return 0; done
    return 1
}

run_one() {
    local name="$1" program="$2" inputs="$3"
    local dir="$work/$name"
    mkdir -p "$dir/corpus" "$dir/findings"
    local from
    for from in "$inputs/corpus" "$inputs/regressions"; do
        [ -d "$from" ] && find "$from" -type f ! -name '.*' -exec cp -n {} "$dir/corpus/" \;
    done
    # A finding stops the target; what it found is kept and reported below.
    "$program" "$dir/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/findings/" >"$dir/log" 2>&1 || true
}

names=()
while read -r name program inputs; do
    [ -n "$name" ] || continue
    wanted "$name" || continue
    names+=("$name")
    run_one "$name" "$program" "$inputs" &
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done <"$list"
wait

if [ ${#names[@]} -eq 0 ]; then
    echo "fuzz: no target matches: ${selected[*]}" >&2
    exit 2
fi

found=0
printf '%-18s %8s %12s %8s %8s  %s\n' target seconds executions cov ft findings
for name in "${names[@]}"; do
    dir="$work/$name"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$dir/log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$dir/log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$dir/log" | tail -1 | cut -d' ' -f2)
    findings=$(find "$dir/findings" -type f | sort | sed "s|^$dir/findings/||" | tr '\n' ' ')
    [ -n "$findings" ] && found=1
    printf '%-18s %8s %12s %8s %8s  %s\n' "$name" "${took:--}" "${runs:--}" "${cov:--}" "${ft:--}" "${findings:-none}"
done
if [ "$found" -ne 0 ]; then
    echo "fuzz: findings are in $work/<target>/findings (each target's log beside them)" >&2
    exit 1
fi
