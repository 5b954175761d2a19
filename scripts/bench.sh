#!/usr/bin/env bash
# Runs every benchmark program of the release build and prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
for b in build/release/bench/*_bench; do
    echo "== $(basename "$b")"
    "$b"
done
