# The web build's libraries: what the browser provides (WebGL 2, OpenAL on WebAudio, IndexedDB)
# and the header-only libraries from the Debian packages, copied into the build so that emcc
# never sees the host's /usr/include. fmt and spdlog are used in their header-only modes.
set(OILJET_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-include)
foreach(dir glm nlohmann fmt spdlog stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/deps.sh installs it)")
  endif()
  file(COPY /usr/include/${dir} DESTINATION ${OILJET_WEB_HEADERS})
endforeach()

# add_web_library(NAME [DEFINES ...]): an interface target over the copied headers.
function(add_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${OILJET_WEB_HEADERS})
  target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
add_web_library(glm::glm)
add_web_library(nlohmann_json::nlohmann_json)
add_web_library(fmt::fmt FMT_HEADER_ONLY)
add_web_library(spdlog::spdlog SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# One thread: the preference store writes synchronously in the web host.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
