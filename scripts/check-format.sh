#!/usr/bin/env bash
# Holds the C++ sources to .clang-format. The whole tree is formatted, so only a file that was
# changed without formatting can differ; checking every file takes a few seconds.
# Prints each file that differs and exits 1 if there is any.
# Usage: check-format.sh [ROOT]   (default: the repository this script lives in)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

files=$(mktemp)
trap 'rm -f "$files"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files and new ones that are not ignored, as they are in the work tree.
    git ls-files -z --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' |
        while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done >"$files"
else
    find engine framework game app tools bench \( -name build -prune \) -o -type f \
        \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 2>/dev/null >"$files"
fi

differ=$(xargs -0 -r -P "$(nproc)" -n 50 clang-format --dry-run 2>&1 <"$files" |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$differ" ]; then
    echo "$differ" | sed 's/$/: not formatted (clang-format -i fixes it)/'
    echo "check-format: $(echo "$differ" | wc -l) file(s) differ from .clang-format" >&2
    exit 1
fi
echo "check-format: the sources are formatted"
