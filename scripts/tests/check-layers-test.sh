#!/usr/bin/env bash
# Plants each kind of layering fault in a small tree and checks that check-layers.sh
# names the file and line of it; a clean tree passes.
set -uo pipefail

check="$(cd "$(dirname "$0")/.." && pwd)/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/expect.sh"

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

add_module() { # tree, game folder, target: an empty game module beside Combat
    mkdir -p "$1/game/$2"/{include/game/$2,src,tests}
    echo "zelvan_module($3 DEPS zelvan_combat)" >"$1/game/$2/CMakeLists.txt"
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

t=$(case_tree include-loop)
add_module "$t" Map zelvan_map
add_module "$t" Screens zelvan_screens
printf '#include "game/Map/PlayerMapNavigation.h"\n#include "game/Screens/ZelvanScreenHolder.h"\n' \
    >"$t/game/Map/src/PlayerMapNavigation.cpp"
printf '#pragma once\n\n#include "game/Map/IMapService.h"\n' >"$t/game/Screens/include/game/Screens/MapScreenData.h"
expect_all "two modules including each other" 1 "$t" \
    'check-layers: game modules form a loop by includes: Map -> Screens -> Map' \
    '  game/Map/src/PlayerMapNavigation.cpp:2: includes "game/Screens/ZelvanScreenHolder.h"' \
    '  game/Screens/include/game/Screens/MapScreenData.h:3: includes "game/Map/IMapService.h"' \
    'check-layers: 1 violation(s)'

t=$(case_tree include-loop-3)
add_module "$t" Map zelvan_map
add_module "$t" Screens zelvan_screens
add_module "$t" Battle zelvan_battle
echo '#include "game/Map/IMapService.h"' >"$t/game/Battle/src/BattleService.cpp"
printf '#pragma once\n#include "game/Combat/Cell.h"\n#include "game/Screens/Holder.h"\n' \
    >"$t/game/Map/include/game/Map/IMapService.h"
printf '#include "game/Screens/Holder.h"\n#include "game/Battle/BattleService.h"\n' >"$t/game/Screens/src/Holder.cpp"
expect_all "three modules in a loop of includes" 1 "$t" \
    'check-layers: game modules form a loop by includes: Battle -> Map -> Screens -> Battle' \
    '  game/Battle/src/BattleService.cpp:1: includes "game/Map/IMapService.h"' \
    '  game/Map/include/game/Map/IMapService.h:3: includes "game/Screens/Holder.h"' \
    '  game/Screens/src/Holder.cpp:2: includes "game/Battle/BattleService.h"' \
    'check-layers: 1 violation(s)'

t=$(case_tree cmake-loop)
add_module "$t" Map zelvan_map
add_module "$t" Screens zelvan_screens
printf 'zelvan_module(zelvan_map\n    DEPS zelvan_combat\n    PRIVATE_DEPS korvel_core zelvan_screens\n    TEST_DEPS engine_core)\n' \
    >"$t/game/Map/CMakeLists.txt"
mkdir -p "$t/game/Screens/Popup/src"
echo 'zelvan_module(zelvan_popup DEPS zelvan_map)' >"$t/game/Screens/Popup/CMakeLists.txt"
expect_all "a loop of CMake dependencies through a nested target" 1 "$t" \
    'check-layers: game modules form a loop by CMake dependencies: Map -> Screens -> Map' \
    '  game/Map/CMakeLists.txt:3: depends on zelvan_screens' \
    '  game/Screens/Popup/CMakeLists.txt:1: depends on zelvan_map' \
    'check-layers: 1 violation(s)'

t=$(case_tree tests-loop)
add_module "$t" Map zelvan_map
add_module "$t" Screens zelvan_screens
echo 'zelvan_module(zelvan_screens DEPS zelvan_map)' >"$t/game/Screens/CMakeLists.txt"
printf 'zelvan_module(zelvan_map\n    TEST_DEPS zelvan_screens)\n' >"$t/game/Map/CMakeLists.txt"
echo '#include "game/Map/IMapService.h"' >"$t/game/Screens/src/Holder.cpp"
echo '#include "game/Screens/Holder.h"' >"$t/game/Map/tests/MapTest.cpp"
mkdir -p "$t/game/Map/Harness/tests"
echo '#include "game/Screens/Holder.h"' >"$t/game/Map/Harness/tests/HarnessTest.cpp"
expect "a loop only through tests passes" 0 "check-layers: the layers hold" "$t"

# The game's modules in groups, ordered by the README's table: foundation below combat below shell.
group_tree() {
    local t="$work/$1"
    make_tree "$t"
    mkdir -p "$t"/game/{foundation,combat,shell}
    mv "$t/game/Combat" "$t/game/combat/Combat"
    for m in foundation/Utils:zelvan_utils shell/Screens:zelvan_screens Testing:zelvan_testing; do
        mkdir -p "$t/game/${m%%:*}"/{include/game/${m%%:*},src,tests}
        echo "zelvan_module(${m##*:})" >"$t/game/${m%%:*}/CMakeLists.txt"
    done
    printf '%s\n' '# Zelvan' '' '| group | what it holds |' '|---|---|' '| `foundation/` | contracts |' \
        '| `combat/` | the battle |' '| `shell/` | the screens |' >"$t/README.md"
    echo '#include "game/Utils/Text.h"' >>"$t/game/combat/Combat/src/Cell.cpp"
    echo '#include "game/Combat/Cell.h"' >"$t/game/shell/Screens/src/Holder.cpp"
    echo '#include "game/Testing/Fake.h"' >"$t/game/combat/Combat/tests/CellTest.cpp"
    echo "$t"
}

t=$(group_tree groups-clean)
expect "modules that reach their own and lower groups pass" 0 "check-layers: the layers hold" "$t"

t=$(group_tree group-up)
echo '#include "game/Screens/Holder.h"' >>"$t/game/combat/Combat/src/Cell.cpp"
: >"$t/game/shell/Screens/src/Holder.cpp"
printf 'zelvan_module(zelvan_utils\n    PRIVATE_DEPS zelvan_combat)\n' >"$t/game/foundation/Utils/CMakeLists.txt"
expect_all "an include and a CMake dependency from a lower group to a higher one" 1 "$t" \
    'game/combat/Combat/src/Cell.cpp:4: Combat (the group combat) includes "game/Screens/Holder.h" of Screens (the group shell), which sits above it; groups reach only their own and lower groups' \
    'game/foundation/Utils/CMakeLists.txt:2: Utils (the group foundation) depends on zelvan_combat in CMake of Combat (the group combat), which sits above it; groups reach only their own and lower groups' \
    'check-layers: 2 violation(s)'

t=$(group_tree group-to-top)
echo '#include "game/Testing/Fake.h"' >>"$t/game/shell/Screens/src/Holder.cpp"
expect "library code of a group including the test support at the top of game/" 1 \
    'game/shell/Screens/src/Holder.cpp:2: Screens (the group shell) includes "game/Testing/Fake.h" of Testing (the top of game/), which sits above it' "$t"

t=$(group_tree group-unlisted)
mkdir -p "$t/game/worldmap/Map/src"
echo 'zelvan_module(zelvan_map)' >"$t/game/worldmap/Map/CMakeLists.txt"
expect "a group folder the README does not list" 1 \
    "game/worldmap/: a group of modules that the README's table of groups does not list" "$t"

t=$(group_tree group-src)
echo '#include "game/Combat/src/Local.h"' >>"$t/game/shell/Screens/src/Holder.cpp"
expect "a grouped module including another module's src/" 1 \
    'game/shell/Screens/src/Holder.cpp:2: includes "game/Combat/src/Local.h", a private file of game/Combat' "$t"

finish
