#!/usr/bin/env bash
# Holds the layering: engine below framework below game, app/tools/bench on top.
#  - an include may not point to a higher layer (a module's tests may use the development
#    server's routes under tools/: it is the local peer the code under test talks to);
#  - a module may not include another module's src/ or detail/ files;
#  - a module's CMake dependencies may not point to a higher layer;
#  - the modules of one layer may not form a loop, by includes of library code or by CMake
#    DEPS/PRIVATE_DEPS; each loop is shown as one path with the file:line of every step;
#  - the game's modules sit in group folders (game/<group>/<Module>/), in the order of the
#    README's table of groups (bottom up); a module's library code and CMake dependencies reach
#    only modules of its own group or of groups below it, and the modules left at the top of
#    game/ (its test support) sit above every group. So groups cannot form a loop either.
# Prints one "file:line: reason" per violation and exits 1 if there is any.
# Usage: check-layers.sh [ROOT]   (default: the repository this script lives in)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

layers=(engine framework game app tools bench)

# The game's groups, bottom up: the rows "| `name/` | ..." of the README's table of groups.
groups=""
if [ -f README.md ]; then
    groups=$(sed -n 's/^| `\([a-z][a-z0-9_-]*\)\/` |.*/\1/p' README.md | tr '\n' ' ')
fi
# A folder of game/ without a CMakeLists.txt of its own that holds module folders is a group.
for dir in game/*/; do
    dir="${dir%/}"
    [ -d "$dir" ] && [ ! -f "$dir/CMakeLists.txt" ] && [ "${dir##*/}" != build ] || continue
    if ! ls "$dir"/*/CMakeLists.txt >/dev/null 2>&1; then continue; fi
    case " $groups " in
        *" ${dir##*/} "*) ;;
        *) echo "$dir/: a group of modules that the README's table of groups does not list" >>"${unlisted_groups:=$(mktemp)}" ;;
    esac
done
sources=()
for layer in "${layers[@]}"; do
    [ -d "$layer" ] || continue
    while IFS= read -r -d '' file; do
        sources+=("$file")
    done < <(find "$layer" \( -name build -prune \) -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0)
done

# Target name -> layer, from every CMakeLists.txt that defines one.
target_layers=$(mktemp)
trap 'rm -f "$target_layers" "$target_layers".edges.*' EXIT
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
        awk -v groups="$groups" '
            BEGIN { ng = split(groups, gl, " "); for (i = 1; i <= ng; i++) is_group[gl[i]] = 1 }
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
                if (layer == "game" && n > 3 && (p[2] in is_group)) module = p[1] "/" p[3]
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
        for list in "$layer"/*/CMakeLists.txt "$layer"/*/*/CMakeLists.txt; do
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
                        if (w ~ /^(DEPS|PRIVATE_DEPS|TEST_DEPS|TEST_ENV|FUZZ_DEPS)$/) { kw = w; continue }
                        if (w in of && rank(of[w]) > rank(layer) && !(kw == "TEST_DEPS" && of[w] == "tools"))
                            printf "%s:%d: depends on %s of the higher layer %s\n", FILENAME, FNR, w, of[w]
                    }
                }' "$list"
        done
    done

    # Loops among the modules of one layer. Edges come from library code only: a module's
    # tests may use test-support modules that sit above the module (the AI battle harness).
    # Each edge keeps the first file:line that makes it, so the report is the same every run.
    for layer in engine framework game; do
        [ -d "$layer" ] || continue
        edges="$target_layers.edges.$layer"
        modules=""
        for dir in "$layer"/*/; do
            dir="${dir%/}"; dir="${dir##*/}"
            [ "$dir" = build ] && continue
            if [ "$layer" = game ] && [[ " $groups " == *" $dir "* ]]; then
                for inner in "$layer/$dir"/*/; do
                    inner="${inner%/}"; modules+=" ${inner##*/}"
                done
            else
                modules+=" $dir"
            fi
        done
        library=()
        for file in "${sources[@]}"; do
            case "$file" in "$layer"/*/*) ;; *) continue ;; esac
            case "/$file" in */tests/*) continue ;; esac
            library+=("$file")
        done
        : >"$edges"
        if [ ${#library[@]} -gt 0 ]; then
            awk -v layer="$layer" -v modules="$modules" -v groups="$groups" '
                BEGIN {
                    n = split(modules, m, " "); for (i = 1; i <= n; i++) known[m[i]] = 1; OFS = "\t"
                    ng = split(groups, gl, " "); for (i = 1; i <= ng; i++) is_group[gl[i]] = 1
                }
                FNR == 1 { k = split(FILENAME, p, "/"); from = (k > 3 && (p[2] in is_group) ? p[3] : p[2]) }
                match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/) {
                    s = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", s); sub(/"$/, "", s)
                    if (split(s, q, "/") > 2 && q[1] == layer && q[2] != from && (q[2] in known))
                        print "includes", from, q[2], FILENAME, FNR, "includes \"" s "\""
                }' "${library[@]}" >>"$edges"
        fi

        # CMake: the zelvan_module(...) calls may span lines, so the lists are read as tokens.
        # Targets are owned by the module folder whose CMakeLists.txt (nested ones included)
        # defines them; only DEPS and PRIVATE_DEPS make an edge, test links do not.
        lists=()
        while IFS= read -r -d '' list; do
            lists+=("$list")
        done < <(find "$layer" -mindepth 2 -name CMakeLists.txt -not -path '*/build/*' -print0 | LC_ALL=C sort -z)
        if [ ${#lists[@]} -gt 0 ]; then
            awk -v groups="$groups" '
                BEGIN { OFS = "\t"; ng = split(groups, gl, " "); for (i = 1; i <= ng; i++) is_group[gl[i]] = 1 }
                FNR == 1 { k = split(FILENAME, p, "/"); from = (k > 3 && (p[2] in is_group) ? p[3] : p[2]); state = 0 }
                {
                    line = $0
                    gsub(/"[^"]*"/, " \"\" ", line)   # quoted values may hold "#" or parentheses
                    sub(/#.*/, "", line)
                    gsub(/[()]/, " & ", line)
                    n = split(line, w, " ")
                    for (i = 1; i <= n; i++) {
                        t = w[i]
                        if (state == 0) { if (t == "zelvan_module" || t == "add_library") { call = t; state = 1 }; continue }
                        if (state == 1) { state = (t == "(" ? 2 : 0); depth = 1; kw = ""; continue }
                        if (t == "(") { depth++; continue }
                        if (t == ")") { if (--depth == 0) state = 0; continue }
                        if (state == 2) {
                            if (t ~ /^[A-Za-z0-9_.-]+$/ && !(t in owner)) owner[t] = from
                            state = (call == "zelvan_module" ? 3 : 4)
                            continue
                        }
                        if (state == 4) continue
                        if (t ~ /^(DEPS|PRIVATE_DEPS|TEST_DEPS|TEST_ENV|FUZZ_DEPS)$/) { kw = t; continue }
                        if (kw == "DEPS" || kw == "PRIVATE_DEPS") {
                            nd++; dfrom[nd] = from; dname[nd] = t; dfile[nd] = FILENAME; dline[nd] = FNR
                        }
                    }
                }
                END {
                    for (i = 1; i <= nd; i++)
                        if ((dname[i] in owner) && owner[dname[i]] != dfrom[i])
                            print "cmake", dfrom[i], owner[dname[i]], dfile[i], dline[i], "depends on " dname[i]
                }' "${lists[@]}" >>"$edges"
        fi

        for kind in includes cmake; do
            awk -F '\t' -v layer="$layer" -v kind="$kind" '
                function sorted(a, n,   i, j, x) {
                    for (i = 2; i <= n; i++) {
                        x = a[i]
                        for (j = i - 1; j >= 1 && (a[j] "") > (x ""); j--) a[j + 1] = a[j]
                        a[j + 1] = x
                    }
                }
                # Tarjan: every module of a component gets the same comp[] number.
                function strong(v,   i, w) {
                    index_of[v] = low[v] = counter++
                    stack[++top] = v; on_stack[v] = 1
                    for (i = 1; i <= deg[v]; i++) {
                        w = next_of[v, i]
                        if (!(w in index_of)) {
                            strong(w)
                            if (low[w] < low[v]) low[v] = low[w]
                        } else if (on_stack[w] && index_of[w] < low[v]) {
                            low[v] = index_of[w]
                        }
                    }
                    if (low[v] == index_of[v]) {
                        ncomp++
                        do {
                            w = stack[top--]; on_stack[w] = 0; comp[w] = ncomp; size[ncomp]++
                        } while (w != v)
                    }
                }
                $1 == kind {
                    e = $2 SUBSEP $3
                    if (!(e in file)) {
                        if (!($2 in deg)) { deg[$2] = 0; nodes[++nn] = $2 }
                        if (!($3 in deg)) { deg[$3] = 0; nodes[++nn] = $3 }
                        next_of[$2, ++deg[$2]] = $3
                    } else if (file[e] < $4 || (file[e] == $4 && line[e] + 0 <= $5 + 0)) {
                        next
                    }
                    file[e] = $4; line[e] = $5; text[e] = $6
                }
                END {
                    sorted(nodes, nn)
                    for (i = 1; i <= nn; i++) {
                        v = nodes[i]; k = deg[v]
                        for (j = 1; j <= k; j++) list[j] = next_of[v, j]
                        sorted(list, k)
                        for (j = 1; j <= k; j++) next_of[v, j] = list[j]
                    }
                    for (i = 1; i <= nn; i++) if (!(nodes[i] in index_of)) strong(nodes[i])

                    how = (kind == "includes" ? "includes" : "CMake dependencies")
                    for (i = 1; i <= nn; i++) {
                        s = nodes[i]; c = comp[s]
                        if (size[c] < 2 || (c in reported)) continue
                        reported[c] = 1
                        # The shortest loop through the first module of the component.
                        delete parent; delete seen
                        head = 1; tail = 1; queue[1] = s; seen[s] = 1; last = ""
                        while (head <= tail && last == "") {
                            u = queue[head++]
                            for (j = 1; j <= deg[u]; j++) {
                                w = next_of[u, j]
                                if (comp[w] != c) continue
                                if (w == s) { last = u; break }
                                if (!(w in seen)) { seen[w] = 1; parent[w] = u; queue[++tail] = w }
                            }
                        }
                        k = 0
                        for (v = last; v != s; v = parent[v]) path[++k] = v
                        path[++k] = s
                        shown = s; step = ""; u = s
                        for (j = k - 1; j >= 0; j--) {
                            w = (j == 0 ? s : path[j])
                            shown = shown " -> " w
                            step = step "\n  " file[u, w] ":" line[u, w] ": " text[u, w]
                            u = w
                        }
                        printf "check-layers: %s modules form a loop by %s: %s%s\n", layer, how, shown, step
                        if (size[c] > k) {
                            members = ""
                            for (j = 1; j <= nn; j++) if (comp[nodes[j]] == c) members = members " " nodes[j]
                            printf "  every one of these %d modules reaches every other:%s\n", size[c], members
                        }
                    }
                }' "$edges"
        done

        # The groups' order: an edge may not point to a higher group, nor from a group to a
        # module at the top of game/ (test support). Each pair of modules is named once, at the
        # first file:line that makes it.
        if [ "$layer" = game ] && [ -n "$groups" ]; then
            placed=""
            for list in game/*/*/CMakeLists.txt; do
                [ -f "$list" ] || continue
                dir="${list%/CMakeLists.txt}"; group="${dir%/*}"; group="${group#game/}"
                [[ " $groups " == *" $group "* ]] && placed+=" ${dir##*/}=$group"
            done
            awk -F '\t' -v groups="$groups" -v placed="$placed" '
                BEGIN {
                    ng = split(groups, gl, " "); for (i = 1; i <= ng; i++) order[gl[i]] = i
                    n = split(placed, pl, " ")
                    for (i = 1; i <= n; i++) { split(pl[i], kv, "="); group_of[kv[1]] = kv[2] }
                }
                function rank(m) { return (m in group_of) ? order[group_of[m]] : ng + 1 }
                function where(m) { return (m in group_of) ? "the group " group_of[m] : "the top of game/" }
                {
                    key = $2 SUBSEP $3
                    if (key in seen || rank($3) <= rank($2)) next
                    seen[key] = 1
                    how = ($1 == "includes" ? $6 : $6 " in CMake")
                    printf "%s:%d: %s (%s) %s of %s, which sits above it; groups reach only their own and lower groups\n",
                        $4, $5, $2, where($2), how, $3 " (" where($3) ")"
                }' "$edges"
        fi
    done
    if [ -n "${unlisted_groups:-}" ]; then
        cat "$unlisted_groups"
        rm -f "$unlisted_groups"
    fi
} >"$target_layers.out"

if [ -s "$target_layers.out" ]; then
    cat "$target_layers.out"
    # A loop reports one path with its steps indented below; it counts once.
    echo "check-layers: $(grep -vc '^ ' "$target_layers.out") violation(s)" >&2
    rm -f "$target_layers.out"
    exit 1
fi
rm -f "$target_layers.out"
echo "check-layers: the layers hold"
