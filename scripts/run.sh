#!/usr/bin/env bash
# Starts the release build of the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/release/app/zelvan --content content "$@"
