# Initial cache for a build of the Debian packages, which cmake reads with -C:
#   cmake -S . -B build-package -G Ninja -C data/package-build.cmake
# A Release build without tests and benchmarks, compiled and linked with Debian's flags and all
# their hardening: the strong stack protector, fortified library calls, relocations made
# read-only and bound at start-up, and position-independent executables.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(TIDEWELL_TESTS OFF CACHE BOOL "")
foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            dpkg-buildflags --get ${kind}
    OUTPUT_VARIABLE ${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(CMAKE_CXX_FLAGS "${CXXFLAGS} ${CPPFLAGS}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "${LDFLAGS}" CACHE STRING "")
