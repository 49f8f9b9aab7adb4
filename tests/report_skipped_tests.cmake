# SPDX-License-Identifier: MIT
# Run by ctest once the tests have run (the build folder's CTestCustom.cmake): one last line
# that counts the skipped tests and gives each reason with its count, so that a summary of
# "100% tests passed" does not hide what did not run.  Nothing when no test was skipped.
#   cmake -DLOG=Testing/Temporary/LastTest.log.tmp -P report_skipped_tests.cmake
# ctest keeps the log of the run going under the name LastTest.log.tmp until after this has
# run, and LastTest.log is still the previous run's then, so only the .tmp tells of this run.
if(NOT EXISTS "${LOG}")
  return()
endif()
file(READ "${LOG}" log)
string(REGEX MATCHALL "Skip regular expression found in output" skipped "${log}")
list(LENGTH skipped count)
if(count EQUAL 0)
  return()
endif()
# A skipped test's output has the line "FILE:LINE: Skipped" and then the reason it gave.
string(REGEX MATCHALL "[0-9]: Skipped\n[^\n]*" reasons "${log}")
list(TRANSFORM reasons REPLACE "^[0-9]: Skipped\n$" "no reason given")
list(TRANSFORM reasons REPLACE "^[0-9]: Skipped\n" "")
set(distinct ${reasons})
list(REMOVE_DUPLICATES distinct)
set(summary "")
foreach(reason IN LISTS distinct)
  set(times 0)
  foreach(each IN LISTS reasons)
    if(each STREQUAL reason)
      math(EXPR times "${times} + 1")
    endif()
  endforeach()
  list(APPEND summary "${reason} (${times})")
endforeach()
list(JOIN summary ", " summary)
if(count EQUAL 1)
  message("1 test was skipped: ${summary}")
else()
  message("${count} tests were skipped: ${summary}")
endif()
