# The kinds of target that CMakeLists.txt is written in. They take:
#   FOLDERS  where the sources are, at any depth      EXCEPT  folders or files among them to leave out
#   LINKS    the targets that it is built on          USES    the same, but hidden from its own users

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits>
    <map> <memory> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

# Tests compile several times faster unoptimised, and spend their time in the layers anyway.
set(TEST_OPTIONS -O0)

function(add_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "HEADERS;OPTIONS;LINKS" ${ARGN})
    add_library(${name} OBJECT ${EMPTY_SOURCE})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})

    # GCC never writes the same precompiled header twice, so ccache is given its ingredients to hash instead.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${arg_HEADERS} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}\n")
endfunction()

add_precompiled_headers(common_headers HEADERS ${COMMON_HEADERS} LINKS fmt::fmt)
# The app's library (launcher/main.cpp) is built of the layers a second time, position-independent and with its names
# hidden, so that calls within it stay direct and the loader sees none of them. The programs keep their own build of
# the layers, since compiling all code so changes theirs.
set(LIBRARY_OPTIONS -fPIC -fvisibility=hidden -fvisibility-inlines-hidden -fno-semantic-interposition)
add_precompiled_headers(library_headers HEADERS ${COMMON_HEADERS} OPTIONS ${LIBRARY_OPTIONS} LINKS fmt::fmt)
add_precompiled_headers(test_headers HEADERS ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
    OPTIONS ${TEST_OPTIONS} LINKS fmt::fmt GTest::gmock)

# Reads the arguments above into arg_..., and the sources they select into `sources`.
macro(collect_sources)
    cmake_parse_arguments(arg "" "" "FOLDERS;EXCEPT;LINKS;USES;NEEDS" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    foreach(path IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${path}(/|$)")
    endforeach()
    if(NOT sources)
        set(sources ${EMPTY_SOURCE})
    endif()
endmacro()

# A layer, and its build for the app's library, NAME_in_library, which links the other layers' builds for it.
function(add_layer name)
    collect_sources(${ARGN})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM common_headers)

    set(links)
    foreach(link IN LISTS arg_LINKS)
        if(TARGET ${link}_in_library)
            list(APPEND links ${link}_in_library)
        else()
            list(APPEND links ${link})
        endif()
    endforeach()
    add_library(${name}_in_library STATIC EXCLUDE_FROM_ALL ${sources})
    target_compile_options(${name}_in_library PRIVATE ${LIBRARY_OPTIONS})
    target_link_libraries(${name}_in_library PUBLIC ${links} PRIVATE ${arg_USES})
    target_precompile_headers(${name}_in_library REUSE_FROM library_headers)
endfunction()

function(add_program name)
    cmake_parse_arguments(arg "" "MAIN" "LINKS" ${ARGN})
    file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${arg_LINKS})
        target_precompile_headers(${name} REUSE_FROM common_headers)
        add_dependencies(${name} resources)
    endif()
endfunction()

# The fixtures that the tests of every layer use.
function(add_test_support name)
    collect_sources(${ARGN})
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${TEST_OPTIONS})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} GTest::gmock)
    target_precompile_headers(${name} REUSE_FROM test_headers)
    set_source_files_properties(tests/support/folders.cpp PROPERTIES
        COMPILE_DEFINITIONS TOVEMARK_SOURCE_FOLDER="${PROJECT_SOURCE_DIR}")
endfunction()

# A test program runs as several shards, side by side: far cheaper than a process for each test.
function(add_tests name)
    collect_sources(${ARGN})
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${TEST_OPTIONS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test_headers)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()

    set(shards 8)
    math(EXPR last "${shards} - 1")
    # The software driver gives a deleted object's name to the next new one, as the drivers of devices do, so that
    # whatever is kept under an old name shows.
    set(driver "force_gl_names_reuse=true")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 7200
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard};${driver};${SANITIZE_ENVIRONMENT}")
    endforeach()
endfunction()

function(add_benchmarks name)
    collect_sources(${ARGN})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} benchmark::benchmark_main)
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(${name} resources)
endfunction()
