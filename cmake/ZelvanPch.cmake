# Precompiled headers: the standard library, JSON, fmt and (for the test programs) GoogleTest and
# GoogleMock are parsed once per flag set instead of once per unit (cmake/pch/ holds the lists).
# A precompiled header only loads into a unit compiled with the flags it was made with, so there
# is one per flag set: the modules' libraries (position-independent when they are shared) and the
# test programs. Each lives on a small library of its own that the modules reuse it from; that
# library has none of a shared module's export macro, which would not match the next module's.
# Off unless asked for (-DZELVAN_PCH=ON, GCC only: clang is stricter about macros that differ).
# They save about a tenth of the compiler's time, most of which goes to code generation; and a
# unit that forgets one of the listed includes still builds with them, then fails in the builds
# without (the clang fuzz build).
option(ZELVAN_PCH "Precompile the common standard library, JSON, fmt and GoogleTest headers" OFF)
if(ZELVAN_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(STATUS "Precompiled headers are for GCC builds only; left out")
    set(ZELVAN_PCH OFF)
endif()

if(ZELVAN_PCH)
    add_library(zelvan_pch_library STATIC "${CMAKE_CURRENT_LIST_DIR}/pch/PchAnchor.cpp")
    set_target_properties(zelvan_pch_library PROPERTIES POSITION_INDEPENDENT_CODE ${ZELVAN_SHARED_MODULES})
    target_link_libraries(zelvan_pch_library PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(zelvan_pch_library PRIVATE "${CMAKE_CURRENT_LIST_DIR}/pch/ZelvanPch.h")
    if(ZELVAN_BUILD_TESTS)
        add_library(zelvan_pch_tests STATIC "${CMAKE_CURRENT_LIST_DIR}/pch/PchAnchor.cpp")
        target_link_libraries(zelvan_pch_tests PRIVATE fmt::fmt nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
        target_precompile_headers(zelvan_pch_tests PRIVATE "${CMAKE_CURRENT_LIST_DIR}/pch/ZelvanTestPch.h")
    endif()
endif()

# zelvan_use_pch(<target> library|tests): the target's units load that precompiled header.
function(zelvan_use_pch target kind)
    if(NOT ZELVAN_PCH)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM zelvan_pch_${kind})
    # fmt's own definitions were set when the header was made; a unit that does not use fmt must
    # have them too for the header to load.
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:fmt::fmt,INTERFACE_COMPILE_DEFINITIONS>)
endfunction()
