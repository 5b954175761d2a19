#!/usr/bin/env bash
# Holds the layering: engine below framework below game, app/tools/bench on top.
#  - an include may not point to a higher layer (a module's tests may use the development
#    server's routes under tools/: it is the local peer the code under test talks to);
#  - a module may not include another module's src/ or detail/ files;
#  - a module's CMake dependencies may not point to a higher layer.
# Prints one "file:line: reason" per violation and exits 1 if there is any.
# Usage: check-layers.sh [ROOT]   (default: the repository this script lives in)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

layers=(engine framework game app tools bench)
sources=()
for layer in "${layers[@]}"; do
    [ -d "$layer" ] || continue
    while IFS= read -r -d '' file; do
        sources+=("$file")
    done < <(find "$layer" \( -name build -prune \) -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0)
done

# Target name -> layer, from every CMakeLists.txt that defines one.
target_layers=$(mktemp)
trap 'rm -f "$target_layers"' EXIT
for layer in "${layers[@]}"; do
    [ -d "$layer" ] || continue
    find "$layer" -name CMakeLists.txt -not -path '*/build/*' -print0 |
        xargs -0 -r awk -v layer="$layer" '
            match($0, /(zelvan_module|add_library|add_executable)\([ \t]*[A-Za-z0-9_.-]+/) {
                s = substr($0, RSTART, RLENGTH); sub(/.*\([ \t]*/, "", s); print s, layer
            }'
done >"$target_layers"

{
    if [ ${#sources[@]} -gt 0 ]; then
        awk '
            function rank(l) {
                if (l == "engine") return 0
                if (l == "framework") return 1
                if (l == "game") return 2
                if (l == "app" || l == "tools" || l == "bench") return 3
                return -1
            }
            FNR == 1 {
                n = split(FILENAME, p, "/")
                layer = p[1]; module = (n > 2 ? p[1] "/" p[2] : p[1])
            }
            match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/) {
                s = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", s); sub(/"$/, "", s)
                m = split(s, q, "/")
                target = q[1]
                if (rank(target) >= 0 && m > 2) {
                    other = q[1] "/" q[2]
                    if (rank(target) > rank(layer) && !(target == "tools" && FILENAME ~ /\/tests\//))
                        printf "%s:%d: %s includes \"%s\" from the higher layer %s\n", FILENAME, FNR, layer, s, target
                    else if (other != module && (s ~ /\/detail\// || s ~ /\/src\//))
                        printf "%s:%d: includes \"%s\", a private file of %s\n", FILENAME, FNR, s, other
                } else if (s ~ /(^|\/)\.\.\// && (s ~ /\/src\// || s ~ /\/detail\//)) {
                    printf "%s:%d: includes \"%s\", a private file of another module\n", FILENAME, FNR, s
                }
            }' "${sources[@]}"
    fi

    for layer in engine framework game; do
        [ -d "$layer" ] || continue
        for list in "$layer"/*/CMakeLists.txt; do
            [ -f "$list" ] || continue
            awk -v layer="$layer" -v map="$target_layers" '
                function rank(l) {
                    if (l == "engine") return 0
                    if (l == "framework") return 1
                    if (l == "game") return 2
                    if (l == "app" || l == "tools" || l == "bench") return 3
                    return -1
                }
                BEGIN { while ((getline line < map) > 0) { split(line, f, " "); of[f[1]] = f[2] } }
                {
                    for (i = 1; i <= NF; i++) {
                        w = $i; gsub(/[()]/, "", w)
                        if (w ~ /^(DEPS|PRIVATE_DEPS|TEST_DEPS|TEST_ENV)$/) { kw = w; continue }
                        if (w in of && rank(of[w]) > rank(layer) && !(kw == "TEST_DEPS" && of[w] == "tools"))
                            printf "%s:%d: depends on %s of the higher layer %s\n", FILENAME, FNR, w, of[w]
                    }
                }' "$list"
        done
    done
} >"$target_layers.out"

if [ -s "$target_layers.out" ]; then
    cat "$target_layers.out"
    echo "check-layers: $(wc -l <"$target_layers.out") violation(s)" >&2
    rm -f "$target_layers.out"
    exit 1
fi
rm -f "$target_layers.out"
echo "check-layers: the layers hold"
