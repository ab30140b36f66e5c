# The manual page formats without a warning from groff or man, as lintian
# checks it, and gives whatis and apropos their line.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
          ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${PAGE}
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man --warnings on ${PAGE} (exit ${result}):\n${warnings}")
endif()

execute_process(COMMAND ${LEXGROG} ${PAGE} RESULT_VARIABLE result OUTPUT_VARIABLE whatis
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT whatis MATCHES "\"quorx - [^\"]+\"")
  message(FATAL_ERROR "no whatis line in ${PAGE} (lexgrog exit ${result}):\n${whatis}${errors}")
endif()
