# Run by CPack on the staged files, before they are packed: removes from every program and
# module the compiler's and the C library's version notes (the .comment and .note sections),
# as Debian's own packaging does. Only the packages are changed, never the build.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46") # ELF
    continue()
  endif()
  execute_process(
    COMMAND "${CPACK_TANDLE_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not strip ${file}")
  endif()
endforeach()
