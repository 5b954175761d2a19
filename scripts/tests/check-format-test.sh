#!/usr/bin/env bash
# Plants an unformatted source in a small tree and checks that check-format.sh names it; a
# formatted tree passes.
set -uo pipefail

check="$(cd "$(dirname "$0")/.." && pwd)/check-format.sh"
style="$(cd "$(dirname "$0")/../.." && pwd)/.clang-format"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/expect.sh"

t="$work/tree"
mkdir -p "$t/game/Combat/src" "$t/build/test"
cp "$style" "$t/.clang-format"
printf 'int Answer()\n{\n    return 42;\n}\n' >"$t/game/Combat/src/Cell.cpp"
git -C "$t" init -q
printf 'build/\n' >"$t/.gitignore"
git -C "$t" add -A
expect "a formatted tree passes" 0 "the sources are formatted" "$t"

printf 'int  Other( ){return 1;}\n' >"$t/game/Combat/src/New.cpp"
expect "a new unformatted file" 1 "game/Combat/src/New.cpp: not formatted" "$t"
rm "$t/game/Combat/src/New.cpp"

printf 'int Answer() { return 42; }\n' >"$t/game/Combat/src/Cell.cpp"
expect "a changed tracked file" 1 "game/Combat/src/Cell.cpp: not formatted" "$t"
printf 'int Answer()\n{\n    return 42;\n}\n' >"$t/game/Combat/src/Cell.cpp"

printf 'int  Ignored( ){return 1;}\n' >"$t/build/test/Generated.cpp"
expect "ignored build output is left alone" 0 "" "$t"

finish
