# CPack runs this in its staging folders before it makes the packages, and does to the files
# what Debian's packaging tools do: the programs are stripped of their symbols and of the
# compiler's notes, and the manual pages and the changelog are compressed with gzip -9n (best
# compression, no name or time stamp, so that the same files give the same package).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(file MATCHES "/bin/[^/]+$")
    execute_process(
      COMMAND ${CPACK_TIDEWELL_STRIP} --remove-section=.comment --remove-section=.note "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  elseif(file MATCHES "/share/man/man[1-9]/[^/]+\\.[1-9]$"
         OR file MATCHES "/share/doc/[^/]+/changelog$")
    execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
