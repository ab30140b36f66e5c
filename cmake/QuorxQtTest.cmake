# Registers every test function of a Qt Test executable as a CTest entry of
# its own, named <prefix>.<function>, so that a failure names its case.
# The functions are listed by the executable itself (-functions) after each
# build, as gtest_discover_tests does for GoogleTest; until the first build
# a placeholder entry stands for them. ENVIRONMENT adds variables of the
# form NAME=VALUE to the headless platform and locale every entry gets;
# one executable may be registered under several prefixes, each with its
# own ENVIRONMENT.
set(QUORX_QT_TEST_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/QuorxQtTestList.cmake")

function(quorx_discover_qt_tests target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "ENVIRONMENT")
  # A list cannot cross the -D boundary intact; "|" stands for its ";".
  list(JOIN ARG_ENVIRONMENT "|" extra_environment)
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${prefix}_functions.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${prefix}_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_PREFIX=${prefix}"
            -D "TEST_ENVIRONMENT=${extra_environment}"
            -D "CTEST_FILE=${ctest_file}"
            -P "${QUORX_QT_TEST_SCRIPT}"
    BYPRODUCTS "${ctest_file}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${prefix}_NOT_BUILT ${prefix}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
