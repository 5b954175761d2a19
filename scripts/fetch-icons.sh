#!/usr/bin/env bash
# Fetches the Game Icons set (CC BY 3.0, game-icons.net) that the content tool bakes into the
# sample sprites: one pinned version of its npm package, checked against the registry's
# integrity hash, unpacked into the user's cache (never the repository). Does nothing when the
# pinned version is already there and its archive still matches.
set -euo pipefail

VERSION=1.2.4
# The registry's dist.integrity of that version (sha512, base64).
INTEGRITY="sha512-/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg=="
URL="https://registry.npmjs.org/@iconify-json/game-icons/-/game-icons-${VERSION}.tgz"

CACHE="${ZELVAN_ICON_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvan/game-icons-${VERSION}}"
ARCHIVE="$CACHE/game-icons-${VERSION}.tgz"
WANTED="$(printf '%s' "${INTEGRITY#sha512-}" | base64 -d | od -An -v -tx1 | tr -d ' \n')"

matches() {
    [ -f "$1" ] && [ "$(sha512sum "$1" | cut -d' ' -f1)" = "$WANTED" ]
}

if matches "$ARCHIVE" && [ -f "$CACHE/package/icons.json" ]; then
    exit 0
fi

mkdir -p "$CACHE"
partial="$(mktemp "$CACHE/download.XXXXXX")"
trap 'rm -f "$partial"' EXIT
if ! curl -sSfL --retry 2 -o "$partial" "$URL" 2>/dev/null; then
    echo "fetch-icons: cannot download the icon set from $URL" >&2
    exit 1
fi
if ! matches "$partial"; then
    echo "fetch-icons: the downloaded icon set $VERSION does not match its pinned sha512 integrity hash" >&2
    exit 1
fi
rm -rf "$CACHE/package"
tar -xzf "$partial" -C "$CACHE" package/icons.json package/info.json
mv "$partial" "$ARCHIVE"
echo "fetch-icons: icon set $VERSION in $CACHE"
