#!/usr/bin/env bash
# Plants each kind of layering fault in a small tree and checks that check-layers.sh
# names the file and line of it; a clean tree passes.
set -uo pipefail

check="$(cd "$(dirname "$0")/.." && pwd)/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# A clean tree: engine/core, framework/Core, game/Combat, one tool.
make_tree() {
    local t="$1"
    mkdir -p "$t"/engine/core/{include/engine/core,src,tests} "$t"/engine/reflect/include/engine/reflect/detail \
        "$t"/framework/Core/{include/framework/Core,src,tests} "$t"/game/Combat/{include/game/Combat,src,tests} \
        "$t"/tools/devserver/{include/tools/devserver,src}
    echo 'zelvan_module(engine_core)' >"$t/engine/core/CMakeLists.txt"
    echo 'zelvan_module(engine_reflect DEPS engine_core)' >"$t/engine/reflect/CMakeLists.txt"
    printf 'zelvan_module(korvel_core\n    DEPS engine_core\n    TEST_DEPS zelvan_devserver_routes)\n' \
        >"$t/framework/Core/CMakeLists.txt"
    echo 'zelvan_module(zelvan_combat DEPS engine_core korvel_core)' >"$t/game/Combat/CMakeLists.txt"
    echo 'add_library(zelvan_devserver_routes STATIC src/Routes.cpp)' >"$t/tools/devserver/CMakeLists.txt"
    echo '#pragma once' >"$t/engine/core/include/engine/core/Object.h"
    echo '#pragma once' >"$t/engine/reflect/include/engine/reflect/detail/Codec.h"
    printf '#pragma once\n#include "engine/reflect/detail/Codec.h"\n' >"$t/engine/reflect/include/engine/reflect/Json.h"
    printf '#include "engine/core/Object.h"\n#include "Local.h"\n#include <vector>\n' \
        >"$t/framework/Core/src/Service.cpp"
    echo '#include "tools/devserver/Routes.h"' >"$t/framework/Core/tests/ServiceTest.cpp"
    printf '#include "framework/Core/Service.h"\n#include "engine/core/Object.h"\n' >"$t/game/Combat/src/Cell.cpp"
}

expect() { # name, expected exit, expected text (empty: none), tree
    local name="$1" want="$2" text="$3" tree="$4" out rc
    out=$(bash "$check" "$tree" 2>&1)
    rc=$?
    if [ "$rc" -ne "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; }; then
        echo "FAIL $name: exit $rc (wanted $want), output:"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
        passed=$((passed + 1))
    fi
}

case_tree() { # fresh clean tree for one case
    local t="$work/$1"
    make_tree "$t"
    echo "$t"
}

t=$(case_tree clean)
expect "a clean tree passes" 0 "" "$t"

t=$(case_tree engine-up)
printf '#pragma once\n\n#include "framework/Core/Service.h"\n' >"$t/engine/core/include/engine/core/Object.h"
expect "engine including framework" 1 "engine/core/include/engine/core/Object.h:3: engine includes \"framework/Core/Service.h\"" "$t"

t=$(case_tree framework-up)
printf '#include "game/Combat/Cell.h"\n' >>"$t/framework/Core/src/Service.cpp"
expect "framework including game" 1 "framework/Core/src/Service.cpp:4: framework includes \"game/Combat/Cell.h\"" "$t"

t=$(case_tree tool-in-src)
printf '#include "tools/devserver/Routes.h"\n' >>"$t/framework/Core/src/Service.cpp"
expect "library code including a tool" 1 "framework/Core/src/Service.cpp:4:" "$t"

t=$(case_tree detail)
printf '#include "engine/reflect/detail/Codec.h"\n' >>"$t/game/Combat/src/Cell.cpp"
expect "another module's detail/" 1 "game/Combat/src/Cell.cpp:3: includes \"engine/reflect/detail/Codec.h\", a private file of engine/reflect" "$t"

t=$(case_tree src)
printf '#include "framework/Core/src/Local.h"\n' >>"$t/game/Combat/src/Cell.cpp"
expect "another module's src/ by name" 1 "game/Combat/src/Cell.cpp:3:" "$t"

t=$(case_tree relative-src)
printf '#include "../../../framework/Core/src/Local.h"\n' >>"$t/game/Combat/src/Cell.cpp"
expect "another module's src/ by a relative path" 1 "game/Combat/src/Cell.cpp:3:" "$t"

t=$(case_tree cmake-up)
echo 'zelvan_module(engine_core DEPS korvel_core)' >"$t/engine/core/CMakeLists.txt"
expect "a CMake dependency pointing up" 1 "engine/core/CMakeLists.txt:1: depends on korvel_core of the higher layer framework" "$t"

t=$(case_tree cmake-tool)
printf 'zelvan_module(korvel_core\n    DEPS engine_core zelvan_devserver_routes)\n' >"$t/framework/Core/CMakeLists.txt"
expect "a library depending on a tool" 1 "framework/Core/CMakeLists.txt:2: depends on zelvan_devserver_routes" "$t"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
