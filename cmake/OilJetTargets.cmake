# Shared compile settings and helpers for declaring the project's libraries, tests and benchmarks.
add_library(oiljet_options INTERFACE)
target_compile_options(oiljet_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports a false -Wrestrict at -O3 for "literal" + std::string (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(oiljet_options INTERFACE -Wno-restrict)
endif()
target_include_directories(oiljet_options INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(oiljet_options INTERFACE Threads::Threads)
if(OILJET_FUZZ)
  # clang 14 cannot emit the function check beside the fuzzer's coverage ("Cannot represent a
  # difference across sections"); GCC has no such check, so the other builds lack it too.
  target_compile_options(oiljet_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-sanitize=function -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(oiljet_options INTERFACE -fsanitize=address,undefined)
endif()
if(OILJET_SANITIZE)
  target_compile_options(oiljet_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(oiljet_options INTERFACE -fsanitize=address,undefined)
endif()

# oiljet_module(NAME DIR [DEPS ...]): a static library from every .cpp under DIR.
function(oiljet_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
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
