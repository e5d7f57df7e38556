# Every library comes from Debian's packages (scripts/install-deps); nothing is fetched at build time.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
# Only the save archive reads and writes zip files.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Only the HTTP client of the online services talks to the network.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# Debian's RapidJSON config names only its header folder.
find_package(RapidJSON 1.1 REQUIRED CONFIG)
if(NOT TARGET RapidJSON::RapidJSON)
  add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
  target_include_directories(RapidJSON::RapidJSON SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
endif()
# cairo and SDL2_ttf with the dozen libraries below them are opened by the engine when it first paints or sets
# text, libzip with its crypto library when a save is first exported or imported, and libcurl with its twenty
# when the first request is sent (engine/core/shared_library.h), so that a start that needs none of them does
# not wait for the loader to map them: it compiles against their headers only.
foreach(name CAIRO SDL2_TTF LIBZIP CURL)
  add_library(emberlore_headers_of_${name} INTERFACE)
  target_include_directories(emberlore_headers_of_${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_compile_options(emberlore_headers_of_${name} INTERFACE ${${name}_CFLAGS_OTHER})
endforeach()
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
# SQLite and zlib are small and used from the first frame: they are linked into the program, which spares the
# loader two libraries at each start. One target for all, so that no program holds two copies of SQLite, whose
# locks would not see each other.
find_library(EMBERLORE_SQLITE3_ARCHIVE NAMES libsqlite3.a REQUIRED)
find_library(EMBERLORE_ZLIB_ARCHIVE NAMES libz.a REQUIRED)
add_library(emberlore_zlib INTERFACE)
target_include_directories(emberlore_zlib SYSTEM INTERFACE ${ZLIB_INCLUDE_DIRS})
target_link_libraries(emberlore_zlib INTERFACE ${EMBERLORE_ZLIB_ARCHIVE})
add_library(emberlore_sqlite3 INTERFACE)
target_include_directories(emberlore_sqlite3 SYSTEM INTERFACE ${SQLITE3_INCLUDE_DIRS})
target_link_libraries(emberlore_sqlite3 INTERFACE ${EMBERLORE_SQLITE3_ARCHIVE} emberlore_zlib m Threads::Threads
                      ${CMAKE_DL_LIBS})
# Their symbols stay the program's own, so that a library loaded later (cairo's PNG reader) uses its own zlib.
target_link_options(emberlore_zlib INTERFACE LINKER:--exclude-libs=libz.a)
target_link_options(emberlore_sqlite3 INTERFACE LINKER:--exclude-libs=libsqlite3.a)
if(EMBERLORE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(EMBERLORE_BENCH)
  find_package(benchmark REQUIRED)
endif()
