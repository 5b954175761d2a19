#!/usr/bin/env bash
# Starts the release build of the game. Extra arguments go to the game.
#
# The development server (tools/devserver) runs on 127.0.0.1 for as long as the game does, and
# the game's connectivity probes and its backend point at it, so the game starts connected and
# signs in without internet. The server keeps its players in its own data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

game=build/release/app/zelvan
devserver=build/release/tools/devserver/zelvan-devserver
devserver_data="${XDG_DATA_HOME:-$HOME/.local/share}/zelvan-devserver"

server_pid=""
stop_server() {
    if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
}
trap stop_server EXIT

if [[ -x "$devserver" ]]; then
    server_log=$(mktemp)
    "$devserver" --port 0 --data-dir "$devserver_data" >"$server_log" 2>&1 &
    server_pid=$!
    # The server prints "zelvan-devserver: listening on http://127.0.0.1:PORT" once it listens.
    port=""
    for _ in $(seq 1 100); do
        port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9][0-9]*\).*|\1|p' "$server_log" | head -n 1)
        [[ -n "$port" ]] && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$server_log"
    if [[ -n "$port" ]]; then
        export ZELVAN_PROBE_URLS="http://127.0.0.1:${port}/generate_204"
        export ZELVAN_BACKEND_URL="http://127.0.0.1:${port}"
        export ZELVAN_CLOUD_URL="http://127.0.0.1:${port}"
        export ZELVAN_EXCHANGE_URL="http://127.0.0.1:${port}"
        echo "run.sh: development server on 127.0.0.1:${port}" >&2
    else
        echo "run.sh: the development server did not start; the game probes its usual addresses" >&2
    fi
else
    echo "run.sh: no development server at $devserver; the game probes its usual addresses" >&2
fi

status=0
"$game" --content content "$@" || status=$?
exit "$status"
