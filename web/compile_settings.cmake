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
