# zelvan_module(<target>
#     [DEPS <targets...>]        public link dependencies
#     [PRIVATE_DEPS <targets...>]
#     [TEST_DEPS <targets...>]   extra links for the module's test executable
#     [TEST_ENV <VAR=value...>]  environment for the module's tests
#     [FUZZ_DEPS <targets...>]   extra links for the module's fuzz targets (cmake/ZelvanFuzz.cmake)
#     [NO_PCH])                  the library's units do not load the precompiled header (cmake/ZelvanPch.cmake):
#                                for a dependency whose flags change the C library's headers
#
# A module folder holds include/ (public headers), src/ (sources) and tests/
# (GoogleTest sources). Sources are globbed so adding a file needs no edit here.
# The module's tests become <target>_tests, one CTest entry that runs the whole program.
# Modules are static libraries, or shared ones with ZELVAN_SHARED_MODULES: the test preset
# uses those so that its 120 test programs do not each carry a sanitized copy of the game.
if(ZELVAN_SHARED_MODULES)
    set(ZELVAN_MODULE_LIBRARY_TYPE SHARED)
else()
    set(ZELVAN_MODULE_LIBRARY_TYPE STATIC)
endif()

function(zelvan_module target)
    cmake_parse_arguments(ARG "NO_PCH" "" "DEPS;PRIVATE_DEPS;TEST_DEPS;TEST_ENV;FUZZ_DEPS" ${ARGN})

    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp")
    if(_sources)
        add_library(${target} ${ZELVAN_MODULE_LIBRARY_TYPE} ${_sources})
        target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include"
                                             PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
        if(NOT ARG_NO_PCH)
            zelvan_use_pch(${target} library)
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/include")
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()

    if(ZELVAN_BUILD_TESTS)
        file(GLOB_RECURSE _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
        if(_tests)
            add_executable(${target}_tests ${_tests})
            target_include_directories(${target}_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests"
                                                               "${CMAKE_CURRENT_SOURCE_DIR}/src")
            target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock
                                                          GTest::gtest_main)
            zelvan_use_pch(${target}_tests tests)
            target_compile_definitions(${target}_tests PRIVATE
                ZELVAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                ZELVAN_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests")
            # One CTest entry runs the whole program: started once per test, the sanitized
            # program's load of every shared module cost more than the module's tests themselves.
            add_test(NAME ${target}_tests COMMAND ${target}_tests --gtest_brief=1
                     WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
            set_tests_properties(${target}_tests PROPERTIES ENVIRONMENT "${ARG_TEST_ENV}" TIMEOUT 300)
        endif()
    endif()

    zelvan_fuzz_targets(${target} DEPS ${ARG_FUZZ_DEPS})
endfunction()
