# zelvan_fuzz_targets(<library> [DEPS <targets...>])
#
# Every fuzz/<Name>Fuzz.cpp of the calling folder is one fuzz target: an
# LLVMFuzzerTestOneInput entry point over <library>, with its inputs in fuzz/<Name>/corpus/
# (seeds) and fuzz/<Name>/regressions/ (minimised findings).
#  - With ZELVAN_FUZZ (the fuzz preset, clang) it becomes the libFuzzer program fuzz_<Name>,
#    built by the fuzz_targets target and listed in <build>/fuzz-targets.txt for scripts/fuzz.sh.
#  - With ZELVAN_BUILD_TESTS it becomes fuzz_<Name>_replay, which feeds every corpus and
#    regression file to the same entry point once, registered with CTest as fuzz_replay.<Name>.
function(zelvan_fuzz_targets library)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB _entries CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*Fuzz.cpp")
    foreach(_entry ${_entries})
        get_filename_component(_file "${_entry}" NAME_WE)
        string(REGEX REPLACE "Fuzz$" "" _name "${_file}")
        set(_inputs "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${_name}")
        if(ZELVAN_FUZZ)
            add_executable(fuzz_${_name} "${_entry}")
            target_include_directories(fuzz_${_name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
            target_link_libraries(fuzz_${_name} PRIVATE ${library} ${ARG_DEPS} engine_testing engine_log)
            target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer)
            add_dependencies(fuzz_targets fuzz_${_name})
            set_property(GLOBAL APPEND PROPERTY ZELVAN_FUZZ_LIST
                         "${_name} $<TARGET_FILE:fuzz_${_name}> ${_inputs}")
        endif()
        if(ZELVAN_BUILD_TESTS)
            add_executable(fuzz_${_name}_replay "${_entry}")
            target_include_directories(fuzz_${_name}_replay PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
            target_link_libraries(fuzz_${_name}_replay PRIVATE ${library} ${ARG_DEPS} engine_testing engine_log
                                                               engine_fuzz_replay)
            add_test(NAME fuzz_replay.${_name}
                     COMMAND fuzz_${_name}_replay "${_inputs}/corpus" "${_inputs}/regressions")
            set_tests_properties(fuzz_replay.${_name} PROPERTIES TIMEOUT 300)
        endif()
    endforeach()
endfunction()

# Writes the list of fuzz targets (name, program, inputs folder; one a line) once every
# module has added its own.
function(zelvan_write_fuzz_list)
    if(ZELVAN_FUZZ)
        get_property(_list GLOBAL PROPERTY ZELVAN_FUZZ_LIST)
        list(JOIN _list "\n" _text)
        file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/fuzz-targets.txt" CONTENT "${_text}\n")
    endif()
endfunction()
