# Shared compile settings and helpers for declaring the project's libraries, tests and benchmarks.
add_library(oiljet_options INTERFACE)
target_compile_options(oiljet_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports a false -Wrestrict at -O3 for "literal" + std::string (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(oiljet_options INTERFACE -Wno-restrict)
endif()
target_include_directories(oiljet_options INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(oiljet_options INTERFACE Threads::Threads)
if(EMSCRIPTEN)
  # What the toolchain's C++ library (libc++ 13) lacks of C++20 (<coroutine>, std::bit_cast, the
  # floating-point <charconv>), ahead of its own headers; exceptions as the game throws them.
  target_include_directories(oiljet_options SYSTEM BEFORE INTERFACE ${CMAKE_CURRENT_LIST_DIR}/web/include)
  target_compile_options(oiljet_options INTERFACE -fexceptions)
  target_link_options(oiljet_options INTERFACE -fexceptions)
endif()
if(OILJET_SANITIZE)
  target_compile_options(oiljet_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(oiljet_options INTERFACE -fsanitize=address,undefined)
endif()

# oiljet_module(NAME DIR [DEPS ...] [NATIVE_ONLY file.cpp ...]): a static library from every .cpp
# under DIR. Sources in a web/ folder are the browser's and only in the web build; the files named
# NATIVE_ONLY (desktop windows, EGL, threads) are left out of it.
function(oiljet_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;NATIVE_ONLY" ${ARGN})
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
    target_link_libraries(${name} PUBLIC oiljet_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE oiljet_options ${ARG_DEPS})
  endif()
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
