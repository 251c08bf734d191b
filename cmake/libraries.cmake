# Third-party libraries. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM REQUIRED
    sdl2 egl glesv2 freetype2 spng libturbojpeg zlib yaml-cpp sqlite3 openal sndfile bullet libmd)
# Only their headers: they are large, so they are loaded when the first film is played or fetched.
pkg_check_modules(ON_DEMAND REQUIRED libavformat libavcodec libavutil libswscale libswresample libcurl)

# What the start program is built on (launcher/main.cpp).
pkg_check_modules(DISPLAY REQUIRED IMPORTED_TARGET sdl2)

# What engine/ is built on. Nothing above it sees these.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS} ${ON_DEMAND_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LIBRARIES} Recast Detour Threads::Threads)

# A program loads only the libraries it calls.
add_link_options(-Wl,--as-needed)
