# Compiler and linker settings, the same for every target.

option(TOVEMARK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TOVEMARK_FUZZ "Add the fuzz targets; they need Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(
    -O2 -g1 -pipe
    -ffp-contract=off # A replayed script must give the same floats on every machine.
    -ffunction-sections # So that the linker can gather the functions that the app runs at start (tools/order-start).
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers # Leaving fields at their defaults is what designated initialisers are for.
)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(
        # GCC 12 reports these falsely from inside the standard containers when it optimises.
        -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized
        -fpch-preprocess)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR})

if(TOVEMARK_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The leak check crashes on a stale entry in the thread storage of the GL driver, which is loaded at run time,
    # on machines where the stack lands just so. It leaves thread storage out, and so must not count what only the
    # loader's and the sound library's thread storage hold.
    set(SANITIZE_ENVIRONMENT "LSAN_OPTIONS=use_tls=0:print_suppressions=0:suppressions=${PROJECT_SOURCE_DIR}/tests/leaks.supp")
endif()

if(TOVEMARK_FUZZ)
    # Warnings are GCC's to judge.
    add_compile_options(-fsanitize=fuzzer-no-link -w)
endif()

# With relative paths, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
