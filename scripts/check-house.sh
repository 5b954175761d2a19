#!/usr/bin/env bash
# Holds the house's one-of-each facilities (loggers, lifetimes, float-to-integer steps, module
# dependency lists, shared test fakes, waits on completions); see check-house.py for the rules.
# Prints one "file:line: what is wrong; what to use instead" per breach and exits 1 if any.
# Usage: check-house.sh [ROOT]   (default: the repository this script lives in)
set -euo pipefail

if ! command -v python3 >/dev/null; then
    echo "check-house: python3 is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
exec python3 "$(dirname "$0")/check-house.py" "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
