#!/usr/bin/env bash
# Plants each kind of house-rule breach in a small tree and checks that check-house.sh names
# the file and line of it with what to use instead; a clean tree passes.
set -uo pipefail

check="$(cd "$(dirname "$0")/.." && pwd)/check-house.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/expect.sh"

# A clean tree: engine/core and engine/log, framework/Logging, game/Combat and game/Units
# (Units includes Combat in a public header and the logging in src/), a nested test-support module.
make_tree() {
    local t="$1"
    mkdir -p "$t"/engine/core/{include/engine/core,src} "$t"/engine/log/{include/engine/log,src} \
        "$t"/framework/Logging/{include/framework/Logging,src} "$t"/game/Combat/{include/game/Combat,src,tests} \
        "$t"/game/Units/{include/game/Units,src,tests} "$t"/game/Units/Harness/{include/game/Units/Harness,src}
    echo 'zelvan_module(engine_core)' >"$t/engine/core/CMakeLists.txt"
    echo 'zelvan_module(engine_log)' >"$t/engine/log/CMakeLists.txt"
    echo 'zelvan_module(korvel_logging DEPS engine_log)' >"$t/framework/Logging/CMakeLists.txt"
    echo 'zelvan_module(zelvan_combat DEPS engine_core)' >"$t/game/Combat/CMakeLists.txt"
    printf '%s\n' 'zelvan_module(zelvan_units' '    DEPS zelvan_combat SDL2::SDL2' \
        '    PRIVATE_DEPS korvel_logging' '    TEST_DEPS engine_log)' \
        'target_include_directories(zelvan_units_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests")' \
        >"$t/game/Units/CMakeLists.txt"
    echo 'zelvan_module(zelvan_units_harness DEPS zelvan_units)' >"$t/game/Units/Harness/CMakeLists.txt"
    echo '#pragma once' >"$t/engine/core/include/engine/core/MathCs.h"
    printf '#include "engine/core/MathCs.h"\nint F(double x) { return static_cast<int>(std::floor(x)); }\n' \
        >"$t/engine/core/src/MathCs.cpp"
    echo 'void Core() {}' >"$t/engine/core/src/Core.cpp"
    echo '#pragma once' >"$t/engine/log/include/engine/log/Logger.h"
    printf '#include "engine/log/Logger.h"\nEngine::Logger Named() { return Log::Get("x"); }\n' \
        >"$t/engine/log/src/Log.cpp"
    printf '#pragma once\n#include "engine/log/Logger.h"\n' \
        >"$t/framework/Logging/include/framework/Logging/LoggingConfiguration.h"
    printf '#include "framework/Logging/LoggingConfiguration.h"\nauto l = Engine::Log::Get("Analytics");\n' \
        >"$t/framework/Logging/src/LoggingConfiguration.cpp"
    printf '#pragma once\n#include "engine/core/MathCs.h"\n' >"$t/game/Combat/include/game/Combat/Cell.h"
    echo '#include "game/Combat/Cell.h"' >"$t/game/Combat/src/Cell.cpp"
    printf '#pragma once\n#include "game/Combat/Cell.h"\n' >"$t/game/Units/include/game/Units/Unit.h"
    cat >"$t/game/Units/src/Unit.cpp" <<'EOF'
#include "game/Units/Unit.h"
#include "framework/Logging/LoggingConfiguration.h"
// static_cast<int>(std::floor(x)) and std::shared_ptr<bool> in a comment are fine
const char* text = "Engine::Log::Get( static_cast<int>(std::round(";
Engine::Task<> Unit::Walk()
{
    const Engine::CancellationToken gone = m_Lifetime.Token();
    while (!path->IsDone())
    {
        token.ThrowIfCancellationRequested();
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
    while (self.Get() != nullptr && Step(fill, time))
        co_await Engine::NextFrame();
    LoggingConfiguration::GetLogger<Unit>().Info("walked {}", Engine::MathCs::FloorToInt(x));
}
const Engine::Logger& Unit::Log() const
{
    return m_Log;
}
EOF
    echo '#include "game/Units/Harness/Walk.h"' >"$t/game/Units/tests/UnitTest.cpp"
    printf '#pragma once\n#include "game/Units/Unit.h"\n' >"$t/game/Units/Harness/include/game/Units/Harness/Walk.h"
    echo '#include "game/Units/Harness/Walk.h"' >"$t/game/Units/Harness/src/Walk.cpp"
}

case_tree() { # fresh clean tree for one case
    local t="$work/$1"
    make_tree "$t"
    echo "$t"
}

t=$(case_tree clean)
expect "a clean tree passes" 0 "check-house: the house rules hold" "$t"

t=$(case_tree wrapper)
printf 'namespace\n{\n    Engine::Logger Log()\n    {\n        return GetLogger<Unit>();\n    }\n}\n' \
    >>"$t/game/Units/src/Unit.cpp"
printf 'static const Engine::Logger& ShopLog()\n{\n}\nauto PurchaseLog()\n{\n}\n' >"$t/game/Combat/src/Shop.cpp"
expect_all "file-local logging wrappers" 1 "$t" \
    "game/Units/src/Unit.cpp:24: a logging wrapper Log() of its own; call LoggingConfiguration::GetLogger<T>() (in engine code Engine::Log::Get) where it logs" \
    "game/Combat/src/Shop.cpp:1: a logging wrapper ShopLog() of its own; call LoggingConfiguration::GetLogger<T>() (in engine code Engine::Log::Get) where it logs" \
    "game/Combat/src/Shop.cpp:4: a logging wrapper PurchaseLog() of its own; call LoggingConfiguration::GetLogger<T>() (in engine code Engine::Log::Get) where it logs" \
    "check-house: 3 breach(es)"

t=$(case_tree engine-log)
printf 'void F()\n{\n    Engine::Log::Get("Analytics").Info("x");\n}\n' >>"$t/game/Combat/src/Cell.cpp"
expect "Engine::Log::Get in game code" 1 \
    "game/Combat/src/Cell.cpp:4: Engine::Log::Get outside the engine; use LoggingConfiguration::GetLogger<T>() (or GetLogger(name) for a logger that names no class)" \
    "$t"

t=$(case_tree alive)
printf 'struct S\n{\n    std::shared_ptr<bool> m_Alive = std::make_shared< bool >(true);\n};\n' \
    >"$t/game/Units/include/game/Units/S.h"
expect_all "a shared_ptr<bool> alive flag" 1 "$t" \
    "game/Units/include/game/Units/S.h:3: a shared_ptr<bool> flag; keep a lifetime with an Engine::CancellationTokenSource token or an ObjectRef, and hand a result back through a TaskCompletionSource or a callback" \
    "check-house: 1 breach(es)"

t=$(case_tree rounding)
printf 'int A(float x) { return static_cast<int>(std::floor(x)); }\nuint8_t B(float x)\n{\n    return static_cast<uint8_t>(\n        std::lround(x));\n}\nint C(double x) { return (int)ceil(x); }\n' \
    >>"$t/game/Combat/src/Cell.cpp"
expect_all "raw float-to-integer casts, also across lines and C-style" 1 "$t" \
    "game/Combat/src/Cell.cpp:2: a raw float-to-integer cast; use Engine::MathCs (FloorToInt, CeilToInt, TruncToInt, RoundToInt, SaturatingCast<T>)" \
    "game/Combat/src/Cell.cpp:5: a raw float-to-integer cast; use Engine::MathCs (FloorToInt, CeilToInt, TruncToInt, RoundToInt, SaturatingCast<T>)" \
    "game/Combat/src/Cell.cpp:8: a raw float-to-integer cast; use Engine::MathCs (FloorToInt, CeilToInt, TruncToInt, RoundToInt, SaturatingCast<T>)" \
    "check-house: 3 breach(es)"

t=$(case_tree unused-dep)
printf 'zelvan_module(zelvan_combat\n    DEPS engine_core\n    PRIVATE_DEPS engine_log)\n' >"$t/game/Combat/CMakeLists.txt"
expect_all "a dependency no library file includes" 1 "$t" \
    "game/Combat/CMakeLists.txt:3: PRIVATE_DEPS names engine_log, which no library file of zelvan_combat includes; drop it (TEST_DEPS or FUZZ_DEPS if only the tests or fuzz targets need it)" \
    "check-house: 1 breach(es)"

t=$(case_tree public-dep)
printf 'zelvan_module(zelvan_units\n    DEPS zelvan_combat korvel_logging)\n' >"$t/game/Units/CMakeLists.txt"
expect_all "a public dependency only src/ includes" 1 "$t" \
    "game/Units/CMakeLists.txt:2: DEPS names korvel_logging, which only src/ includes; move it to PRIVATE_DEPS" \
    "check-house: 1 breach(es)"

t=$(case_tree private-dep)
printf 'zelvan_module(zelvan_units\n    PRIVATE_DEPS zelvan_combat korvel_logging)\n' >"$t/game/Units/CMakeLists.txt"
expect_all "a private dependency a public header includes" 1 "$t" \
    "game/Units/CMakeLists.txt:2: PRIVATE_DEPS names zelvan_combat, which a public header includes; move it to DEPS" \
    "check-house: 1 breach(es)"

t=$(case_tree undeclared)
echo '#include "engine/log/Logger.h"' >>"$t/game/Combat/src/Cell.cpp"
printf '#pragma once\n#include "game/Units/Unit.h"\n#include "game/Units/Harness/Walk.h"\n' \
    >"$t/game/Combat/include/game/Combat/Army.h"
expect_all "includes of modules the module does not declare, a nested one by its own name" 1 "$t" \
    "game/Combat/include/game/Combat/Army.h:2: includes game/Units, which zelvan_combat does not declare; add zelvan_units to DEPS" \
    "game/Combat/include/game/Combat/Army.h:3: includes game/Units/Harness, which zelvan_combat does not declare; add zelvan_units_harness to DEPS" \
    "game/Combat/src/Cell.cpp:2: includes engine/log, which zelvan_combat does not declare; add engine_log to PRIVATE_DEPS" \
    "check-house: 3 breach(es)"

t=$(case_tree tests-path)
printf '%s\n' 'zelvan_module(zelvan_units DEPS zelvan_combat PRIVATE_DEPS korvel_logging)' \
    'target_include_directories(zelvan_units_tests PRIVATE "${CMAKE_SOURCE_DIR}/game/Units/tests"' \
    '                                                      "${CMAKE_SOURCE_DIR}/game/Combat/tests")' \
    >"$t/game/Units/CMakeLists.txt"
expect_all "another module's tests/ folder on a test program's include path" 1 "$t" \
    "game/Units/CMakeLists.txt:3: puts the tests/ folder of game/Combat on an include path; move the shared fakes into a test-support library and link it" \
    "check-house: 1 breach(es)"

t=$(case_tree poll)
printf 'Engine::Task<> Wait()\n{\n    while (!service->Initialized())\n        co_await Engine::NextFrame(token);\n    while (m_Busy) { co_await NextFrame(); }\n}\n' \
    >>"$t/game/Combat/src/Cell.cpp"
expect_all "a loop that only waits for the next frame" 1 "$t" \
    "game/Combat/src/Cell.cpp:4: polls a condition every frame; await the completion (a Task, a TaskCompletionSource, an event) of what changes it" \
    "game/Combat/src/Cell.cpp:6: polls a condition every frame; await the completion (a Task, a TaskCompletionSource, an event) of what changes it" \
    "check-house: 2 breach(es)"

finish
