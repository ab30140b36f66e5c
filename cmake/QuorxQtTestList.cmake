# Run by quorx_discover_qt_tests after a build: writes one add_test() per
# test function that TEST_EXECUTABLE lists, headless, into CTEST_FILE.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${TEST_EXECUTABLE}" -functions
  OUTPUT_VARIABLE listed
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} -functions failed (${status}):\n${errors}")
endif()

string(REPLACE "\n" ";" lines "${listed}")
set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
if(NOT TEST_ENVIRONMENT STREQUAL "")
  string(REPLACE "|" ";" extra "${TEST_ENVIRONMENT}")
  list(APPEND environment ${extra})
endif()
set(content "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    set(function "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test(\"${TEST_PREFIX}.${function}\" \"${TEST_EXECUTABLE}\" \"${function}\")\n"
      "set_tests_properties(\"${TEST_PREFIX}.${function}\" PROPERTIES\n"
      "  ENVIRONMENT \"${environment}\")\n")
  endif()
endforeach()
if(content STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} -functions listed no test function")
endif()
file(WRITE "${CTEST_FILE}" "${content}")
