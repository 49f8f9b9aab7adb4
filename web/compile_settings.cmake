# SPDX-License-Identifier: MIT
# Settings for every target of the web build, made before the targets exist.

# Programs end by throwing from deep inside the console (ProgramExit), so the browser build
# must catch exceptions like the desktop one.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emcc's JavaScript optimiser loads the acorn module, which Debian (package node-acorn) keeps
# in a folder that Node.js does not search by itself.
find_path(NODE_ACORN_DIR acorn/package.json
  PATHS /usr/share/nodejs /usr/lib/nodejs
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NODE_ACORN_DIR)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${NODE_ACORN_DIR})
endif()

# JSON is written with Debian's nlohmann-json (nlohmann-json3-dev), which is headers alone.  The
# web build reaches them through a folder that holds nothing else, so that no other header of
# the system comes in beside emscripten's own.
find_path(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
  PATHS /usr/include
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(WEB_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/json-headers)
file(MAKE_DIRECTORY ${WEB_JSON_INCLUDE_DIR})
file(CREATE_LINK ${NLOHMANN_JSON_INCLUDE_DIR}/nlohmann ${WEB_JSON_INCLUDE_DIR}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WEB_JSON_INCLUDE_DIR})
