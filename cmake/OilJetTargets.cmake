# Shared compile settings and helpers for declaring the project's libraries, tests and benchmarks.

# oiljet_flags: warnings, sanitizers and threads, for every target.
add_library(oiljet_flags INTERFACE)
target_compile_options(oiljet_flags INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports a false -Wrestrict at -O3 for "literal" + std::string (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(oiljet_flags INTERFACE -Wno-restrict)
endif()
target_link_libraries(oiljet_flags INTERFACE Threads::Threads)
if(EMSCRIPTEN)
  # What the toolchain's C++ library (libc++ 13) lacks of C++20 (<coroutine>, std::bit_cast, the
  # floating-point <charconv>), ahead of its own headers; exceptions as the game throws them.
  target_include_directories(oiljet_flags SYSTEM BEFORE INTERFACE ${CMAKE_CURRENT_LIST_DIR}/web/include)
  target_compile_options(oiljet_flags INTERFACE -fexceptions)
  target_link_options(oiljet_flags INTERFACE -fexceptions)
endif()
if(OILJET_FUZZ)
  # clang 14 cannot emit the function check beside the fuzzer's coverage ("Cannot represent a
  # difference across sections"); GCC has no such check, so the other builds lack it too.
  target_compile_options(oiljet_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                -fno-sanitize=function -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(oiljet_flags INTERFACE -fsanitize=address,undefined)
endif()
if(OILJET_SANITIZE)
  target_compile_options(oiljet_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(oiljet_flags INTERFACE -fsanitize=address,undefined)
endif()

# oiljet_options: the flags plus the whole tree on the include path, for the layers that may see
# everything (the app, the tools, tests and benchmarks). The engine's modules, the game's
# subsystems and the content folders do not get it: each sees only its own folder and those of
# what it links.
add_library(oiljet_options INTERFACE)
target_include_directories(oiljet_options INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(oiljet_options INTERFACE oiljet_flags)

# engine_module(NAME DIR [DEPS ...] [NATIVE_ONLY file.cpp ...]): the engine library NAME from
# every .cpp under engine/DIR. It puts a view holding only engine/DIR on the include path, so an
# include of another engine folder compiles only where DEPS link that folder's module: `#include
# "engine/ui/Text.h"` from a module below ui is `fatal error: engine/ui/Text.h: No such file or
# directory`. Sources in a web/ folder are the browser's and only in the web build; the files
# named NATIVE_ONLY (desktop windows, EGL, threads) are left out of it.
function(engine_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;NATIVE_ONLY" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/views/engine/${dir})
  file(MAKE_DIRECTORY ${view}/engine)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${view}/engine/${dir} SYMBOLIC)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(EMSCRIPTEN)
    foreach(file IN LISTS ARG_NATIVE_ONLY)
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${file})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*$")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC oiljet_flags ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE oiljet_flags ${ARG_DEPS})
  endif()
endfunction()

# oiljet_walled_library(PREFIX NAME [INCLUDE_AS dir] [USES name ...] [LINKS target ...]): the
# static library PREFIX_NAME from every .cpp under NAME in the current folder. It puts a view
# holding only that folder on the include path, reached as "NAME/..." (or "INCLUDE_AS/NAME/..."),
# and links PREFIX_<use> for each of USES, so an include of a folder it may not use is a build
# error. The game's subsystems (src/) and the authored scene's parts (content/) are built so.
function(oiljet_walled_library prefix name)
  cmake_parse_arguments(ARG "" "INCLUDE_AS" "USES;LINKS" ${ARGN})
  set(view ${CMAKE_CURRENT_BINARY_DIR}/views/${name})
  set(link ${view})
  if(ARG_INCLUDE_AS)
    set(link ${view}/${ARG_INCLUDE_AS})
  endif()
  file(MAKE_DIRECTORY ${link})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${link}/${name} SYMBOLIC)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(deps)
  foreach(use IN LISTS ARG_USES)
    list(APPEND deps ${prefix}_${use})
  endforeach()
  add_library(${prefix}_${name} STATIC ${sources})
  target_include_directories(${prefix}_${name} PUBLIC ${view})
  target_link_libraries(${prefix}_${name} PUBLIC oiljet_flags ${ARG_LINKS} ${deps})
endfunction()

# oiljet_test(NAME DIR DEPS ...): one GoogleTest program from every .cpp under DIR.
function(oiljet_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE oiljet_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "OILJET_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# oiljet_bench(NAME SOURCE DEPS ...): one Google Benchmark program.
function(oiljet_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE oiljet_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
