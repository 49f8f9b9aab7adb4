# The Debian packages tidewell and quillmark, one for each install component, made by CPack:
#   cmake -S . -B build-package -G Ninja -C data/package-build.cmake
#   cmake --build build-package --target package
# Each holds its program, manual page, desktop entry, icon and AppStream file from the install
# rules, and the copyright file and changelog that only a package carries.

# The copyright file names the font's licence and holds its text, as Debian's machine-readable
# format writes a licence text: each line indented by one space, an empty line as " .".
file(READ ${PROJECT_SOURCE_DIR}/console/tools/terminus-font-LICENSE.txt FONT_LICENSE)
string(STRIP "${FONT_LICENSE}" FONT_LICENSE)
string(REGEX REPLACE "[ \t]+\n" "\n" FONT_LICENSE "${FONT_LICENSE}")
string(REPLACE "\n" "\n " FONT_LICENSE " ${FONT_LICENSE}")
while(FONT_LICENSE MATCHES "\n \n")
  string(REPLACE "\n \n" "\n .\n" FONT_LICENSE "${FONT_LICENSE}")
endwhile()
set(package_doc_dir ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${package_doc_dir}/copyright @ONLY)

foreach(PACKAGE tidewell quillmark)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${package_doc_dir}/${PACKAGE}/changelog
                 @ONLY)
  install(FILES ${package_doc_dir}/copyright ${package_doc_dir}/${PACKAGE}/changelog
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE}
          COMPONENT ${PACKAGE} EXCLUDE_FROM_ALL)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/lintian/${PACKAGE})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian/${PACKAGE}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            COMPONENT ${PACKAGE} EXCLUDE_FROM_ALL)
  endif()
  string(TOUPPER ${PACKAGE} component)
  set(CPACK_DEBIAN_${component}_PACKAGE_NAME ${PACKAGE})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tidewell quillmark)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "The Tidewell project <packages@tidewell.invalid>")
# The dependencies are the packages of the shared libraries the programs link (libpng and the C
# and C++ runtimes), as dpkg-shlibdeps finds them, and of the two that the window host loads when
# it opens the first window, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libx11-6")
set(CPACK_TIDEWELL_STRIP ${CMAKE_STRIP})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-staging.cmake)

# Tidewell computes astronomical facts, so it stands in Debian's section for astronomy programs;
# Quillmark is a learning aid.
set(CPACK_DEBIAN_TIDEWELL_PACKAGE_SECTION science)
set(CPACK_DEBIAN_QUILLMARK_PACKAGE_SECTION education)
# The first line is the synopsis, the rest the extended description (an empty line starts a
# new paragraph).
set(CPACK_COMPONENT_TIDEWELL_DESCRIPTION [=[
moon chart for any date
Tidewell shows, for a date typed in or for today, the Moon's age in days since
new moon, its phase, its place on its orbit and a picture of the phases, with
the weekday, the day of the year and the days left in it, the sign of the
zodiac with planting advice, the season with its solstices and equinoxes, the
tilt of the Earth, the length of day and night, the Julian Date and a running
clock. Keys step a day forward or back, jump to the next full moon, print a
list of coming full moons and open four pages about the Moon.

The moon can be the mean month or, with --true-moon, the true new and full
moons with their local times. The chart is a 640x350 sixteen-colour screen in
the style of a 1980s personal computer, shown in a resizable window. From a
shell, without a display, tidewell prints the list of full moons as text, as
an iCalendar file or as JSON, prints what the chart of a date says, or writes
the chart to a PNG picture.]=])
set(CPACK_COMPONENT_QUILLMARK_DESCRIPTION [=[
Roman numeral converter
Quillmark converts whole numbers of up to seven digits into Roman numerals;
from 4,000 upward a bar over a letter multiplies it by a thousand. Beside the
converter stands a reference table of the numerals, and the latest conversion
goes to the printer or to a file on request.

The screen is a 640x350 sixteen-colour page in the style of a 1980s personal
computer, shown in a resizable window. From a shell, without a display,
quillmark converts the numbers given as arguments or on standard input, reads
Roman numerals back into numbers, and writes the bars as combining overlines.]=])
include(CPack)
