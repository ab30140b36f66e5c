# Fails if an object of the engine's vector units defines a symbol that the
# linker may merge with another unit's (weak, unique or in a COMDAT group):
# an inline function emitted there is compiled for SSE4.1 or AVX2, and the
# linker could keep that copy for a caller on a processor without them.
# Prints what each object defines.
#   OBJECTS  the objects, separated by "|";  NM, READELF  the tools
string(REPLACE "|" ";" objects "${OBJECTS}")
if(objects STREQUAL "")
  message(FATAL_ERROR "no vector objects given")
endif()
set(failed FALSE)
foreach(object IN LISTS objects)
  execute_process(COMMAND "${NM}" --defined-only --demangle "${object}"
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${object}")
  endif()
  execute_process(COMMAND "${READELF}" --section-groups --wide "${object}"
    OUTPUT_VARIABLE groups RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} failed on ${object}")
  endif()
  get_filename_component(name "${object}" NAME)
  message(STATUS "${name} defines:\n${symbols}")
  string(REGEX MATCHALL "[^\n]* [uVvWw] [^\n]*" merged "${symbols}")
  if(merged)
    string(REPLACE ";" "\n" merged "${merged}")
    message(SEND_ERROR "${name} defines symbols the linker may merge:\n${merged}")
    set(failed TRUE)
  endif()
  if(groups MATCHES "COMDAT")
    message(SEND_ERROR "${name} has COMDAT groups:\n${groups}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the vector units share code with the rest")
endif()
