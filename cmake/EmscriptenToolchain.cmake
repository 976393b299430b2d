# The web build's toolchain: Debian's emscripten (emcc, WebAssembly and WebGL 2), used offline
# with its prebuilt library cache. The `web` preset selects it and writes build/web/.
set(OILJET_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where emscripten is installed")
if(NOT EXISTS ${OILJET_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "emscripten is not installed (scripts/deps.sh installs it)")
endif()
include(${OILJET_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
